// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The whole story on the default data, played by a player from the first screen: a new player named,
// the intro skipped, every level of the story played (the board's auto-player on the match-3 levels,
// clicks inside the objects on the hidden-object ones), the shop bought from as the money allows,
// two challenges skipped and replayed after the story, the ending, and the map again with a new game
// and the money kept. Halfway the player quits through the pause menu, and a new game application on
// the same user folder resumes at the same level. After every screen the save file is read back and
// compared with the player in memory.

#include "game/ProfileStore.h"
#include "storydriver/LayoutPicker.h"
#include "support/StoryRun.h"

#include "PuzzleSolver.h"

namespace {

class WholeStoryTest : public StoryRun {
protected:
    // The story with its puzzles solved by the level tuning tool's search, played move by move.
    StoryPlayer::Settings StorySettings() {
        StoryPlayer::Settings settings = SkippingTwoChallenges();
        settings.solvePuzzle = [](const LayoutRecord& record, int layout, uint32_t seed, float frameMs,
                                   const bool(*pressable)[BoardGeometry::kRows]) {
            PuzzleLimits limits;
            limits.frameMs = frameMs;
            limits.pressable = pressable;
            return SolvePuzzle(record, layout, seed, limits).moves;
        };
        return settings;
    }
};

// The puzzles are played from the search's proof, found for the cells the screen's controls leave free.
TEST_F(WholeStoryTest, ANewPlayerPlaysTheStoryToTheEndingAndANewGameWithTheMoneyKept) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    const int levels = App().Story().Count() - 1;  // the after-story entry closes the table
    ASSERT_GE(levels, 3) << "a story to play";
    const StoryPlayer::Settings settings = StorySettings();
    NewPlayer(settings);

    // First half: from the splashes to the middle of the story.
    const int middle = levels / 2;
    ASSERT_TRUE(player->RunUntil([&] { return Anna() && Anna()->storyLevel >= middle && OnMapShop(); }, kMaxFrames))
        << Why();
    EXPECT_STREQ(Anna()->name, "Anna");
    EXPECT_GE(player->Purchases(), 1) << "the first item at least";

    // Quit from the pause menu of the next level: the game ends and saves.
    player->QuitAtNextLevel();
    player->RunUntil([&] { return !App().PassAllowed(); }, kMaxFrames);
    ASSERT_FALSE(App().PassAllowed()) << "the pause menu's quit ends the game; " << Why();
    const SceneNumber quitScreen = App().currentScene;
    const PlayerRecord atQuit = *Anna();
    StopGame();

    // A new run on the same user folder: the same player and progress, and the map's play leads to
    // the level that was left.
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NE(Anna(), nullptr);
    ExpectSameProgress(*Anna(), atQuit);
    NewPlayer(settings);
    ASSERT_TRUE(player->RunUntil([&] { return IsLevelScreen(App().currentScene); }, kMaxFrames)) << Why();
    EXPECT_EQ(App().currentScene, quitScreen);
    ExpectSameProgress(*Anna(), atQuit);

    // Second half: to the ending, and back on the map with a new game.
    int32_t moneyBeforeEnding = -1, spentBeforeEnding = -1;
    onScreen = [&](int, int to) {
        if (to == SlotOf(SceneNumber::kEnding)) {
            moneyBeforeEnding = Anna()->money;
            spentBeforeEnding = Anna()->moneySpent;
        }
    };
    ASSERT_TRUE(player->RunUntil([&] { return App().currentScene == SceneNumber::kEnding; }, kMaxFrames)) << Why();
    EXPECT_EQ(Anna()->deferredCount, 0) << "every skipped challenge was replayed";
    EXPECT_EQ(Anna()->gamesCompleted, 1);
    ASSERT_TRUE(player->RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, kMaxFrames)) << Why();
    EXPECT_EQ(Anna()->storyLevel, 0);
    EXPECT_EQ(Anna()->score, 0);
    EXPECT_EQ(Anna()->moneySpent, spentBeforeEnding);
    EXPECT_EQ(Anna()->money, moneyBeforeEnding) << "the money is kept (topped up before the ending)";
    EXPECT_GE(Anna()->money + Anna()->moneySpent, 55000);
    ASSERT_TRUE(player->RunUntil([&] { return Map().GetStep() == MapScene::kStepWelcomeButtons; }, kMaxFrames))
        << Why();

    StopGame();
    for (int level = 0; level < levels; ++level) EXPECT_GE(visits[level], 1) << "story level " << level;
    EXPECT_EQ(skips, static_cast<int>(settings.skipLevels.size()));
    std::printf("[story] %d levels in %lld frames: %d purchases, %d skipped and replayed, %d lost and replayed\n",
        levels, static_cast<long long>(frames), purchases, skips, replays);
    ExpectNothingMissing();
}

