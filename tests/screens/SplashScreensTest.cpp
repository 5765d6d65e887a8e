// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The start-up chain of splash screens run frame by frame: which distributor splashes appear for which
// pictures, how long each one lasts, and where the title splash leads.

#include "app/PackArchive.h"
#include "app/RunEnd.h"
#include "flow/GameScene.h"
#include "shell/ShellTestEnv.h"

#include <map>

namespace {

struct Visit {
    SceneNumber scene;
    float shownMs;  // the screen's timeline when it finished
};

class SplashScreensTest : public ShellTest {
protected:
    // Runs the game until it ends, recording the screens in the order they became current.
    std::vector<Visit> RunChain(int maxFrames = 3000) {
        std::vector<Visit> visits{{App().currentScene, 0.0f}};
        for (int frame = 0; frame < maxFrames; ++frame) {
            GameScene* scene = App().Scene(visits.back().scene);
            if (scene && scene->finished && visits.back().shownMs == 0.0f) visits.back().shownMs = scene->elapsedMs;
            const bool goesOn = runner->Step(1);
            if (App().currentScene != visits.back().scene) visits.push_back({App().currentScene, 0.0f});
            if (!goesOn) break;
        }
        return visits;
    }
    // A stand-in for the intro that ends the game as soon as it runs, so a chain ends there.
    ProbeScreen* EndAtTheIntro() {
        auto* intro = App().MakeScene<ProbeScreen>(SceneNumber::kIntro);
        intro->onUpdate = [intro] {
            intro->exitCode = ExitCode::kQuit;
            intro->finished = true;
        };
        return intro;
    }
    static std::vector<int> Scenes(const std::vector<Visit>& visits) {
        std::vector<int> scenes;
        for (const Visit& v : visits) scenes.push_back(SlotOf(v.scene));
        return scenes;
    }
};

TEST_F(SplashScreensTest, DistributorPicturesDecideTheChainThatEndsOnTheTitle) {
    struct Case {
        std::initializer_list<int> pictures;
        std::vector<int> chain;
    };
    const Case cases[] = {
        {{}, {13, 1, 2}}, {{2}, {13, 14, 1, 2}}, {{2, 3, 4}, {13, 14, 15, 16, 1, 2}},
        {{3, 4}, {13, 1, 2}},  // the chain stops at the first missing picture
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PrepareFolder(c.pictures);
        Start();
        ProbeScreen* intro = EndAtTheIntro();
        std::vector<Visit> visits = RunChain();
        EXPECT_EQ(Scenes(visits), c.chain);
        EXPECT_EQ(intro->loads, 1);
        EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().size();
        EXPECT_TRUE(gQuit);
        Stop();
    }
}

TEST_F(SplashScreensTest, DistributorShowsThreeSecondsAndTitleFiveThenEachFadesOut) {
    PrepareFolder({2});
    Start();
    EndAtTheIntro();
    const float fadeMs = 255.0f / 300.0f * 1000.0f;
    std::vector<Visit> visits = RunChain();
    ASSERT_EQ(Scenes(visits), (std::vector<int>{13, 14, 1, 2}));
    const float frame = FrameMs();
    EXPECT_NEAR(visits[0].shownMs, 3000.0f + fadeMs, 2 * frame);
    EXPECT_NEAR(visits[1].shownMs, 3000.0f + fadeMs, 2 * frame);
    EXPECT_NEAR(visits[2].shownMs, 5000.0f + fadeMs, 2 * frame);
}

TEST_F(SplashScreensTest, FadesInFromBlackOnBlackAndTheTitleOnWhite) {
    PrepareFolder();
    Start();
    EXPECT_EQ(App().clearColor, 0xFF000000u);
    runner->Step(1);
    EXPECT_GT(App().overlayAlpha, 250.0f) << "the first frame is nearly black";
    RunUntil([&] { return App().overlayAlpha == 0.0f; }, 100);
    EXPECT_LT(App().Scene(SceneNumber::kDistributorFirst)->elapsedMs, 1000.0f)
        << "fully faded in within the first second";
    ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kTitleSplash; }, 400), 0);
    EXPECT_EQ(App().clearColor, 0xFFFFFFFFu);
    EXPECT_EQ(App().screenWorld->FindLevelElement("logo")->GetPosition().y, 50.0f);
    // Half-way through the fade-out the overlay is half black.
    RunUntil([&] { return App().Scene(SceneNumber::kTitleSplash)->elapsedMs > 5000.0f + 425.0f; }, 1000);
    EXPECT_NEAR(App().overlayAlpha, 127.0f, 8.0f);
    RunUntil([&] { return App().Scene(SceneNumber::kTitleSplash)->finished; }, 200);
    EXPECT_EQ(App().clearColor, 0xFF000000u);
}

