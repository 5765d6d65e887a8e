// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The hidden-object screen on its fixture picture, run by the real game application with a fixed clock
// and clicks inside the objects' shapes: the list, finds and their reward, wrong clicks and penalties,
// the hint's charge, the play clock around dialogs, the recap and the way back, a bad picture number.

#include "screens/HiddenTestEnv.h"
#include "screens/KeyPointer.h"
#include "support/KeyPointerDriver.h"

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"
#include "app/RunEnd.h"
#include "flow/EventCodes.h"
#include "platform/Platform.h"
#include "scene/LkBehavior.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "screens/FoundObjectFlight.h"

#include <fstream>
#include <limits>
#include <set>

namespace {

// Story entries of the fixture: six objects paying 7 each, seventeen objects.
constexpr int kSixObjects = 0;
constexpr int kSeventeenObjects = 1;

TEST_F(HiddenTest, ListsWhatAPictureHasAndPlaysItToTheRecapAndTheMap) {
    StartOn(kSixObjects, 40);
    EXPECT_EQ(Screen().ListedCount(), 0) << "the search starts after a second";
    RunToSearch();
    ASSERT_EQ(Screen().ListedCount(), 6) << "a picture with six candidates lists six";
    EXPECT_EQ(Named("panel")->GetPosition().y, HiddenScene::kPanelShownY);
    EXPECT_EQ(Screen().RewardPerObject(), 7);
    const int storyLevel = Anna().storyLevel;

    FindAll();
    EXPECT_EQ(Anna().money, 40 + 6 * 7);
    EXPECT_EQ(Anna().storyLevel, storyLevel + 1);
    EXPECT_EQ(Screen().GetStep(), HiddenScene::kComplete);
    EXPECT_FALSE(Screen().ClockRunning());

    // The banner, then the recap over the live screen, handed this screen's statistics.
    ASSERT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kHiddenRecap; }, 800), 0);
    EXPECT_NEAR(Screen().elapsedMs, 3500.0f + HiddenScene::kRecapMs, 1200.0f);
    EXPECT_EQ(App().dialogMode, kDialogOverLive);
    ASSERT_GT(RunUntil([&] { return App().Dialog(DialogNumber::kHiddenRecap)->GetStep() == 3; }, 600), 0);
    LkLevelElement* ok = App().dialogWorld->FindLevelElement("btnok");
    ASSERT_NE(ok, nullptr);
    ClickWorld(ok->GetWorldPosition().x, ok->GetWorldPosition().y);
    // Event 16, the fade to black, then the map.
    ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 600), 0);
    EXPECT_EQ(Screen().exitCode, ExitCode::kContinue);
}

// The keys alone: the arrows move the pointer onto each listed object, Enter clicks, the picture is won.
TEST_F(HiddenTest, ThePictureIsPlayedWithTheKeysPointerAlone) {
    StartOn(kSixObjects, 40);
    RunToSearch();
    ASSERT_EQ(Screen().ListedCount(), 6);
    KeyPointerDriver driver([&](int key, bool pressed, wchar_t c) { runner->Key(key, pressed, c); });
    const int startX = runner->Context().mouseX, startY = runner->Context().mouseY;
    for (int slot = 0; slot < Screen().ListedCount(); ++slot) {
        Vec2 at;
        ASSERT_TRUE(Screen().FreePointOn(slot, at));
        const int x = static_cast<int>(512.0f + at.x), y = static_cast<int>(384.0f - at.y);
        ASSERT_GT(RunUntil([&] { return driver.StepToward(x, y); }, 3000), 0) << "slot " << slot;
        runner->Step(1);
        Type(kKeyEnter, L'\r');
        runner->Step(2);
    }
    EXPECT_NE(runner->Context().mouseX * 10000 + runner->Context().mouseY, startX * 10000 + startY);
    EXPECT_EQ(Screen().GetStep(), HiddenScene::kComplete) << "every object found";
}

