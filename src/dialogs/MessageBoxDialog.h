// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 9: a line of text with an OK button, or OK and Cancel; the button clicked decides the code
// posted to the screen once the box has faded away.

#include "dialogs/GuiDialog.h"

class MessageBoxDialog : public GuiDialog {
public:
    explicit MessageBoxDialog(GameContext* game) : GuiDialog(game) {}
    // argument: a MessageBoxRequest (null: an empty text with OK).
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

private:
    void ShowButton(const char* name, float x, float y, const std::string& labelCode);

    EventCode okCode = EventCode::kMessageOk;
    EventCode cancelCode = EventCode::kMessageCancel;
};
