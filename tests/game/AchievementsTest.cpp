// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/Achievements.h"
#include "game/PlayerRecord.h"

#include "scene/LkLanguage.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <fstream>
#include <string>

namespace {

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(engine.device, nullptr);
        ClearLanguage();
        ASSERT_TRUE(LoadLanguage(SERAVIN_FIXTURES "/game/lang.xml"));
        player.Reset();
        std::memset(&record, 0, sizeof record);
    }
    void TearDown() override { ClearLanguage(); }

    // Runs the check until nothing is due; returns "category:rank" of every unlock in order.
    std::vector<std::string> UnlockAll() {
        std::vector<std::string> unlocked;
        // Each true result has set one more flag, so the loop comes to an end. Ranks are granted
        // in order, so the newest one is the flag count minus one: two chain flags give "1:1".
        while (CheckAchievements(player, record)) {
            for (int c = 0; c < kAchievementCategoryCount; ++c)
                if (std::strcmp(record.key, kAchievementCategories[c].key) == 0)
                    unlocked.push_back(std::to_string(c) + ":" + std::to_string(CountRanks(c) - 1));
        }
        return unlocked;
    }
    int CountRanks(int category) const {
        int ranks = 0;
        for (int r = 0; r < kAchievementRankCount; ++r) ranks += player.AchievementStep(category, r) != 0;
        return ranks;
    }

    NullEngine engine;
    PlayerRecord player;
    AchievementRecord record;
};

}  // namespace

TEST_F(AchievementsTest, RanksUnlockOnePerCheckInOrder) {
    player.score = 300000;  // between the third and the fourth threshold
    ASSERT_TRUE(CheckAchievements(player, record));
    EXPECT_STREQ(record.key, "achievescore");
    EXPECT_STREQ(record.title, L"Score master");
    EXPECT_STREQ(record.description, L"Reach 10000 points");
    // The number is the threshold of the rank, not the points still missing: the score is 300000
    // here.
    EXPECT_STREQ(record.todo, L"Still 10000 points to go (100%)");
    EXPECT_NE(player.AchievementStep(0, 0), 0);
    EXPECT_EQ(player.AchievementStep(0, 1), 0);

    ASSERT_TRUE(CheckAchievements(player, record));
    EXPECT_STREQ(record.description, L"Reach 100000 points");
    ASSERT_TRUE(CheckAchievements(player, record));
    EXPECT_STREQ(record.description, L"Reach 250000 points");
    EXPECT_FALSE(CheckAchievements(player, record));

    // A later category waits until the earlier ones have nothing left; flags never clear.
    player.score = 0;
    player.chains = 60;
    player.combos = 50;
    EXPECT_EQ(UnlockAll(), (std::vector<std::string>{"1:0", "1:1", "9:0"}));
    EXPECT_NE(player.AchievementStep(0, 2), 0);
}

TEST_F(AchievementsTest, CountersThatNeedCare) {
    player.satisfaction = 9.1f;  // rounds up to 10
    EXPECT_EQ(UnlockAll(), (std::vector<std::string>{"7:0"}));

    player.Reset();
    player.satisfaction = 100.0f;
    EXPECT_EQ(UnlockAll().size(), 7u);

    // Spending in the shop does not lower the money earned.
    player.Reset();
    player.money = 200;
    player.moneySpent = 4900;
    EXPECT_EQ(UnlockAll(), (std::vector<std::string>{"5:0", "5:1"}));

    // Counters at their limits neither overflow nor unlock past the table.
    player.Reset();
    player.money = 2147483647;
    player.moneySpent = 2147483647;
    EXPECT_EQ(UnlockAll().size(), 7u);
    player.satisfaction = -5.0f;
    EXPECT_EQ(AchievementCounter(player, AchievementCategory::kCompletion), 0);
}

TEST_F(AchievementsTest, BuildAchievementTexts) {
    BuildAchievement(AchievementCategory::kChains, 3, record);
    EXPECT_STREQ(record.key, "achievechain");
    EXPECT_EQ(std::wcslen(record.title), 39u);  // cut to the field
    EXPECT_EQ(std::wcsncmp(record.title, L"A chain title that is far longer", 32), 0);
    // Only integer conversions take the threshold; anything else stays as written.
    EXPECT_STREQ(record.description, L"Break %s %n   150 chains");
    EXPECT_STREQ(record.todo, L"undefined");

    BuildAchievement(AchievementCategory::kStatues, 6, record);
    EXPECT_STREQ(record.key, "achievestatue");
    EXPECT_STREQ(record.title, L"undefined");
    EXPECT_STREQ(record.description, L"undefined");

    AchievementRecord before = record;
    // A category or rank outside the table (a damaged value) changes nothing.
    BuildAchievement(static_cast<AchievementCategory>(kAchievementCategoryCount), 0, record);
    BuildAchievement(static_cast<AchievementCategory>(-1), 0, record);
    BuildAchievement(AchievementCategory::kScore, 7, record);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

TEST(FormatWithInteger, KeepsWithinTheField) {
    // Eight characters leave seven for text and one for the terminator: six digits and a space
    // fit, and the rest is cut.
    wchar_t out[8];
    FormatWithInteger(out, 8, L"%d and more text", 123456);
    EXPECT_STREQ(out, L"123456 ");
    FormatWithInteger(out, 8, L"%05d", 42);
    EXPECT_STREQ(out, L"00042");
    FormatWithInteger(out, 8, L"%ld/%hu", 7);
    EXPECT_STREQ(out, L"7/7");
    FormatWithInteger(out, 8, L"100%", 1);
    EXPECT_STREQ(out, L"100%");
    FormatWithInteger(out, 8, nullptr, 1);
    EXPECT_STREQ(out, L"");
}

// The score trophy counts the player's whole score, gathered over every level: its texts in the game's
// data say so instead of promising the points in one level (no level pays anywhere near its ranks).
TEST(ScoreTrophy, CountsTheWholeScoreAndItsTextsSayWhatItCounts) {
    PlayerRecord player;
    player.Reset();
    AchievementRecord record{};
    for (int level = 0; level < 3; ++level) player.score += 4000;  // no level reached 10000
    ASSERT_TRUE(CheckAchievements(player, record));
    EXPECT_STREQ(record.key, "achievescore");

    std::ifstream texts(SERAVIN_SOURCE_DIR "/tools/datagen/texts/lang-en.tsv");
    ASSERT_TRUE(texts.good());
    int seen = 0;
    for (std::string line; std::getline(texts, line);) {
        if (line.rfind("achievescoredesc\t", 0) != 0 && line.rfind("achievescoretodo\t", 0) != 0) continue;
        ++seen;
        EXPECT_EQ(line.find("in a level"), std::string::npos) << line;
        EXPECT_NE(line.find("%d"), std::string::npos) << line;
    }
    EXPECT_EQ(seen, 2);
}