// The end of the story for a player who reached its last level with one challenge skipped (the
// quickest board, standing in for it): quit from that level's pause menu, resumed by a new game
// application, the last level played, the skipped one replayed after the story, the ending, and the
// map with a new game and the money kept.
TEST_F(WholeStoryTest, APlayerQuitsAtTheLastLevelResumesAndReplaysTheSkippedOneToTheEnding) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    const int last = App().Story().Count() - 2;
    ASSERT_GE(last, 0);
    const int skipped = PickLayout(App().Layouts(), GameMode::kNormal, LayoutPick::Quickest);
    ASSERT_GE(skipped, 0);
    ProfileStore& profiles = host->profiles;
    profiles.SelectPlayer(0, "Anna");
    PlayerRecord& anna = *Anna();
    anna.storyLevel = last;
    anna.money = 700;
    anna.moneySpent = 300;
    anna.bought[0] = anna.bought[1] = 1;
    anna.score = 12345;
    anna.timedMode = 0;
    anna.deferred[0] = skipped;
    anna.deferredCount = 1;
    anna.SetAchievementStep(0, 0);
    NewPlayer(StoryPlayer::Settings{});

    player->QuitAtNextLevel();
    player->RunUntil([&] { return !App().PassAllowed(); }, kMaxFrames);
    ASSERT_FALSE(App().PassAllowed()) << "the pause menu's quit ends the game; " << Why();
    const SceneNumber quitScreen = App().currentScene;
    EXPECT_EQ(quitScreen, App().SceneForLevel(last));
    const PlayerRecord atQuit = *Anna();
    EXPECT_EQ(atQuit.storyLevel, last);
    StopGame();

    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NE(Anna(), nullptr);
    ExpectSameProgress(*Anna(), atQuit);
    NewPlayer(StoryPlayer::Settings{});
    ASSERT_TRUE(player->RunUntil([&] { return IsLevelScreen(App().currentScene); }, kMaxFrames)) << Why();
    EXPECT_EQ(App().currentScene, quitScreen);
    ExpectSameProgress(*Anna(), atQuit);

    int32_t moneyBeforeEnding = -1;
    onScreen = [&](int, int to) {
        if (to == SlotOf(SceneNumber::kEnding)) moneyBeforeEnding = Anna()->money;
    };
    ASSERT_TRUE(player->RunUntil([&] { return App().currentScene == SceneNumber::kEnding; }, kMaxFrames)) << Why();
    EXPECT_EQ(Anna()->deferredCount, 0);
    EXPECT_EQ(Anna()->gamesCompleted, 1);
    ASSERT_TRUE(player->RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, kMaxFrames)) << Why();
    EXPECT_EQ(Anna()->storyLevel, 0);
    EXPECT_EQ(Anna()->score, 0);
    EXPECT_EQ(Anna()->money, moneyBeforeEnding);
    EXPECT_EQ(Anna()->money + Anna()->moneySpent, 55000) << "topped up before the ending, and kept";
    EXPECT_EQ(Anna()->bought[0], 1);
    EXPECT_NE(Anna()->AchievementStep(0, 0), 0);
    ASSERT_TRUE(player->RunUntil([&] { return Map().GetStep() == MapScene::kStepWelcomeButtons; }, kMaxFrames))
        << Why();
    StopGame();
    EXPECT_GE(visits[last], 2) << "the last level, quit and resumed";
    EXPECT_GE(visits[last + 1], 1) << "the skipped challenge, after the story";
    ExpectNothingMissing();
}

}  // namespace
