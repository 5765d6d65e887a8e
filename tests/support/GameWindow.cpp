// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "support/GameWindow.h"

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "loop/AppBase.h"
#include "loop/InputInjector.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <unistd.h>
#include <filesystem>

// The X server is the first member declared, so it is started before the other members are built
// and goes away after all of them.
GameWindow::GameWindow() : xvfb(1280, 1024) {}

// The display context goes first, while the X server still runs, and its pointer to the member
// clock is cleared before that. An empty previousFolder means Open never changed the working
// folder, so there is nothing to go back to.
GameWindow::~GameWindow() {
    if (context) {
        context->clock = nullptr;
        context.reset();
    }
    user.reset();
    if (!previousFolder.empty() && chdir(previousFolder.c_str()) != 0)
        failure = "could not go back to " + previousFolder;
}

std::string GameWindow::GameFolder() { return SERAVIN_BINARY_DIR "/game"; }

bool GameWindow::GameDataBuilt() { return std::filesystem::exists(GameFolder() + "/data/data.pk"); }

bool GameWindow::Open() {
    if (!xvfb.Ok()) {
        failure = "no X server";
        return false;
    }
    char previous[4096] = {};
    if (!getcwd(previous, sizeof previous)) {
        failure = "no working folder";
        return false;
    }
    if (chdir(GameFolder().c_str()) != 0) {
        failure = "no game folder";
        return false;
    }
    // Set only once the chdir has worked, because the destructor takes a non-empty value as the
    // order to change back.
    previousFolder = previous;
    user = std::make_unique<TempUserFolder>();
    context = std::make_unique<PlatformContext>();
    context->clock = &clock;
    context->activeOverride = 1;
    if (!context->CreateDisplay(false, 4)) {
        failure = "no display";
        return false;
    }
    return true;
}

void GameWindow::Mouse(float worldX, float worldY, bool down) {
    InputInjector(context.get()).LeftButtonAt(InputInjector::DesignToWindow({worldX, worldY}), down);
}

// The position is copied before the pass, so the element is not touched again if the press closes
// the dialog. The release is only injected here: the caller has to run another pass for the app to
// handle it.
bool GameWindow::ClickDialogElement(AppBase& app, const std::string& name) {
    LkLevelElement* element = app.dialogWorld ? app.dialogWorld->FindLevelElement(name) : nullptr;
    if (!element) return false;
    const Vec2 at = element->GetWorldPosition();
    Mouse(at.x, at.y, true);
    app.RunPass();
    Mouse(at.x, at.y, false);
    return true;
}