// Held, the pointer starts slowly and speeds up with the frame step, up to its top speed.
TEST_F(HiddenTest, TheKeysPointerAcceleratesWhileAnArrowIsHeld) {
    StartOn(kSixObjects, 40);
    RunToSearch();
    runner->MouseMove(100, 400);
    runner->Step(2);
    runner->Key(kKeyRight, true);
    runner->Step(1);
    std::vector<int> xs;
    for (int i = 0; i < 40; ++i) {
        runner->Step(1);
        xs.push_back(runner->Context().mouseX);
    }
    runner->Key(kKeyRight, false);
    const float frameMs = FrameMs();
    const int firstStep = xs[2] - xs[1], lateStep = xs[39] - xs[38];
    EXPECT_NEAR(firstStep, KeyPointer::kStartSpeed * frameMs / 1000.0f, 2.0f);
    EXPECT_GT(lateStep, firstStep) << "faster the longer it is held";
    EXPECT_LE(lateStep, KeyPointer::kTopSpeed * frameMs / 1000.0f + 1.0f);
    EXPECT_EQ(runner->Context().mouseY, 400) << "straight along";
}

TEST_F(HiddenTest, APurseAtItsLimitStaysThereThroughTheFinds) {
    StartOn(kSixObjects, std::numeric_limits<int32_t>::max());
    RunToSearch();
    FindAll();
    EXPECT_EQ(Anna().money, std::numeric_limits<int32_t>::max());
}

TEST_F(HiddenTest, DrawsFifteenDifferentObjectsIntoFiveColumnsOfThreeRows) {
    StartOn(kSeventeenObjects, 0);
    RunToSearch();
    ASSERT_EQ(Screen().ListedCount(), HiddenScene::kMaxObjects);
    std::set<int> elements;
    for (int slot = 0; slot < HiddenScene::kMaxObjects; ++slot) {
        const HiddenObject& object = Screen().Object(slot);
        elements.insert(object.elementId);
        LkLevelElement* element = ElementById(object.elementId);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->layer == 1 || element->layer == 3);
        LkLevelElement* text = ElementById(object.textId);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetParent(), Named("panel"));
        EXPECT_EQ(text->GetPosition().x, static_cast<float>(slot % 5) * 144.0f - 220.0f);
        EXPECT_EQ(text->GetPosition().y, -22.0f * static_cast<float>(slot / 5) - 7.0f);
        EXPECT_EQ(std::wstring(text->GetText()), std::wstring(GetText(element->GetName().c_str())));
        bool flies = false;
        for (const auto& behavior : element->GetBehaviors()) flies |= behavior->GetKind() == FoundObjectFlight::kKind;
        EXPECT_TRUE(flies) << slot;
    }
    EXPECT_EQ(elements.size(), 15u);
    // The decoration between the object planes is never listed.
    EXPECT_EQ(elements.count(Named("curtain")->GetId()), 0u);
}

TEST_F(HiddenTest, FindStrikesTheNameSendsTheObjectAwayAndAClickOnItThenIsWrong) {
    StartOn(kSixObjects, 40);
    RunToSearch();
    Vec2 at;
    ASSERT_TRUE(Screen().FreePointOn(0, at));
    ClickWorld(at.x, at.y);
    ASSERT_TRUE(Screen().Object(0).found);
    // Dimmed but readable: opaque and darker than the names still to find.
    const uint32_t found = ElementById(Screen().Object(0).textId)->color;
    EXPECT_EQ(found >> 24, 0xFFu);
    EXPECT_NE(found, ElementById(Screen().Object(1).textId)->color);
    EXPECT_EQ(Screen().Hint().target, 1);
    EXPECT_EQ(Screen().WrongClicksInRow(), 0);
    // Still there, flying: a click on it counts as wrong.
    ClickWorld(at.x, at.y);
    EXPECT_EQ(Screen().WrongClicksInRow(), 1);
    EXPECT_EQ(Anna().money, 47) << "paid once";
    runner->Step(static_cast<int>(3500.0f / FrameMs()));
    EXPECT_EQ(ElementById(Screen().Object(0).elementId), nullptr) << "gone once it has flown away";
}

