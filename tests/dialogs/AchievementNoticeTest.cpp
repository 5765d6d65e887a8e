// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The achievement notice (dialog 6): its banner over a live screen, and its closing by itself after
// four seconds and its fade-out, with event 0 and without events 18 and 19.

#include "dialogs/DialogTestEnv.h"
#include "game/AchievementRecord.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

using AchievementNoticeTest = DialogTest;

AchievementRecord Record(const char* key) {
    AchievementRecord record{};
    std::strncpy(record.key, key, sizeof record.key - 1);
    std::wcsncpy(record.title, L"Score master", 39);
    std::wcsncpy(record.description, L"Reach 1000 points", 79);
    return record;
}

TEST_P(AchievementNoticeTest, ShowsTitleDescriptionAndIconOnTheDroppingBanner) {
    StartOnMap();
    const AchievementRecord record = Record("achievescore");
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kAchievement, 3, &record));
    LkLevelElement* panel = Element("interfaceback");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPosition().y, -185.0f) << "on the map: above the shop row";
    EXPECT_FLOAT_EQ(panel->GetScale().x, 0.3f);
    LkLevelElement* title = ElementWithText(L"Score master");
    LkLevelElement* description = ElementWithText(L"Reach 1000 points");
    ASSERT_TRUE(title && description);
    EXPECT_EQ(title->GetParent(), panel);
    EXPECT_EQ(title->GetPosition().x, 25.0f);
    EXPECT_EQ(title->GetPosition().y, 20.0f);
    EXPECT_EQ(description->GetPosition().y, -5.0f);
    EXPECT_TRUE(std::any_of(App().dialogWorld->GetCurrentLevel()->begin(), App().dialogWorld->GetCurrentLevel()->end(),
        [&](const auto& entry) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            return element->GetParent() == panel && element->layer == 2 && element->GetElement();
        }))
        << "the icon";
    runner->Step(60);
    EXPECT_NEAR(panel->GetScale().x, 1.0f, 0.1f) << "the banner has grown to its size";
    EXPECT_EQ(map->updates, 60) << "the screen plays on below";
}

TEST_P(AchievementNoticeTest, ClosesByItselfAfterFourSecondsAndItsFadeWithEvent0) {
    // An icon that global.xml lacks shows nothing; the notice must still go away.
    for (const char* key : {"achievescore", "achievemissing"}) {
        TearDown();
        SetUp();
        StartOnMap();
        const AchievementRecord record = Record(key);
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kAchievement, 3, &record));
        const int frames = FramesUntilEvent(EventCode::kNoticeClosed, 1000);
        ASSERT_GT(frames, 0) << key;
        EXPECT_NEAR(frames * FrameMs(), 4000.0f + 625.0f, 4 * FrameMs()) << key;
        EXPECT_EQ(App().dialogMode, 0);
        runner->Step(2);
        EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kNoticeClosed})) << key;
        Stop();
    }
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(AchievementNoticeTest);

}  // namespace
