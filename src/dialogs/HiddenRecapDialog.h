// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 5: the recap of a finished hidden-object level, opened by its screen. It pays a bonus for a
// quick search (under three minutes) and one for a search without hints (hints used cost instead)
// into the player's score, counts them up line by line, and answers 16 when the player goes on.

#include "dialogs/RecapDialog.h"

class HiddenRecapDialog : public RecapDialog {
public:
    static constexpr uint32_t kValueColour = 0xFF64FF00u;    // green
    static constexpr uint32_t kPenaltyColour = 0xFFFF6400u;  // orange: hints that cost points
    static constexpr int kQuickSearchSeconds = 180;
    static constexpr int kPointsPerSecondSaved = 10;
    static constexpr int kNoHintBonus = 500;
    static constexpr int kPointsPerHint = -500;

    explicit HiddenRecapDialog(GameApp* game) : RecapDialog(game) {}
    // argument: the hidden-object screen as its RecapSource (RecapArgument); 0: the current screen.
    void Enter(intptr_t argument) override;
    void Update(float dtMs) override;

    int TimeBonus() const { return timeBonus; }
    int HintBonus() const { return hintBonus; }

private:
    void ShowLine(int line);

    int timeBonus = 0;
    int hintBonus = 0;
    int scoreAfter = 0;
};
