// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/PauseDialog.h"

#include "app/KeyCodes.h"
#include "dialogs/PanelDecorations.h"
#include "game/GameApp.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "screens/EventCodes.h"

void PauseDialog::Enter(intptr_t argument) {
    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 188.0f}, GetText("pause"), "guifont", true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    HangLantern(world);
    AttachToPanelKeepingPlace(world, {"btnresume", "btnoptions", "btnmainmenu", "btnquit", "feuil1", "feuil2",
                                      "feuil3", "lenterne", "clou"});

    focus.SetDefault("btnresume");
    GuiDialog::Enter(argument);
    step = kStepOpen;
    game->PostEvent(kEventDialogOpened);
}

void PauseDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        if (game->ConsumeKey(kKeyEscape)) Answer(kEventResume);
        else if (ConsumeClick("btnresume", true)) Answer(kEventResume);
        else if (ConsumeClick("btnoptions", true)) Answer(kEventOpenOptions);
        else if (ConsumeClick("btnmainmenu", true)) Answer(kEventToMap);
        else if (ConsumeClick("btnquit", true)) Answer(kEventQuit);
    }
    CloseWhenGone();
}

void PauseDialog::Answer(int code) {
    resultCode = code;
    StartClosing();
}
