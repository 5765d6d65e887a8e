// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The achievement check the playing screens run once a frame: while a player is current and no dialog
// is open, the next achievement the player has reached is unlocked and shown in the notice (dialog 6,
// over the running screen). One at a time: while the notice is up the check waits.

#include "game/AchievementRecord.h"

class GameContext;

class AchievementWatch {
public:
    // True when an achievement was unlocked (and its notice asked for) in this call.
    bool Update(GameContext& game);

private:
    AchievementRecord record{};  // what the open notice shows: it must outlive the call
};
