// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The road of the story on the default data, as a player walks it: from the title to the map, the
// magician's story, "play" to the first level (a hidden-object picture searched to its recap), back
// to the map straight into the next story, the first purchase the map asks for, and "play" again to
// the level after it, whose screen must exist.

#include "app/SoundManager.h"
#include "screens/HiddenTestEnv.h"
#include "screens/MapScene.h"

#include <cstring>

namespace {

class StoryRoadTest : public HiddenTest {
protected:
    StoryRoadTest() { onDefaultData = true; }

    MapScene& Map() { return *static_cast<MapScene*>(App().Scene(SceneNumber::kMap)); }
    bool RunToMapStep(int step, int maxFrames = 3000) {
        return RunUntil([&] { return App().currentScene == SceneNumber::kMap && Map().GetStep() == step; }, maxFrames) >
            0;
    }
    // Lets the slides settle, then clicks the middle of a level element of the screen.
    void ClickScreenElement(const std::string& name) {
        runner->Step(60);
        LkLevelElement* element = App().screenWorld->FindLevelElement(name);
        ASSERT_NE(element, nullptr) << name;
        const Vec2 at = element->GetWorldPosition();
        PointAtWorld(at.x, at.y);
        runner->Step(2);
        ClickWorld(at.x, at.y);
        runner->Step(1);
    }
    void ListenToTheStory() {
        ASSERT_TRUE(RunToMapStep(MapScene::kStepStoryTelling));
        for (int page = 0; page < 10 && Map().GetStep() == MapScene::kStepStoryTelling; ++page) {
            runner->Step(30);
            ClickWorld(0.0f, 100.0f);
        }
        ASSERT_TRUE(RunToMapStep(MapScene::kStepShop));
    }
};

TEST_F(StoryRoadTest, FromTheTitleThroughTheFirstLevelAndTheFirstPurchaseToTheNextLevel) {
    Start([](ProfileStore& profiles) {
        profiles.SelectPlayer(0, "Anna");
        profiles.players[0].showTutorials = 0;  // popups would freeze the screens the test drives
    });
    for (SceneNumber n = SceneNumber::kHiddenFirst; n <= SceneNumber::kHiddenLast; n = SceneAfter(n, 1))
        static_cast<HiddenScene*>(App().Scene(n))->SetCalendar([this] { return Seconds(); });
    App().SetScene(SceneNumber::kTitleSplash);
    ASSERT_TRUE(RunToMapStep(MapScene::kStepWelcomeButtons)) << "a named player goes from the title to the map";

    ClickScreenElement("btnplay");
    ListenToTheStory();
    ClickScreenElement("btnplay");
    const SceneNumber first = App().SceneForLevel(0);
    ASSERT_GT(RunUntil([&] { return App().currentScene == first; }, 400), 0);
    ASSERT_GE(first, SceneNumber::kHiddenFirst) << "the story starts with a hidden-object level";
    ASSERT_LE(first, SceneNumber::kHiddenLast);

    screenNumber = first;
    RunToSearch();
    FindAll();
    ASSERT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kHiddenRecap; }, 1500), 0);
    EXPECT_EQ(Anna().storyLevel, 1);
    // "All found!" sounded at the sound's own volume, which the match-3 levels play it at too.
    ASSERT_NE(gSoundManager, nullptr);
    ASSERT_TRUE(gSoundManager->HasDevice()) << "OpenAL's null output is missing";
    EXPECT_EQ(gSoundManager->GetVolume("endgame"), 1.0f);
    // The recap counts up, then its OK lets the player go on.
    runner->Step(600);
    ClickDialogElement("btnok");
    ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 600), 0);
    EXPECT_TRUE(Map().IsReturning() || Map().GetStep() >= MapScene::kStepStoryOrShop) << "straight to the story";

    ListenToTheStory();
    EXPECT_GE(Anna().money, 100) << "enough for the first item";
    ClickScreenElement("shopitem1");
    ClickScreenElement("btnbuy");
    ASSERT_TRUE(RunToMapStep(MapScene::kStepShop, 1000));
    EXPECT_EQ(Anna().bought[0], 1);
    ClickScreenElement("btnplay");
    const SceneNumber second = App().SceneForLevel(1);
    ASSERT_GT(RunUntil([&] { return App().currentScene == second && App().Scene(second) != nullptr; }, 400), 0);
    runner->Step(120);
    for (const auto& m : messages.Messages()) ADD_FAILURE() << "message: " << m.text;
}

}  // namespace
