// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "StoryLevels.h"

#include "LevelData.h"
#include "board/rules/BoardCodes.h"
#include "game/LevelPay.h"
#include "screens/HiddenScene.h"
#include "screens/MapScene.h"
#include "storydriver/LayoutPicker.h"

#include <algorithm>
#include <set>

namespace {

// Walks the story table in order to find which layouts the story plays and what a player has
// earned and can buy after each entry. A level type that starts with "swap" marks a match-3 level;
// the others count as hidden-object levels. ReachableLayouts gives the layouts worth playing,
// SampleLayouts picks one per mode from them, and BuildStory joins the finished summaries back to
// the story. BuildStory keeps one running total per player speed, so entries must be handled in
// story order.
bool IsSwap(const std::string& levelType) { return levelType.rfind("swap", 0) == 0; }

// The map tops a player up to the first purchase's money when it finds less than this.
constexpr double kTopUpBelow = 100;

}  // namespace

std::vector<int32_t> ReachableLayouts(const LevelData& data) {
    // The after-story replays skipped challenge levels: their layouts are story layouts already.
    std::vector<int32_t> indices;
    std::set<int32_t> seen;
    const StoryTable& story = data.Story();
    for (int i = 0; i < story.Count(); ++i) {
        const LkStory* entry = story.Entry(i);
        if (!entry || entry->afterStory || !IsSwap(entry->levelType)) continue;
        if (!data.Layouts().Record(entry->layout)) continue;
        // insert reports whether the layout is new, so the first use sets its place: 7, 3, 7 gives
        // 7, 3. Layouts without a record were dropped just before.
        if (seen.insert(entry->layout).second) indices.push_back(entry->layout);
    }
    return indices;
}

std::vector<int32_t> SampleLayouts(const LevelData& data) {
    std::vector<int32_t> sample;
    const std::vector<int32_t> story = ReachableLayouts(data);
    for (GameMode mode : kGameModes) {
        const int index = PickLayout(data.Layouts(), mode, LayoutPick::First, story);
        // A negative index means that no layout was picked for this mode, so the sample can be
        // shorter than the list of modes.
        if (index >= 0) sample.push_back(index);
    }
    return sample;
}

// The levels returned hold pointers into summaries, so that vector must outlive the result and
// must not be resized meanwhile.
StoryEconomy BuildStory(const LevelData& data, const std::vector<LayoutSummary>& summaries) {
    StoryEconomy economy;
    const ShopTable& shop = data.Shop();
    // A saving player buys page by page (a page opens when the one before is bought out), cheapest first.
    constexpr int kPageItems = 4;
    // Ten items make pages of 4, 4 and 2. Sorting stays within a page, and items of equal price
    // keep their shop order.
    for (int page = 0; page * kPageItems < shop.Count(); ++page) {
        std::vector<int32_t> items;
        for (int i = page * kPageItems; i < std::min(shop.Count(), (page + 1) * kPageItems); ++i) items.push_back(i);
        std::stable_sort(items.begin(), items.end(),
            [&](int32_t a, int32_t b) { return shop.Item(a)->price < shop.Item(b)->price; });
        economy.buyOrder.insert(economy.buyOrder.end(), items.begin(), items.end());
    }
    // The leading 0 makes priceSums[k] the cost of the first k items and leaves the list non-empty
    // for an empty shop.
    economy.priceSums.push_back(0);
    for (int32_t item : economy.buyOrder)
        economy.priceSums.push_back(economy.priceSums.back() + shop.Item(item)->price);
    // Compares all money ever earned with summed prices, so purchases are never subtracted. Prices
    // 100, 200, 400 give sums 0, 100, 300, 700, and 350 buys two items.
    auto affordable = [&](double money) {
        int32_t k = 0;
        while (k + 1 < static_cast<int32_t>(economy.priceSums.size()) && economy.priceSums[k + 1] <= money) ++k;
        return k;
    };

    const StoryTable& story = data.Story();
    double earnedAt[kEconomySpeeds] = {};
    for (int i = 0; i < story.Count(); ++i) {
        const LkStory* entry = story.Entry(i);
        if (!entry || entry->afterStory) continue;
        if (i == MapScene::kFirstPurchaseLevel) {
            // The top-up sets the total, it does not add to it, and each speed is tested on its
            // own. It comes before the level's pay, so earnedBefore includes it.
            for (double& earned : earnedAt)
                if (earned < kTopUpBelow) earned = MapScene::kFirstPurchaseMoney;
            economy.firstItemAtEntry1 = shop.Count() > 0 && shop.Item(0)->price <= earnedAt[0];
        }
        StoryLevel level;
        level.entry = i;
        level.levelType = entry->levelType;
        level.swap = IsSwap(entry->levelType);
        level.layout = entry->layout;
        if (level.swap) {
            for (const LayoutSummary& summary : summaries) {
                if (summary.index == entry->layout) level.summary = &summary;
            }
            if (level.summary) {
                const LayoutSummary& s = *level.summary;
                for (int k = 0; k < kEconomySpeeds; ++k) {
                    // What the board pays during play, and the recap's money for the time a slower
                    // player leaves (a puzzle pays its recap only).
                    const double seconds = (s.puzzle ? s.proofSeconds : s.timed.medianSeconds) * kEconomySlowdown[k];
                    // With 300 s allowed and a median of 120 s, the three speeds leave 180, 120
                    // and 60 s. The floor of 0 keeps an overrun from becoming negative time.
                    const double left = std::max(0.0, s.allowance.totalTimeMs - 1000.0 * seconds);
                    const bool won = s.puzzle ? s.proofWinsTimed : s.timed.wins > 0;
                    level.moneyAt[k] =
                        won ? s.timed.medianBoardMoney + LevelPay::MoneyFor(static_cast<float>(left)) : 0;
                }
                if (s.allowance.gameMode != GameMode::kNormal) ++economy.challenges;
            }
        } else {
            // Hidden-object pay does not depend on pace, so all speeds get the same sum.
            for (double& money : level.moneyAt) money = static_cast<double>(entry->money) * HiddenScene::kMaxObjects;
        }
        // The order matters: the total before the level is stored first, then the pay is added,
        // then items are counted. The test for a negative entry keeps the first level at which the
        // shop was bought out.
        for (int k = 0; k < kEconomySpeeds; ++k) {
            level.earnedBeforeAt[k] = earnedAt[k];
            earnedAt[k] += level.moneyAt[k];
            level.itemsAt[k] = affordable(earnedAt[k]);
            if (level.itemsAt[k] == shop.Count() && economy.lastItemEntry[k] < 0) economy.lastItemEntry[k] = i;
        }
        level.money = level.moneyAt[0];
        level.earnedBefore = level.earnedBeforeAt[0];
        level.itemsAffordable = level.itemsAt[0];
        economy.levels.push_back(level);
    }
    for (int k = 0; k < kEconomySpeeds; ++k) economy.earnedAt[k] = earnedAt[k];
    economy.earned = earnedAt[0];
    return economy;
}
