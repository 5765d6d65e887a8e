// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "loop/EngineApp.h"

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "platform/Platform.h"
#include "scene/LkLanguage.h"
#include "scene/LkScene.h"
#include "scene/LocaleLanguage.h"

#include <irrlicht.h>

EngineApp::EngineApp(GameHost* owner) : AppBase(owner) {
    // The dialogs' pictures wait until a dialog shows them: the splashes that open the game need none.
    dialogWorld->SetLazyImages(true);
    // Both worlds' level elements may name the shared elements of "global.xml", which the dialog world holds.
    screenWorld->LinkSharedScene(dialogWorld);
    dialogWorld->LinkSharedScene(dialogWorld);
}

EngineApp::~EngineApp() {
    if (gDevice) gDevice->getCursorControl()->setVisible(true);
}

void EngineApp::AcquireResources() {
    screenWorld->ReloadImages();
    screenWorld->ReloadFonts();
    dialogWorld->ReloadImages();
    dialogWorld->ReloadFonts();
}

void EngineApp::ApplyCursorVisibility() {
    if (gDevice) gDevice->getCursorControl()->setVisible(true);
    // Showing the engine's cursor drops ours from the window.
    if (gPlatformContext) gPlatformContext->RestoreCursor();
}

void EngineApp::DrawFrame() {
    float dtMs = FrameStepMs();
    screenWorld->UpdateAndDraw(
        dtMs, dialogMode == kDialogModal, dialogMode == kDialogModal || dialogMode == kDialogOverLive);
    if (dialogMode != kDialogNone) dialogWorld->UpdateAndDraw(dtMs, false, false);
}

void EngineApp::UpdateFrame() { UpdateInput(); }

void EngineApp::DescribeScreen(int& screen, int& mode) const {
    screen = 0;
    mode = dialogMode;
}

void EngineApp::UpdateInput() {
    if (!gPlatformContext) return;
    // In pixels of the picture, whatever its scale in the window: what follows the mouse keeps up with it.
    const float scale = gPlatformContext->uiScale > 0.0f ? gPlatformContext->uiScale : 1.0f;
    mouseDeltaX = 10.0f * static_cast<float>(gPlatformContext->mouseX - previousMouseX) / scale;
    mouseDeltaY = 10.0f * static_cast<float>(gPlatformContext->mouseY - previousMouseY) / scale;
    previousMouseX = gPlatformContext->mouseX;
    previousMouseY = gPlatformContext->mouseY;
    const PointerMotion motion{mouseDeltaX, mouseDeltaY, leftClicked};
    screenWorld->SetPointerMotion(motion);
    dialogWorld->SetPointerMotion(motion);
}

void EngineApp::Init() {
    if (!dialogWorld->LoadScene("global.xml")) {
        QuitWithError("Failed loading global scene data (global.xml)");
        return;
    }
    LoadLanguageList(kLanguageListFile);
    if (!UseLanguage(StartLanguage())) QuitWithError("Failed loading language file (data/lang.xml)");
}

std::string EngineApp::StartLanguage() {
    // The player's choice when there is one the game still speaks; until then the desktop's.
    std::vector<std::string> codes;
    for (const LanguageInfo& info : Languages()) codes.push_back(info.code);
    const std::string chosen = gPlatformContext ? gPlatformContext->config.Language() : std::string();
    for (const std::string& code : codes)
        if (code == chosen) return chosen;
    return LanguageForEnvironment(codes);
}
