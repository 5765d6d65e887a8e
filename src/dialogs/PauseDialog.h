// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 0, the pause menu: resume (also Escape), options, back to the map or quit. It tells the screen
// that it has opened (5) and answers with the chosen event once it has faded away: 2 resume, 4 options,
// 3 main menu, 1 quit. "Main menu" over a level still in play asks first whether to give it up.

#include "dialogs/ConfirmPanel.h"
#include "dialogs/GuiDialog.h"

class PauseDialog : public GuiDialog {
public:
    explicit PauseDialog(GameContext* game) : GuiDialog(game) {}
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

private:
    void Answer(EventCode code);
    void AskToLeave();

    ConfirmPanel confirm;
};