TEST_F(HiddenTest, FourWrongClicksInARowCostMoneyAtMostFiveTimes) {
    struct Case {
        int money;
        std::vector<int> afterEachPenalty;
    };
    const Case cases[] = {
        {45, {35, 25, 15, 5, 0}},
        {3, {0, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StartOn(kSixObjects, c.money);
        RunToSearch();
        for (int penalty = 0; penalty < 5; ++penalty) {
            for (int k = 0; k < 3; ++k) ClickNothing();
            EXPECT_EQ(Screen().PenaltiesGiven(), penalty) << c.money;
            EXPECT_EQ(Screen().WrongClicksInRow(), 3);
            // Each of the three free wrong clicks shows its small sign; the fourth shows the loss.
            EXPECT_EQ(Screen().WrongClickSigns(), 3 * (penalty + 1));
            ClickNothing();
            EXPECT_EQ(Screen().WrongClickSigns(), 3 * (penalty + 1));
            EXPECT_EQ(Screen().PenaltiesGiven(), penalty + 1) << c.money;
            EXPECT_EQ(Screen().WrongClicksInRow(), 0);
            EXPECT_EQ(Anna().money, c.afterEachPenalty[penalty]) << c.money << " penalty " << penalty;
        }
        for (int k = 0; k < 8; ++k) ClickNothing();
        EXPECT_EQ(Screen().PenaltiesGiven(), 5) << "the fifth penalty is the last";
        EXPECT_EQ(Screen().WrongClickSigns(), 15 + 8) << "then every wrong click shows its sign";
        EXPECT_GE(Anna().money, 0);
        Stop();
    }
}

TEST_F(HiddenTest, AFindOrAMenuClickStartsTheCountAgainAndTheButtonsAreNeverWrong) {
    StartOn(kSixObjects, 40);
    RunToSearch();
    for (int k = 0; k < 3; ++k) ClickNothing();
    ASSERT_TRUE(ClickObject(0));
    EXPECT_EQ(Screen().WrongClicksInRow(), 0);
    for (int k = 0; k < 3; ++k) ClickNothing();
    for (int k = 0; k < 3; ++k) ClickAt(Named("hint"));
    EXPECT_EQ(Screen().WrongClicksInRow(), 3) << "hint clicks are not wrong";
    ClickAt(Named("btnmenu"));
    runner->Step(1);  // the button reports the release, the screen reads it in the next frame
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kPause);
    EXPECT_EQ(Screen().WrongClicksInRow(), 0);
    EXPECT_EQ(Screen().PenaltiesGiven(), 0);
    EXPECT_EQ(Anna().money, 47);
}

TEST_F(HiddenTest, HintChargesAfterAMinuteAndAgainAMinuteAfterEachUse) {
    StartOn(kSixObjects, 40);
    RunToSearch();
    // A click on the uncharged hint is simply ignored: it uses nothing up and does not delay the
    // charge checked below.
    ClickAt(Named("hint"));
    EXPECT_FALSE(Screen().Hint().charged);
    EXPECT_EQ(Screen().RecapStats().hintsUsed, 0) << "not before 60 s";
    // The fill rises as the minute runs out.
    const float fillBefore = Named("hintfill")->GetPosition().y;
    runner->Step(static_cast<int>(30000.0f / FrameMs()));
    EXPECT_LT(Named("hintfill")->GetPosition().y, -10.0f);
    EXPECT_GT(Named("hintfill")->GetPosition().y, fillBefore);
    ASSERT_GT(RunUntil([&] { return Screen().Hint().charged; }, static_cast<int>(31000.0f / FrameMs())), 0);
    // The charge counts from the moment clicks are accepted, not from the start of the screen or
    // of the search.
    EXPECT_NEAR(Screen().elapsedMs, HiddenScene::kClicksFromMs + 60000.0f, 2 * FrameMs());
    EXPECT_NE(ElementById(Screen().Hint().haloId), nullptr);

    ClickAt(Named("hint"));
    EXPECT_FALSE(Screen().Hint().charged);
    EXPECT_EQ(Screen().RecapStats().hintsUsed, 1);
    EXPECT_GT(Screen().Hint().effectMsLeft, 0.0f);
    EXPECT_EQ(Screen().WrongClicksInRow(), 0);
    // Taken after the click has been handled, a few frames after the hint was really used; the 200
    // ms allowed at the end cover that gap.
    const float usedAt = Screen().elapsedMs;
    ClickAt(Named("hint"));
    EXPECT_EQ(Screen().RecapStats().hintsUsed, 1) << "used up";
    ASSERT_GT(RunUntil([&] { return Screen().Hint().charged; }, static_cast<int>(61000.0f / FrameMs())), 0);
    EXPECT_NEAR(Screen().elapsedMs - usedAt, 60000.0f, 200.0f);
}

TEST_F(HiddenTest, PlayTimeLeavesOutThePauseAndTheTimeAwayFromTheWindow) {
    StartOn(kSixObjects, 40);
    RunToMs(HiddenScene::kSearchStartMs + 1.0f);
    const int64_t start = Seconds();
    RunToSearch();
    runner->Step(static_cast<int>(10000.0f / FrameMs()));
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
    runner->Step(static_cast<int>(30000.0f / FrameMs()));
    EXPECT_FALSE(Screen().ClockRunning());
    App().Dialog(DialogNumber::kPause)->Close(EventCode::kResume);
    runner->Step(static_cast<int>(5000.0f / FrameMs()));
    App().PostEvent(EventCode::kDeactivated);
    runner->Step(static_cast<int>(20000.0f / FrameMs()));
    App().PostEvent(EventCode::kActivated);
    FindAll();
    const int64_t total = Seconds() - start;
    EXPECT_NEAR(Screen().RecapStats().playSeconds, total - 50, 2);
}

TEST_F(HiddenTest, TheSearchTutorialOpensOnceAfterTheSearchHasStarted) {
    withTutorial = true;
    StartOn(kSixObjects, 40);
    ASSERT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kTutorial; }, 600), 0);
    EXPECT_NEAR(Screen().elapsedMs, HiddenScene::kSearchStartMs + 2300.0f, 2 * FrameMs());
    EXPECT_EQ(App().dialogMode, kDialogModal);
    EXPECT_NE(Anna().tutorialsShown & TutorialMask(TutorialBit::kHiddenObjects), 0);
}