TEST_F(SplashScreensTest, TitleLeadsToTheIntroWithoutANameAndToTheMapWithOne) {
    struct Case {
        const char* name;
        bool toIntro;
    } cases[] = {{"", true}, {"Anna", false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PrepareFolder();
        Start([&](ProfileStore& profiles) { profiles.SelectPlayer(0, c.name); });
        ProbeScreen* intro = EndAtTheIntro();
        App().SetScene(SceneNumber::kTitleSplash);
        ASSERT_GT(RunUntil([&] { return gQuit; }, 1000), 0) << c.name;
        EXPECT_EQ(intro->loads, c.toIntro ? 1 : 0) << c.name;
        // There is no map.xml here: the loader says so too, and the game ends.
        EXPECT_EQ(messages.Contains("Scene not loaded !"), !c.toIntro) << c.name;
        EXPECT_EQ(messages.Messages().size(), c.toIntro ? 0u : 2u) << c.name;
        // The switch saved the game first.
        EXPECT_TRUE(std::filesystem::exists(user.DataFile("savegame.sav")));
        Stop();
    }
}

TEST_F(SplashScreensTest, ThePauseMenuOnADistributorSplashQuitsGoesOnToTheTitleOrOpensTheOptions) {
    PrepareFolder({2, 3});
    Start();
    runner->Step(10);
    ASSERT_EQ(App().currentScene, SceneNumber::kDistributorFirst);
    GameScene* splash = App().Scene(SceneNumber::kDistributorFirst);
    splash->OnEvent(EventCode::kOpenOptions);
    EXPECT_EQ(App().dialogIndex, 1) << "the options";
    EXPECT_EQ(App().dialogMode, 1);
    App().dialogMode = 0;
    App().dialogIndex = -1;

    splash->OnEvent(EventCode::kToMap);
    ASSERT_TRUE(splash->finished);
    runner->Step(1);
    EXPECT_EQ(App().currentScene, SceneNumber::kTitleSplash) << "the main menu skips the other distributors";

    TearDown();
    SetUp();
    PrepareFolder();
    Start();
    runner->Step(10);
    App().Scene(SceneNumber::kDistributorFirst)->OnEvent(EventCode::kQuit);
    EXPECT_EQ(App().Scene(SceneNumber::kDistributorFirst)->exitCode, ExitCode::kQuit);
    runner->Step(1);
    EXPECT_TRUE(gQuit);
}

class DefaultDataSplashTest : public SplashScreensTest {
protected:
    DefaultDataSplashTest() { onDefaultData = true; }
};

TEST_F(DefaultDataSplashTest, RunsItsDistributorChainAndTheTitleIntoTheIntro) {
    Start();
    std::vector<int> chain{13};
    for (int n = 2; n <= 4 && FileExists("data/splashdistri" + std::to_string(n) + ".jpg"); ++n)
        chain.push_back(12 + n);
    chain.push_back(1);
    chain.push_back(2);
    // Each splash lasts under 6 s with its fades; the intro then plays on.
    EXPECT_EQ(Scenes(RunChain(static_cast<int>(chain.size()) * 400)), chain);
    EXPECT_EQ(App().currentScene, SceneNumber::kIntro);
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
}

}  // namespace
