// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/PlayerRecord.h"
#include "game/StoryTable.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Three story levels (indexes 0..2) and the after-story entry at index 3.
class StoryProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(story.LoadStory(SERAVIN_FIXTURES "/game/story.xml"));
        ASSERT_TRUE(story.IsAfterStory(kAfterStory));
        player.Reset();
    }
    static constexpr int kAfterStory = 3;
    NullEngine engine;
    StoryTable story;
    PlayerRecord player;
};

}  // namespace

TEST_F(StoryProgressTest, SkippedLevelsAreRecordedUpToFifty) {
    player.AddDeferred(story, 7);
    player.AdvanceStoryLevel(story);
    EXPECT_EQ(player.storyLevel, 1);
    EXPECT_EQ(player.deferredCount, 1);
    EXPECT_EQ(player.CurrentDeferred(), 7);

    for (int i = 1; i < 51; ++i) player.AddDeferred(story, 100 + i);
    EXPECT_EQ(player.deferredCount, 50);
    EXPECT_EQ(player.deferred[49], 149);  // the 51st was dropped

    player.RemoveDeferred(story);  // during the story: no effect
    EXPECT_EQ(player.deferredCount, 50);
}

TEST_F(StoryProgressTest, AfterTheStoryTheDeferredLevelsComeRound) {
    player.AddDeferred(story, 10);
    player.AddDeferred(story, 11);
    player.AddDeferred(story, 12);
    for (int i = 0; i < 5; ++i) player.AdvanceStoryLevel(story);
    EXPECT_EQ(player.storyLevel, kAfterStory);  // stays on the after-story entry

    EXPECT_EQ(player.CurrentDeferred(), 10);
    player.AddDeferred(story, 99);  // skipping moves to the next one and records nothing
    EXPECT_EQ(player.deferredCount, 3);
    EXPECT_EQ(player.CurrentDeferred(), 11);
    player.AddDeferred(story, 99);
    player.AddDeferred(story, 99);
    EXPECT_EQ(player.CurrentDeferred(), 10);  // wrapped to the first
    player.AddDeferred(story, 99);
    player.AddDeferred(story, 99);
    EXPECT_EQ(player.deferredCursor, 2);

    player.RemoveDeferred(story);  // the last one won: the cursor wraps to the first
    EXPECT_EQ(player.deferredCount, 2);
    EXPECT_EQ(player.deferred[2], -1);
    EXPECT_EQ(player.CurrentDeferred(), 10);

    player.RemoveDeferred(story);
    EXPECT_EQ(player.deferredCount, 1);
    EXPECT_EQ(player.CurrentDeferred(), 11);
    player.RemoveDeferred(story);
    EXPECT_EQ(player.deferredCount, 0);
    EXPECT_EQ(player.CurrentDeferred(), -1);
    player.RemoveDeferred(story);
    player.AddDeferred(story, 5);  // an empty list after the story stays empty
    EXPECT_EQ(player.deferredCount, 0);
}

TEST_F(StoryProgressTest, NewGameStartsTheStoryAgain) {
    player.storyLevel = kAfterStory;
    player.world = 2;
    player.score = 5000;
    player.chains = 40;
    player.deferred[0] = 3;
    player.deferredCount = 1;
    player.gamesCompleted = 1;
    player.NewGame();
    EXPECT_EQ(player.gamesCompleted, 2);
    EXPECT_EQ(player.storyLevel, 0);
    EXPECT_EQ(player.world, 0);
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(player.chains, 40);  // counters survive
    EXPECT_EQ(player.deferredCount, 0);
    EXPECT_EQ(player.deferred[0], -1);
    EXPECT_NE(player.creationTime, 0u);

    // Values at their limits (from a foreign save file) do not wrap.
    player.gamesCompleted = 2147483647;
    player.NewGame();
    EXPECT_EQ(player.gamesCompleted, 2147483647);
    player.storyLevel = 2147483647;
    player.AdvanceStoryLevel(story);
    EXPECT_EQ(player.storyLevel, 2147483647);
}

TEST_F(StoryProgressTest, ALevelPastTheStoryBecomesTheAfterStory) {
    for (int32_t level : {4, 49, 9999, std::numeric_limits<int32_t>::max()}) {
        player.storyLevel = level;
        player.FitToStory(story);
        EXPECT_EQ(player.storyLevel, kAfterStory) << level;
    }
    for (int32_t level : {0, 2, kAfterStory}) {
        player.storyLevel = level;
        player.FitToStory(story);
        EXPECT_EQ(player.storyLevel, level) << "a level of the story stays";
    }
}

TEST(SaturatedSum, HoldsAtTheLimitsInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t value;
        int64_t change;
        int32_t floor;
        int32_t sum;
    };
    const Case cases[] = {{kMax, 1, kMin, kMax}, {kMax, 100000, 0, kMax}, {kMin, -1, kMin, kMin}, {5, -10, 0, 0},
        {10, -5, 0, 5}, {0, int64_t{kMax} * 3, 0, kMax}, {kMax - 1, 1, 0, kMax}};
    for (const Case& c : cases)
        EXPECT_EQ(SaturatedSum(c.value, c.change, c.floor), c.sum) << c.value << " " << c.change;
}
