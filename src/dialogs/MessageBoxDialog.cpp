// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/MessageBoxDialog.h"

#include "app/KeyCodes.h"
#include "flow/GameContext.h"
#include "flow/MessageBoxRequest.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

// Copies both answer codes out of the request into members, because Update needs them frames
// later, then hangs the text on the panel and shows the buttons asked for. Update turns a click or
// Escape into one of these codes and starts the closing.
void MessageBoxDialog::Enter(const DialogArgument& argument) {
    const MessageBoxRequest fallback;
    const auto* given = argument.Message();
    const MessageBoxRequest& request = given ? *given : fallback;
    okCode = request.okCode;
    cancelCode = request.cancelCode;

    LkScene* world = DialogWorld();
    if (LkLevelElement* text = CreateNarrowTextElement(world, {0.0f, 20.0f}, request.text.c_str(), "hobo14", true)) {
        text->layer = 1;
        AttachToPanel(text);
    }
    // Both start hidden, so a button the request leaves out stays out of sight, and Update can
    // read the visibility of "btncancel" as the sign that the box has a Cancel.
    for (const char* name : {"btnok", "btncancel"})
        if (LkLevelElement* button = world->FindLevelElement(name)) button->visible = false;

    // Cancel always sits right at x 69, with OK beside it at -77 if requested; OK alone goes near
    // the middle. With neither flag both stay hidden, and Escape answers with okCode.
    if (request.buttons & MessageBoxRequest::kCancelButton) {
        if (request.buttons & MessageBoxRequest::kOkButton) ShowButton("btnok", -77.0f, -57.0f, request.okLabel);
        ShowButton("btncancel", 69.0f, -57.0f, request.cancelLabel);
    } else if (request.buttons & MessageBoxRequest::kOkButton) {
        ShowButton("btnok", 5.0f, -52.0f, request.okLabel);
    }

    focus.SetDefault("btnok");
    GuiDialog::Enter(argument);
    step = kStepOpen;
}

void MessageBoxDialog::ShowButton(const char* name, float x, float y, const std::string& labelCode) {
    LkLevelElement* button = DialogWorld()->FindLevelElement(name);
    if (!button) return;
    button->visible = true;
    AttachToPanel(button);
    button->SetPosition({x, y});
    button->Add<LkButtonBehavior>(
        "btnsmall02", "btnsmall03", labelCode, "hobo14", true, -3.0f, 20.0f, "guimouseover", "guiclick");
}

void MessageBoxDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        // Escape answers as the box's Cancel ("no") does, or as its only button.
        const LkLevelElement* cancel = DialogWorld()->FindLevelElement("btncancel");
        const bool hasCancel = cancel && cancel->visible;
        // Escape is tested first, so it wins over a click in the same frame, and the chain sets
        // one answer at most.
        if (game->Loop().TakeKeyPress(kKeyEscape)) {
            resultCode = hasCancel ? cancelCode : okCode;
            StartClosing();
        } else if (ConsumeClick("btnok", true)) {
            resultCode = okCode;
            StartClosing();
        } else if (ConsumeClick("btncancel", true)) {
            resultCode = cancelCode;
            StartClosing();
        }
    }
    // Stands outside the step test because the closing goes on after the box has stopped taking
    // answers.
    CloseWhenGone();
}
