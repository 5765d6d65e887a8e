// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The screen base: its timeline, the button helpers on a real screen file driven by injected mouse
// input, and the delayed tutorial popup with its once-per-player rules.

#include "game/PlayerRecord.h"
#include "shell/ShellTestEnv.h"

#include <cmath>

namespace {

TEST(GameSceneTimeline, EveryInstantIsCrossedInExactlyOneFrame) {
    ProbeScreen screen(nullptr);
    ASSERT_TRUE(screen.Load());
    const float instants[] = {0.0f, 13.0f, 13.3333f, 1000.0f, 2999.9f};
    int crossings[5] = {};
    for (int frame = 0; frame < 300; ++frame) {
        screen.Update(1000.0f / 75.0f);
        for (int i = 0; i < 5; ++i) crossings[i] += screen.CrossedTime(instants[i]);
        if (frame == 0) {
            EXPECT_TRUE(screen.CrossedTime(0.0f)) << "0 is crossed by the first frame";
        }
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(crossings[i], 1) << instants[i];
    // A new visit starts the timeline again.
    screen.exitCode = ExitCode::kToIntro;
    screen.Finish();
    ASSERT_TRUE(screen.Load());
    EXPECT_FALSE(screen.finished);
    EXPECT_EQ(screen.exitCode, ExitCode::kContinue);
    EXPECT_EQ(screen.elapsedMs, 0.0f);
    screen.Update(5.0f);
    EXPECT_TRUE(screen.CrossedTime(0.0f));
}

class GameSceneTest : public ShellTest {
protected:
    void StartOnButtons() {
        PrepareFolder();
        Start([](ProfileStore& profiles) { profiles.SelectPlayer(0, "Anna"); });
        screen = App().MakeScene<ProbeScreen>(SceneNumber::kMap, "buttons.xml");
        App().SetScene(SceneNumber::kMap);
        runner->Step(1);  // the bodies are made at the first update
    }
    ProbeScreen* screen = nullptr;
};

TEST_F(GameSceneTest, ButtonHelpersHitOnlyElementsWithABody) {
    StartOnButtons();
    std::vector<std::string> seen;
    screen->onUpdate = [&] {
        std::string frame;
        if (screen->IsMouseOver("btn")) frame += "over ";
        if (screen->IsHeldOver("btn")) frame += "held ";
        if (screen->WasClicked("btn", true)) frame += "released ";
        if (screen->WasClicked("plain", false)) frame += "plain ";
        if (screen->ConsumeClick("btn", false)) frame += "clicked ";
        seen.push_back(frame);
    };
    PointAtWorld(-200, 100);
    runner->Step(1);
    runner->MouseButton(true, true, 312, 284);
    runner->Step(2);
    runner->MouseButton(true, false, 312, 284);
    runner->Step(2);
    // The button behavior marks the click while the screen world is drawn, after the screen's update.
    EXPECT_EQ(seen, (std::vector<std::string>{"over ", "over held ", "over held ", "over released ", "over clicked "}));

    seen.clear();
    PointAtWorld(200, 100);
    runner->Step(1);
    runner->Click(712, 284);
    runner->Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "plain "}))
        << "a body without a button behavior is hit, never clicked";

    screen->onUpdate = nullptr;
    PointAtWorld(0, -200);
    runner->Step(1);
    EXPECT_FALSE(screen->IsMouseOver("nobody"));
    EXPECT_FALSE(screen->IsMouseOver("missing"));
    EXPECT_FALSE(screen->ConsumeClick("missing", true));
    EXPECT_FALSE(screen->WasClicked("missing", true));
    EXPECT_FALSE(screen->IsHeldOver("missing"));
}

TEST_F(GameSceneTest, ATutorialOpensOnceAfterItsDelayAndCountsAsShown) {
    StartOnButtons();
    PlayerRecord& anna = host->profiles.players[0];
    screen->ScheduleTutorial(TutorialBit::kSpecialPieces, 100.0f);
    screen->ScheduleTutorial(TutorialBit::kCoins, 10.0f);  // dropped: one waits already
    EXPECT_EQ(screen->tutorialBit, TutorialBit::kSpecialPieces);
    runner->Step(7);
    EXPECT_EQ(App().dialogMode, 0) << "93 ms in";
    runner->Step(1);
    EXPECT_EQ(App().dialogIndex, 7);
    EXPECT_EQ(App().dialogMode, 1);
    EXPECT_FALSE(messages.Contains("Gui #7 not implemented !!")) << "the tutorial popup opens";
    EXPECT_EQ(anna.tutorialsShown, TutorialMask(TutorialBit::kSpecialPieces));
    EXPECT_FALSE(screen->tutorialPending);
    // Seen once: never again for this player.
    screen->ScheduleTutorial(TutorialBit::kSpecialPieces, 10.0f);
    EXPECT_FALSE(screen->tutorialPending);
    // Partly new: scheduled.
    screen->ScheduleTutorial(TutorialBit::kSpecialPieces | TutorialBit::kCages, 10.0f);
    EXPECT_TRUE(screen->tutorialPending);
}

TEST_F(GameSceneTest, TutorialsRespectThePlayersOptionAndAnOpenDialog) {
    StartOnButtons();
    PlayerRecord& anna = host->profiles.players[0];
    anna.showTutorials = 0;
    screen->ScheduleTutorial(TutorialBit::kHiddenObjects, 10.0f);
    EXPECT_FALSE(screen->tutorialPending);

    anna.showTutorials = 1;
    screen->ScheduleTutorial(TutorialBit::kHiddenObjects, 50.0f);
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kAchievement, 2, 0));
    runner->Step(10);
    EXPECT_FALSE(screen->tutorialPending);
    EXPECT_EQ(App().dialogIndex, 6) << "the notice stays, no popup";
    EXPECT_FALSE(messages.Contains("Gui #7 not implemented !!"));
    EXPECT_EQ(anna.tutorialsShown, TutorialMask(TutorialBit::kHiddenObjects)) << "counted as shown all the same";
}

}  // namespace