TEST_F(HiddenTest, AnAchievementReachedIsShownInTheNoticeWhileTheSearchGoesOn) {
    StartOn(kSixObjects, 40);
    Anna().score = 10000;  // the first score rank
    ASSERT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kAchievement; }, 10), 0);
    EXPECT_EQ(App().dialogMode, kDialogNotice);
    EXPECT_NE(Anna().AchievementStep(0, 0), 0);
    RunToSearch();
    EXPECT_EQ(Screen().ListedCount(), 6) << "the screen runs on under the notice";
    ASSERT_TRUE(ClickObject(0));
    EXPECT_TRUE(Screen().Object(0).found);
}

TEST_F(HiddenTest, TheMenuOpensThePauseWhileAnAchievementNoticeShows) {
    StartOn(kSixObjects, 40);
    RunToSearch();
    Anna().score = 10000;  // the first score rank
    ASSERT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kAchievement; }, 10), 0);
    ClickAt(Named("btnmenu"));
    runner->Step(1);  // the button reports the release, the screen reads it in the next frame
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kPause) << "the notice gives way";
    EXPECT_EQ(App().dialogMode, kDialogModal);
}

// The bonuses are paid when the last object is found: the recap shows them without paying again, and
// a player who leaves during "All found!" (the pause's way to the map, or closing the window) keeps
// them, on the disk too.
TEST_F(HiddenTest, AFinishedSearchPaysAsTheStoryMovesOnAndTheRecapShowsIt) {
    enum Way { kThroughTheRecap, kPauseToTheMap, kWindowClosed };
    for (const Way way : {kThroughTheRecap, kPauseToTheMap, kWindowClosed}) {
        SCOPED_TRACE(way);
        TearDown();
        SetUp();
        StartOn(kSixObjects, 40);
        Anna().score = 5000;
        RunToSearch();
        FindAll();
        ASSERT_EQ(Screen().GetStep(), HiddenScene::kComplete);
        const LevelPay* pay = Screen().RecapPay();
        ASSERT_NE(pay, nullptr) << "paid with the last find";
        EXPECT_EQ(pay->hintBonus, 500);
        EXPECT_EQ(pay->timeBonus, (180 - Screen().RecapStats().playSeconds) * 10);
        EXPECT_GT(pay->timeBonus, 1000);
        EXPECT_EQ(pay->scoreBefore, 5000);
        const int32_t paid = 5000 + pay->timeBonus + pay->hintBonus;
        EXPECT_EQ(Anna().score, paid);
        if (way != kThroughTheRecap) {
            runner->Step(static_cast<int>(1000.0f / FrameMs()));
            if (way == kPauseToTheMap) {
                Type(kKeyEscape, 0);
                ASSERT_EQ(App().OpenDialog(), DialogNumber::kPause);
                App().Dialog(DialogNumber::kPause)->Close(EventCode::kToMap);
                ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 400), 0);
                EXPECT_EQ(Anna().score, paid);
            }
            Stop();  // the game ends as with a closed window, saving last
            ProfileStore saved;
            ASSERT_TRUE(saved.LoadFrom(platform::UserFilePath("savegame.sav")));
            EXPECT_EQ(saved.players[0].score, paid);
            EXPECT_EQ(saved.players[0].storyLevel, 1);
            continue;
        }
        ASSERT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kHiddenRecap; }, 800), 0);
        ASSERT_GT(RunUntil([&] { return App().Dialog(DialogNumber::kHiddenRecap)->GetStep() == 3; }, 600), 0);
        bool levelScore = false, storyScore = false;
        for (const auto& entry : *App().dialogWorld->GetCurrentLevel()) {
            const auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->textAlign != 2 || !element->GetText()) continue;
            levelScore |= std::wstring(element->GetText()) == std::to_wstring(paid - 5000);
            storyScore |= std::wstring(element->GetText()) == std::to_wstring(paid);
        }
        EXPECT_TRUE(levelScore && storyScore) << "the level's score and the story's score after it";
        EXPECT_EQ(Anna().score, paid) << "paid once";
        Stop();
    }
}

