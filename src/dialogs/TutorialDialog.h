// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 7: the popup that explains a part of the game the first time it comes up. It shows a title,
// four or five lines and an illustration for its tutorial bit, a check box that switches tutorials
// off for the player, and an OK button; it answers 2, which no screen acts upon.

#include "dialogs/GuiDialog.h"
#include "game/TutorialBit.h"

class LkLevelElement;

class TutorialDialog : public GuiDialog {
public:
    static constexpr int kSpellCount = 4;
    static constexpr float kSpellShowMs = 500.0f;  // each spell picture in turn

    explicit TutorialDialog(GameContext* game) : GuiDialog(game) {}
    // argument: the tutorial's bit; a bit without a tutorial shows the title and the check box only.
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

private:
    void AddLines(TutorialBit bit);
    void AddIllustration(TutorialBit bit);
    LkLevelElement* AddPicture(const char* name, float x, float y, float scale, float rotation);
    void TurnSpells();

    int checkedId = -1;  // by id: the level deletes its elements as they fade out
    int spellIds[kSpellCount] = {-1, -1, -1, -1};
};
