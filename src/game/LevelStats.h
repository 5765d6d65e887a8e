// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The statistics of the level being played: kept by the match-3 and hidden-object screens, filled by
// the board or the hidden-object search during play, and read by the level recaps.

#include <cstdint>

struct LevelStats {
    int64_t clockMark = 0;    // calendar time in seconds from which the running play time is counted
    int32_t playSeconds = 0;  // play time in whole seconds accumulated so far
    int32_t matches = 0;      // matches made in this level (100 points each in the recap)
    int32_t tiles = 0;        // tiles destroyed in this level (50 points each in the recap)
    int32_t hintsUsed = 0;    // hints used (hidden-object levels only)
    float timeLeftMs = 0.0f;  // time left on the level's time gauge when the level ended
    int32_t boardPoints = 0;  // points scored during play (the board's cascades), already in the score
    int32_t moneyFound = 0;   // gold picked up during play, less penalties, already in the purse

    // A level starts: the play clock runs from now, every count back to 0.
    void Reset(int64_t now) { *this = LevelStats{now}; }
};
