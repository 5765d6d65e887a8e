// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/AchievementWatch.h"

#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/Achievements.h"
#include "game/PlayerRecord.h"

bool AchievementWatch::Update(GameContext& game) {
    PlayerRecord* player = game.CurrentPlayer();
    if (!player || game.OpenDialogMode() != kDialogNone) return false;
    if (!CheckAchievements(*player, record)) return false;
    game.ShowDialog(DialogNumber::kAchievement, kDialogNotice, &record);
    return true;
}
