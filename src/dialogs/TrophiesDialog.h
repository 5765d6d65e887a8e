// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 8, opened from the map: the five best scores of the hall of fame and, for each achievement
// category, its title, a star for each rank reached and what the next rank asks for. Any click, OK or
// Escape closes it with code 2.

#include "dialogs/GuiDialog.h"

struct PlayerRecord;

class TrophiesDialog : public GuiDialog {
public:
    static constexpr int kScoresShown = 5;

    explicit TrophiesDialog(GameContext* game) : GuiDialog(game) {}
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

    // The row anchors of the categories, in category order.
    static const char* const kCategoryElements[];

private:
    void ShowHallOfFame();
    void ShowCategory(int category);
};

// How many ranks of a category the player has reached: the highest unlocked rank + 1, 0 when none.
int RanksReached(const PlayerRecord* player, int category);
