// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The real game on the build's default data, started from its first screen with a fresh per-user
// folder and played by a StoryPlayer: headless (null driver, fixed clock) or in the real window of a
// private X server. A run may be stopped and a new game application started on the same folder.
// Every screen change reads the save file back and compares it with the player in memory; message
// boxes are recorded, and the missing texts and pictures the player saw are collected.

#include "game/PlayerRecord.h"
#include "loop/HeadlessRunner.h"
#include "screens/MapScene.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "storydriver/StoryPlayer.h"
#include "support/MessageLog.h"
#include "support/ScopedEnv.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PlatformContext;

class StoryRun : public ::testing::Test {
protected:
    static constexpr int64_t kMaxFrames = 20000000;  // a bound far above any run, for RunUntil

    void SetUp() override;
    void TearDown() override;

    // A new game application on the user folder, at its first screen; the save game is loaded first.
    void StartGame();
    // Ends the frame loop and deletes the application and its host (which saves once more).
    void StopGame();
    // A new player for the running game; the counts of the one before are kept in the totals.
    void NewPlayer(const StoryPlayer::Settings& settings);

    GameApp& App() { return *static_cast<GameApp*>(host->app.get()); }
    MapScene& Map() { return *static_cast<MapScene*>(App().Scene(SceneNumber::kMap)); }
    PlayerRecord* Anna() { return host ? host->profiles.CurrentRecord() : nullptr; }
    bool OnMapShop() { return App().currentScene == SceneNumber::kMap && Map().GetStep() == MapScene::kStepShop; }
    static bool IsLevelScreen(SceneNumber n) { return IsSwapScene(n) || IsHiddenScene(n); }

    // The first and the last challenge level of the story (one when there is one): skipped on their
    // first visit, replayed after the story.
    StoryPlayer::Settings SkippingTwoChallenges();
    // The player's progress is the same: level, money, score, purchases, achievements.
    static void ExpectSameProgress(const PlayerRecord& now, const PlayerRecord& before);
    // No message box, no missing text or picture, no failure of the player, every save read back.
    void ExpectNothingMissing();
    // Why a run stopped, for the failure message.
    std::string Why();
    // The headless runner driving the game (null in the window), for input of the test's own.
    HeadlessRunner* Runner() { return runner.get(); }

    bool inWindow = false;  // set before SetUp: the real window under Xvfb
    std::unique_ptr<StoryPlayer> player;
    std::unique_ptr<GameHost> host;
    std::function<void(int, int)> onScreen;  // screen changes, after the save check

    // Over every player of the test.
    std::vector<int> visits;
    int purchases = 0, skips = 0, replays = 0, levelsPlayed = 0;
    int64_t frames = 0;
    int savesCompared = 0;
    std::vector<std::string> problems;
    std::vector<std::string> saveMismatches;

    // Reads the save file back after a screen change and compares it with the player in memory.
    void CompareSave(int from, int to);

private:
    void FoldPlayer();

    std::string previousDirectory;
    std::unique_ptr<TempUserFolder> user;
    std::unique_ptr<MessageLog> messages;
    ScopedEnv renderThreads;
    std::unique_ptr<XvfbServer> xvfb;
    std::unique_ptr<HeadlessRunner> runner;
    PlatformContext* windowContext = nullptr;
    std::unique_ptr<FixedFrameClock> windowClock;
    bool reported = false;
};
