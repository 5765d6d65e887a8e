// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 5: the recap of a finished hidden-object level, opened by its screen. It shows the bonus for
// a quick search (under three minutes) and the one for a search without hints (hints used cost
// instead), which the screen paid into the score when the last object was found (or pays them itself
// for a screen that did not), counts them up line by line, and answers 16 when the player goes on.

#include "dialogs/RecapDialog.h"

class HiddenRecapDialog : public RecapDialog {
public:
    static constexpr int kQuickSearchSeconds = LevelPay::kQuickSearchSeconds;
    static constexpr int kPointsPerSecondSaved = LevelPay::kPointsPerSecondSaved;
    static constexpr int kNoHintBonus = LevelPay::kNoHintBonus;
    static constexpr int kPointsPerHint = LevelPay::kPointsPerHint;

    explicit HiddenRecapDialog(GameContext* game) : RecapDialog(game) {}
    // argument: the hidden-object screen as its RecapSource (RecapArgument); 0: the current screen.
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

    int TimeBonus() const { return pay.timeBonus; }
    int HintBonus() const { return pay.hintBonus; }

private:
    void ShowLine(int line);
};
