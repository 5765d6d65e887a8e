// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 4: the recap of a won match-3 level, opened by its screen over the running board. It shows
// the level's points (matches and tiles, or the challenge bonus) and its money, which the screen
// credited at the win (or credits them itself for a screen that did not), counts them up line by line,
// and answers 15 when the player goes on.

#include "dialogs/RecapDialog.h"

class SwapRecapDialog : public RecapDialog {
public:
    static constexpr int kPointsPerMatch = LevelPay::kPointsPerMatch;
    static constexpr int kPointsPerTile = LevelPay::kPointsPerTile;
    static constexpr int kChallengeBonus = LevelPay::kChallengeBonus;

    // What a won level pays: the seconds left on its clock plus 100.
    static int MoneyFor(float timeLeftMs) { return LevelPay::MoneyFor(timeLeftMs); }

    explicit SwapRecapDialog(GameContext* game) : RecapDialog(game) {}
    // argument: the match-3 screen as its RecapSource (RecapArgument); 0: the current screen.
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

    int ScoreBefore() const { return scoreBefore; }
    int ScoreAfter() const { return scoreAfter; }
    int Money() const { return money; }

private:
    bool IsChallenge() const { return gameMode != 0; }
    // Takes what the level paid, crediting it when the screen has not.
    void Credit();
    void ShowLine(int line);

    int scoreBefore = 0;
    int scoreAfter = 0;
    int money = 0;
};
