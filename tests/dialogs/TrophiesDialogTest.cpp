// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The trophies (dialog 8): the hall of fame brought up to date with the players, the ranks reached in
// each achievement category with what the next rank asks for, an achievement due counted in without a
// notice, and the closing by OK, by any click or by Escape with code 2.

#include "dialogs/RecapTestEnv.h"
#include "dialogs/TrophiesDialog.h"
#include "game/Achievements.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using TrophiesDialogTest = RecapTest;

// Each char becomes one wchar_t without any decoding, so this suits plain ASCII names like those
// in the list below.
std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

// Anna: 4000 points, one challenge rank and twelve challenges won (the second rank is due), five
// rockets (also due, but only one achievement is counted in per opening), every combo rank.
void AnnaWithTrophies(ProfileStore& profiles) {
    PlayerRecord& anna = profiles.players[0];
    // Replaces the 5000 that StartOnLevel sets, as this callback runs after it. 4000 lies below
    // the first score threshold, 10000, so the score row stays without a star.
    anna.score = 4000;
    anna.challenges = 12;
    // Rank 0 of category 3 is already held, so the check made on opening has to grant rank 1, and
    // the row ends with two stars.
    anna.SetAchievementStep(3, 0);
    anna.rockets = 5;
    for (int rank = 0; rank < 7; ++rank) anna.SetAchievementStep(9, rank);
}

TEST_P(TrophiesDialogTest, ShowsTheHallOfFameAndEachCategorysRanks) {
    StartOnLevel(AnnaWithTrophies);
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kTrophies, 2, 0));
    EXPECT_EQ(level->events, (std::vector<EventCode>{EventCode::kDialogOpened})) << "opened";
    EXPECT_EQ(App().dialogIndex, 8) << "no notice for the achievement counted in";
    EXPECT_TRUE(Anna().AchievementStep(3, 1)) << "the challenge rank that was due";
    EXPECT_FALSE(Anna().AchievementStep(6, 0)) << "one achievement per opening";

    LkLevelElement* panel = Element("interfaceback");
    ASSERT_NE(panel, nullptr);
    auto textAt = [&](LkLevelElement* parent, float x, float y) -> LkLevelElement* {
        LkLevel* current = App().dialogWorld->GetCurrentLevel();
        for (const auto& entry : *current) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->GetText() && element->GetParent() == parent && element->GetPosition().x == x &&
                element->GetPosition().y == y)
                return element;
        }
        return nullptr;
    };
    LkLevelElement* title = textAt(panel, 0.0f, 300.0f);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->GetText(), GetText("hiscores"));
    // Anna's 4000 points entered the hall of fame between 5000 and 3000.
    const std::pair<const char*, const wchar_t*> best[] = {
        {"Larkmoor", L"10000"}, {"Larkmoor", L"5000"}, {"Anna", L"4000"}, {"Larkmoor", L"3000"}, {"Larkmoor", L"2000"}};
    for (int i = 0; i < 5; ++i) {
        const float y = 265.0f - 25.0f * static_cast<float>(i);
        LkLevelElement* name = textAt(panel, -140.0f, y);
        LkLevelElement* score = textAt(panel, 140.0f, y);
        ASSERT_TRUE(name && score) << i;
        EXPECT_EQ(name->GetText(), Wide(best[i].first)) << i;
        EXPECT_EQ(name->textAlign, 1);
        EXPECT_STREQ(score->GetText(), best[i].second) << i;
        EXPECT_EQ(score->textAlign, 2);
    }
    EXPECT_EQ(textAt(panel, -140.0f, 140.0f), nullptr) << "five entries only";

    int rowsShown = 0;
    for (int category = 0; category < kAchievementCategoryCount; ++category) {
        LkLevelElement* row = Element(TrophiesDialog::kCategoryElements[category]);
        if (!row) continue;  // the fixture has three of the ten rows
        ++rowsShown;
        SCOPED_TRACE(TrophiesDialog::kCategoryElements[category]);
        const int reached = category == 3 ? 2 : category == 9 ? 7 : 0;
        AchievementRecord next{};
        BuildAchievement(kAchievementCategories[category].category, std::min(reached, 6), next);

        LkLevelElement* categoryTitle = textAt(row, 20.0f, 22.0f);
        LkLevelElement* todo = textAt(row, 20.0f, 0.0f);
        ASSERT_TRUE(categoryTitle && todo);
        const std::string key = kAchievementCategories[category].key;
        EXPECT_STREQ(categoryTitle->GetText(), GetText((key + "title").c_str()));
        EXPECT_STREQ(todo->GetText(), reached == 7 ? GetText("trophycomplete") : next.todo);
        EXPECT_EQ(categoryTitle->layer, 3);
        EXPECT_EQ(todo->layer, 3);
        EXPECT_EQ(todo->textAlign, 0);

        std::vector<LkLevelElement*> stars = Showing("achievestar"), backs = Showing("achievestarback");
        auto onRow = [&](LkLevelElement* e) { return e->GetParent() == row; };
        stars.erase(std::remove_if(stars.begin(), stars.end(), [&](auto* e) { return !onRow(e); }), stars.end());
        backs.erase(std::remove_if(backs.begin(), backs.end(), [&](auto* e) { return !onRow(e); }), backs.end());
        ASSERT_EQ(stars.size(), static_cast<size_t>(reached));
        ASSERT_EQ(backs.size(), static_cast<size_t>(7 - reached));
        // Reached ranks first, left to right.
        std::vector<LkLevelElement*> all = stars;
        all.insert(all.end(), backs.begin(), backs.end());
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(all[k]->GetPosition().x, -40.0f + 22.0f * static_cast<float>(k)) << k;
            EXPECT_EQ(all[k]->GetPosition().y, -18.0f);
            EXPECT_EQ(all[k]->layer, 3);
        }
    }
    EXPECT_EQ(rowsShown, onDefaultData ? 10 : 3);
}

