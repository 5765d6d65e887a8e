// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Dialog 6: a banner that drops in with an achievement's icon, title and description while the screen
// goes on playing, and fades away by itself after 4 seconds.

#include "dialogs/GuiDialog.h"

class AchievementNotice : public GuiDialog {
public:
    static constexpr float kShowMs = 4000.0f;

    explicit AchievementNotice(GameContext* game) : GuiDialog(game) {}
    // argument: an AchievementRecord, or null for the bare banner.
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;
};
