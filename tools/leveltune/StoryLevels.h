// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The story as a player meets it: each entry with what its play came to, and the economy along it (the
// money a player earns level by level against the shop's prices).

#include "LayoutSummary.h"

#include <cstdint>
#include <string>
#include <vector>

class LevelData;

// The player speeds the economy is told for: the auto-player's own pace, and players who take 1.5 and 2
// times as long over every board (their recaps pay for less time left).
constexpr int kEconomySpeeds = 3;
constexpr double kEconomySlowdown[kEconomySpeeds] = {1.0, 1.5, 2.0};

struct StoryLevel {
    int32_t entry = 0;
    std::string levelType;
    bool swap = false;
    int32_t layout = 0;                      // swap levels: layout; hidden-object levels: picture variant
    const LayoutSummary* summary = nullptr;  // swap levels
    double money = 0;                        // what the level pays a player who wins it once (median)
    double earnedBefore = 0;                 // money earned before this level, the map's top-up included
    int32_t itemsAffordable = 0;             // items a saving player can own after this level
    // The same at each economy speed ([0] is the auto-player: money, earnedBefore, itemsAffordable).
    double moneyAt[kEconomySpeeds] = {};
    double earnedBeforeAt[kEconomySpeeds] = {};
    int32_t itemsAt[kEconomySpeeds] = {};
};

struct StoryEconomy {
    std::vector<StoryLevel> levels;
    std::vector<int32_t> buyOrder;  // shop items in the order a saving player can buy them
    std::vector<double> priceSums;  // cumulated prices along buyOrder (priceSums[k]: the first k items)
    double earned = 0;              // by the end of the story
    double earnedAt[kEconomySpeeds] = {};
    // The entry after which a saving player at each speed owns every item (-1: never in the story).
    int32_t lastItemEntry[kEconomySpeeds] = {-1, -1, -1};
    bool firstItemAtEntry1 = false;  // the first item is affordable when the map asks for it
    int32_t challenges = 0;          // levels the after-story replays when they are skipped
};

// The layouts the story and the after-story reach, without repeats, in story order.
std::vector<int32_t> ReachableLayouts(const LevelData& data);
// One layout of each game mode: the first the story plays, or the table's first of that mode.
std::vector<int32_t> SampleLayouts(const LevelData& data);
// summaries: those of RunLayouts, looked up by layout index.
StoryEconomy BuildStory(const LevelData& data, const std::vector<LayoutSummary>& summaries);
