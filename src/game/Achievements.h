// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The ten achievement categories with seven ranks each, unlocked one at a time as the player's lifetime
// counters pass their thresholds.

#include "game/AchievementRecord.h"

#include <cstdint>

struct PlayerRecord;

// The categories in table order; the value is the category's index in the player's achievement flags.
enum class AchievementCategory : int32_t {
    kScore = 0,
    kChains = 1,
    kSpellsUsed = 2,
    kChallenges = 3,
    kStatues = 4,
    kMoney = 5,
    kRockets = 6,
    kCompletion = 7,
    kCages = 8,
    kCombos = 9,
};

struct AchievementCategoryRow {
    AchievementCategory category;
    const char* key;  // language-code stem and icon image name
    int32_t thresholds[7];
};

constexpr int kAchievementCategoryCount = 10;
constexpr int kAchievementRankCount = 7;

extern const AchievementCategoryRow kAchievementCategories[kAchievementCategoryCount];

// The value of the player's counter that a category compares with its thresholds.
int64_t AchievementCounter(const PlayerRecord& player, AchievementCategory category);
// Fills the record for that category and rank; a category or rank outside the table leaves it untouched.
void BuildAchievement(AchievementCategory category, int rank, AchievementRecord& record);
// Unlocks the first rank (categories in order, then ranks in order) whose threshold is reached and whose
// flag is not set: builds its record, sets the flag and returns true. False when nothing is due.
bool CheckAchievements(PlayerRecord& player, AchievementRecord& record);
// Writes format into out (at most outSize - 1 characters, always terminated) with every integer
// conversion (%d, %i, %u with flags, width and length) showing value and %% showing %; any other conversion is
// copied as written, so a text from the language file can never read a missing argument.
void FormatWithInteger(wchar_t* out, int outSize, const wchar_t* format, long long value);
