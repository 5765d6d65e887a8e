// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What a won level pays: points into the score, money, and a won challenge. It is worked out and put
// on the player's record in the frame the story moves on, so a player who leaves during "Level
// complete!" (the pause, Quit, a closed window) keeps it; the recap then only shows it.

#include "game/LevelStats.h"

#include <cstdint>

struct PlayerRecord;

struct LevelPay {
    // A match-3 level: each match and tile of a normal level, or a bonus for a challenge; money for
    // the seconds left on the clock plus 100.
    static constexpr int32_t kPointsPerMatch = 100;
    static constexpr int32_t kPointsPerTile = 50;
    static constexpr int32_t kChallengeBonus = 1000;
    static constexpr int32_t kBaseMoney = 100;
    // A hidden-object level: points for a search under three minutes, for no hint, or a cost per hint;
    // the hints never cost more than the quick search earned, so finishing a level never lowers the score.
    static constexpr int32_t kQuickSearchSeconds = 180;
    static constexpr int32_t kPointsPerSecondSaved = 10;
    static constexpr int32_t kNoHintBonus = 500;
    static constexpr int32_t kPointsPerHint = -500;

    static int32_t MoneyFor(float timeLeftMs) { return static_cast<int32_t>(timeLeftMs / 1000.0f + kBaseMoney); }
    static LevelPay ForSwap(const LevelStats& stats, int gameMode);
    static LevelPay ForHidden(const LevelStats& stats);

    // Adds it to the player once (a second call does nothing) and notes the score it started from.
    void CreditTo(PlayerRecord& player);
    int32_t ScoreAfter() const;
    // The level's own score: what was scored during play plus what the win adds.
    int32_t LevelScore() const;
    // All the gold the level brought: what was picked up during play plus what the win pays.
    int32_t LevelMoney() const;

    int32_t timeBonus = 0;  // hidden-object levels: the quick-search part of the points
    int32_t hintBonus = 0;  // hidden-object levels: the hint part of the points
    int32_t points = 0;     // everything the score grows by
    int32_t money = 0;
    int32_t challenges = 0;  // 1 for a won challenge
    int32_t scoreBefore = 0;
    int32_t boardPoints = 0;  // scored during play, credited as it was scored
    int32_t moneyFound = 0;   // picked up during play, credited as it was picked up
    bool credited = false;
};