TEST_P(TrophiesDialogTest, ClosesWithCode2OnOkAnyClickOrEscape) {
    enum How { kOk, kClickAnywhere, kEscape };
    for (How how : {kOk, kClickAnywhere, kEscape}) {
        SCOPED_TRACE(how);
        TearDown();
        SetUp();
        StartOnLevel();
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kTrophies, 2, 0));
        LetItOpen();
        ASSERT_EQ(App().Dialog(DialogNumber::kTrophies)->GetStep(), 2);
        if (how == kOk) ClickDialogElement("btnok");
        else if (how == kClickAnywhere) ClickWorld(330.0f, -250.0f);
        else Type(27, 0);
        ASSERT_GT(FramesUntilEvent(EventCode::kResume, 300), 0);
        EXPECT_EQ(App().dialogMode, 0);
        EXPECT_EQ(ElementCount(), 0u);
        runner->Step(1);
        EXPECT_EQ(level->events,
            (std::vector<EventCode>{
                EventCode::kDialogOpened, EventCode::kModalOpened, EventCode::kResume, EventCode::kModalClosed}));
        Stop();
    }
}

TEST_P(TrophiesDialogTest, WithoutACurrentPlayerNoRankIsReached) {
    StartOnLevel([](ProfileStore& profiles) {
        for (int rank = 0; rank < 7; ++rank) profiles.players[0].SetAchievementStep(0, rank);
        profiles.currentPlayer = -1;
    });
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kTrophies, 2, 0));
    EXPECT_TRUE(Showing("achievestar").empty());
    EXPECT_FALSE(Showing("achievestarback").empty());
    ClickWorld(330.0f, -250.0f);
    EXPECT_GT(FramesUntilEvent(EventCode::kResume, 300), 0);
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(TrophiesDialogTest);

}  // namespace
