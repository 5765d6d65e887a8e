// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/PauseDialog.h"

#include "app/KeyCodes.h"
#include "dialogs/PanelDecorations.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "flow/GameScene.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

namespace {

constexpr const char* kButtons[] = {"btnresume", "btnoptions", "btnmainmenu", "btnquit"};

}  // namespace

void PauseDialog::Enter(const DialogArgument& argument) {
    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 188.0f}, GetText("pause"), "guifont", true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    HangLantern(world);
    AttachToPanelKeepingPlace(
        world, {"btnresume", "btnoptions", "btnmainmenu", "btnquit", "feuil1", "feuil2", "feuil3", "lenterne", "clou"});

    focus.SetDefault("btnresume");
    confirm.Reset();
    GuiDialog::Enter(argument);
    step = kStepOpen;
    game->PostEvent(EventCode::kDialogOpened);
}

void PauseDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    LkScene* world = DialogWorld();
    int answer = ConfirmPanel::kNoAnswer, question = 0;
    if (step != kStepOpen) {
        // Closing: nothing more to answer.
    } else if (confirm.IsShown(world)) {
        confirm.Update(world);
        // Escape while the question is up must not resume the level under it.
        game->Loop().ConsumeKey(kKeyEscape);
    } else if (confirm.TakeAnswer(world, answer, question)) {
        // Clicks made on the panel also fell on the menu's buttons below it.
        for (const char* name : kButtons) world->ConsumeClick(name);
        if (answer == ConfirmPanel::kAnswerOk) Answer(EventCode::kToMap);
    } else {
        if (game->Loop().ConsumeKey(kKeyEscape)) Answer(EventCode::kResume);
        else if (ConsumeClick("btnresume", true)) Answer(EventCode::kResume);
        else if (ConsumeClick("btnoptions", true)) Answer(EventCode::kOpenOptions);
        else if (ConsumeClick("btnmainmenu", true)) AskToLeave();
        else if (ConsumeClick("btnquit", true)) Answer(EventCode::kQuit);
    }
    CloseWhenGone();
}

void PauseDialog::AskToLeave() {
    const GameScene* screen = game->Scene(game->CurrentSceneNumber());
    if (!screen || !screen->LevelInPlay()) {
        Answer(EventCode::kToMap);
        return;
    }
    confirm.Show(DialogWorld(), GetText("leavelevel"), true, 0);
    // Data without the question's panel cannot ask: the choice stands.
    if (!confirm.IsShown(DialogWorld())) Answer(EventCode::kToMap);
}

void PauseDialog::Answer(EventCode code) {
    resultCode = code;
    StartClosing();
}