TEST_F(HiddenTest, ABadPictureNumberStillReachingTheScreenIsReportedAndEndsTheGame) {
    // The story is checked at start-up; a picture number set from elsewhere is still refused here.
    Start([&](ProfileStore& profiles) { profiles.SelectPlayer(0, "Anna"); });
    App().story.Clear();
    std::ofstream(folder().File("bad-story.xml"))
        << "<story><level><leveltype>hidden1</leveltype><layout>3</layout></level></story>";
    ASSERT_TRUE(App().story.LoadStory(folder().File("bad-story.xml").c_str()));
    App().SetScene(kScreen);
    EXPECT_TRUE(messages.Contains("Bad Level number for Hidden2 : 3"));
    EXPECT_TRUE(messages.Contains("Scene not loaded !"));
    EXPECT_TRUE(Screen().finished);
    EXPECT_TRUE(gQuit);
}

TEST_F(HiddenTest, MenuOpensThePauseAndItsAnswersLeaveTheLevel) {
    struct Case {
        EventCode event;
        ExitCode exitCode;
    };
    for (const Case& c : {Case{EventCode::kQuit, ExitCode::kQuit}, Case{EventCode::kToMap, ExitCode::kToMap}}) {
        TearDown();
        SetUp();
        StartOn(kSixObjects, 40);
        RunToSearch();
        ClickAt(Named("btnmenu"));
        runner->Step(1);  // the button reports the release, the screen reads it in the next frame
        ASSERT_EQ(App().OpenDialog(), DialogNumber::kPause);
        ASSERT_EQ(App().dialogMode, kDialogModal);
        App().Dialog(DialogNumber::kPause)->Close(c.event);
        ASSERT_GT(RunUntil([&] { return Screen().finished; }, 200), 0);
        EXPECT_EQ(Screen().exitCode, c.exitCode);
        Stop();
    }
}

}  // namespace
