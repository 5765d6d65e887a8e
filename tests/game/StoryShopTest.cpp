// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/ShopTable.h"
#include "game/StoryTable.h"

#include "scene/LkLanguage.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Loads small XML fixtures into a StoryTable and a ShopTable and compares what they hold with
// literal values. Each test builds its own tables, so table contents do not pass from one test to
// the next. The language data is shared outside the tables, so it is cleared and reloaded around
// each test. Lookups are tried inside and just outside the valid index range, and failed loads are
// tried on both empty and filled tables.
const std::string kFixtures = SERAVIN_FIXTURES "/game/";

class StoryShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp keeps the test body from running, so the tests can count on
        // an engine and a loaded language.
        ASSERT_NE(engine.device, nullptr);
        ClearLanguage();
        ASSERT_TRUE(LoadLanguage((kFixtures + "lang.xml").c_str()));
    }
    // GoogleTest calls this even after a fatal failure in SetUp, so partly set up language data is
    // cleared as well.
    void TearDown() override { ClearLanguage(); }
    NullEngine engine;
};

}  // namespace

TEST_F(StoryShopTest, StoryLevelsInFileOrderThenTheAfterStoryEntry) {
    StoryTable story;
    ASSERT_TRUE(story.LoadStory((kFixtures + "story.xml").c_str()));
    // Fatal on purpose: the entries at 1, 2 and 3 are dereferenced below without a null check of
    // their own.
    ASSERT_EQ(story.Count(), 4);

    const LkStory* first = story.Entry(0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetTypeName(), "LkStory");
    EXPECT_EQ(first->levelType, "hidden1");
    EXPECT_EQ(first->layout, 2);
    EXPECT_EQ(first->money, 25);
    EXPECT_FALSE(first->afterStory);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. The text "undefined" takes a place in the list like any other.
    EXPECT_EQ(first->storyTexts, (std::vector<std::string>{"Welcome, %PLAYER%.", "undefined"}));

    // Written with capitals; a later layout wins, story texts of two story children add up.
    const LkStory* second = story.Entry(1);
    EXPECT_EQ(second->levelType, "swap1");
    EXPECT_EQ(second->layout, 12);
    EXPECT_EQ(second->money, 10);
    EXPECT_EQ(second->storyTexts, (std::vector<std::string>{"Welcome, %PLAYER%.", "Second line"}));

    EXPECT_EQ(story.Entry(2)->layout, 40);
    EXPECT_TRUE(story.Entry(2)->storyTexts.empty());

    const LkStory* after = story.Entry(3);
    EXPECT_EQ(after->levelType, "swap5");
    EXPECT_TRUE(after->afterStory);
    EXPECT_EQ(after->layout, 0);
    EXPECT_EQ(after->money, 10);
    EXPECT_TRUE(after->storyTexts.empty());
    EXPECT_TRUE(story.IsAfterStory(3));
    EXPECT_FALSE(story.IsAfterStory(2));

    // Valid indexes are 0 to 3, so these two are the nearest misses on either side, and both must
    // give null.
    EXPECT_EQ(story.Entry(-1), nullptr);
    EXPECT_EQ(story.Entry(4), nullptr);
}

TEST_F(StoryShopTest, MissingOrEmptyFilesLeaveTheTablesAsTheyWere) {
    StoryTable story;
    EXPECT_FALSE(story.LoadStory((kFixtures + "no-such-story.xml").c_str()));
    EXPECT_EQ(story.Count(), 0);
    EXPECT_EQ(story.Entry(0), nullptr);
    EXPECT_FALSE(story.IsAfterStory(0));

    ASSERT_TRUE(story.LoadStory((kFixtures + "story.xml").c_str()));
    // The table is filled first so that the failed load has something to lose: the count must stay
    // 4, not drop to 0.
    EXPECT_FALSE(story.LoadStory((kFixtures + "empty-root.xml").c_str()));
    EXPECT_EQ(story.Count(), 4);
    ASSERT_TRUE(story.LoadStory((kFixtures + "story.xml").c_str()));
    EXPECT_EQ(story.Count(), 4);  // loading again does not add up

    ShopTable shop;
    EXPECT_FALSE(shop.LoadShop((kFixtures + "empty-root.xml").c_str()));
    EXPECT_FALSE(shop.LoadShop((kFixtures + "no-such-shop.xml").c_str()));
    EXPECT_EQ(shop.Count(), 0);
}

TEST_F(StoryShopTest, ShopItemsWithTheirElementLists) {
    ShopTable shop;
    ASSERT_TRUE(shop.LoadShop((kFixtures + "shop.xml").c_str()));
    ASSERT_EQ(shop.Count(), 2);

    const LkShopItem* fountain = shop.Item(0);
    EXPECT_STREQ(fountain->GetTypeName(), "LkShopItem");
    EXPECT_EQ(fountain->desc, "shopfountain");
    EXPECT_EQ(fountain->price, 80);
    EXPECT_EQ(fountain->icon, "icofountain");
    EXPECT_EQ(fountain->showElements, (std::vector<std::string>{"fountain", "fountainwater", "birds"}));
    EXPECT_EQ(fountain->hideElements, (std::vector<std::string>{"ruin1"}));

    const LkShopItem* bridge = shop.Item(1);
    EXPECT_EQ(bridge->desc, "shopbridge");
    EXPECT_EQ(bridge->price, 100);
    EXPECT_EQ(bridge->icon, "icobridge");
    // The two lists are independent: this item hides an element and shows none.
    EXPECT_TRUE(bridge->showElements.empty());
    EXPECT_EQ(bridge->hideElements, (std::vector<std::string>{"oldbridge"}));

    EXPECT_EQ(shop.Item(2), nullptr);
    EXPECT_EQ(shop.Item(-1), nullptr);
}
