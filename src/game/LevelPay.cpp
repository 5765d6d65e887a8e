// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/LevelPay.h"

#include "game/PlayerRecord.h"

#include <algorithm>

// A challenge pays its flat bonus whatever was matched. Otherwise 12 matches and 80 tiles give
// 1200 + 4000 = 5200 points, with the products taken in 64 bits so that SaturatedSum can clamp
// them. Both kinds earn money for the time left.
LevelPay LevelPay::ForSwap(const LevelStats& stats, int gameMode) {
    LevelPay pay;
    if (gameMode != 0) {
        pay.points = kChallengeBonus;
        pay.challenges = 1;
    } else {
        pay.points = SaturatedSum(0,
            static_cast<int64_t>(stats.matches) * kPointsPerMatch + static_cast<int64_t>(stats.tiles) * kPointsPerTile);
    }
    pay.money = MoneyFor(stats.timeLeftMs);
    pay.boardPoints = stats.boardPoints;
    pay.moneyFound = stats.moneyFound;
    return pay;
}

LevelPay LevelPay::ForHidden(const LevelStats& stats) {
    LevelPay pay;
    pay.timeBonus = std::max(0, kQuickSearchSeconds - stats.playSeconds) * kPointsPerSecondSaved;
    // The hint cost is limited to the time bonus: 150 seconds earn 300, two hints would cost 1000
    // but take only 300, leaving 0 points.
    pay.hintBonus = stats.hintsUsed == 0
        ? kNoHintBonus
        : std::max(-pay.timeBonus, SaturatedSum(0, static_cast<int64_t>(stats.hintsUsed) * kPointsPerHint));
    pay.points = SaturatedSum(pay.timeBonus, pay.hintBonus);
    pay.moneyFound = stats.moneyFound;
    return pay;
}

void LevelPay::CreditTo(PlayerRecord& player) {
    if (credited) return;
    // Must be noted before the score changes, because ScoreAfter adds the points to it again.
    scoreBefore = player.score;
    player.score = SaturatedSum(player.score, points);
    player.money = SaturatedSum(player.money, money, 0);
    player.challenges = SaturatedSum(player.challenges, challenges);
    credited = true;
}

int32_t LevelPay::ScoreAfter() const { return SaturatedSum(scoreBefore, points); }

int32_t LevelPay::LevelScore() const { return SaturatedSum(boardPoints, points); }

int32_t LevelPay::LevelMoney() const { return SaturatedSum(moneyFound, money); }
