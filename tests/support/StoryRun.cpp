// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "support/StoryRun.h"

#include "app/CommandLine.h"
#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "app/RunEnd.h"
#include "board/LkLayout.h"
#include "board/rules/BoardCodes.h"
#include "board/rules/LayoutRecord.h"
#include "game/LkStory.h"
#include "game/ProfileStore.h"
#include "platform/Platform.h"
#include "screens/HiddenScene.h"

#include <unistd.h>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// Runs the whole game inside a test, either headless or in a window on a private X server, and
// gathers what went wrong. SetUp prepares folders, options and the display; StartGame builds the
// host and NewPlayer attaches a player to it. During play each screen change goes through
// CompareSave. A player's counts and problems are folded into the fixture's totals before it is
// replaced or the game stops, so they span several game starts. ExpectNothingMissing turns what
// was collected into test failures, and TearDown calls it when the test did not get that far.
const std::string kGameFolder = SERAVIN_BINARY_DIR "/game";

CommandLineOptions gSavedOptions;
constexpr uint32_t kBoardSeed = 5;

}  // namespace

// Skips the test when the data is missing, before anything global has changed; previousDirectory
// is then still empty, which tells TearDown that there is no directory or option to put back.
void StoryRun::SetUp() {
    if (!std::filesystem::exists(kGameFolder + "/data/data.pk"))
        GTEST_SKIP() << "the default data has not been generated";
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer)) previousDirectory = buffer;
    ASSERT_EQ(chdir(kGameFolder.c_str()), 0);
    // The options are global to the process, so the old ones are kept for TearDown and the game
    // starts from defaults rather than from what an earlier test left.
    gSavedOptions = gOptions;
    gOptions = CommandLineOptions{};
    user = std::make_unique<TempUserFolder>();
    messages = std::make_unique<MessageLog>();
    if (inWindow) {
        // One rasteriser thread: the software renderer's helper threads cost more CPU than they save
        // on the small window, and the test machine is shared.
        renderThreads.Set("LP_NUM_THREADS", "1");
        // The X server has to be up before CreateDisplay can connect to it, and TearDown takes
        // them down in the opposite order: game, context, then server.
        xvfb = std::make_unique<XvfbServer>(1280, 1024);
        ASSERT_TRUE(xvfb->Ok());
        windowContext = new PlatformContext();
        windowClock = std::make_unique<FixedFrameClock>();
        windowContext->clock = windowClock.get();
        windowContext->activeOverride = 1;
        ASSERT_TRUE(windowContext->CreateDisplay(false, 4));
        // A 25 Hz display, as on a slow machine: the game takes 40 ms steps, so the same play draws a
        // third of the frames of the display's own 75 Hz.
        windowContext->refreshRate = 25.0f;
    }
}

void StoryRun::TearDown() {
    // A run stopped by a failed assertion still tells what it saw until then.
    if (!reported && messages) ExpectNothingMissing();
    player.reset();
    StopGame();
    if (windowContext) {
        // The fixture owns the clock, so the context lets go of its pointer before it is deleted.
        windowContext->clock = nullptr;
        delete windowContext;
        windowContext = nullptr;
    }
    xvfb.reset();
    messages.reset();
    user.reset();
    if (!previousDirectory.empty()) {
        gOptions = gSavedOptions;
        EXPECT_EQ(chdir(previousDirectory.c_str()), 0);
    }
}

void StoryRun::StartGame() {
    if (inWindow) {
        gQuit = false;
        host = std::make_unique<GameHost>(windowContext);
        host->LoadProfiles();
        App().BeginRun();
    } else {
        runner = std::make_unique<HeadlessRunner>();
        ASSERT_TRUE(runner->Ok());
        host = std::make_unique<GameHost>(&runner->Context());
        host->LoadProfiles();
        runner->Begin(*host->app);
    }
    // The same boards on every run.
    if (App().Board()) App().Board()->Rules().Random().Seed(kBoardSeed);
    // The hidden-object screens' play clock follows the frame clock, as the frames do.
    FixedFrameClock* clock = inWindow ? windowClock.get() : &runner->Clock();
    // Scenes in the range that are not a HiddenScene give null from the cast and are passed over.
    // The callback keeps a raw clock pointer, which in a headless run belongs to the runner;
    // StopGame therefore deletes the host before the runner.
    for (SceneNumber n = SceneNumber::kHiddenFirst; n <= SceneNumber::kHiddenLast; n = SceneAfter(n, 1))
        if (auto* hidden = dynamic_cast<HiddenScene*>(App().Scene(n)))
            hidden->SetCalendar([clock] { return clock->now / FixedFrameClock::kFrequency; });
    // Sized only on the first start, so a second StartGame in the same test keeps the visits
    // already counted.
    if (visits.empty()) visits.assign(static_cast<size_t>(App().Story().Count()), 0);
}

// The player is folded first because it works on the application that is about to be deleted. The
// frame loop ends while the host still exists, and the host goes before the runner whose context
// it was given. A second call finds no host and returns.
void StoryRun::StopGame() {
    FoldPlayer();
    if (!host) return;
    if (inWindow) App().EndRun();
    else if (runner) runner->End();
    host.reset();
    runner.reset();
}

void StoryRun::NewPlayer(const StoryPlayer::Settings& settings) {
    FoldPlayer();
    GameApp& app = App();
    // The pass function advances the game by one frame and returns whether it may go on. In the
    // window that is asked both before and after the pass, since the pass itself can end the run;
    // headless, the runner's Step answers it.
    auto pass = inWindow ? std::function<bool()>([&app] {
        if (!app.PassAllowed()) return false;
        app.RunPass();
        return app.PassAllowed();
    })
                         : std::function<bool()>([this] { return runner->Step(1); });
    player = std::make_unique<StoryPlayer>(app, std::move(pass), settings);
    player->onScreenChange = [this](int from, int to) {
        std::printf("[story] screen %d left for %d after %lld frames, story level %d\n", from, to,
            static_cast<long long>(player->LastVisitFrames()), Anna() ? Anna()->storyLevel : -1);
        // Flushed at once, so the line is out even if the process dies on the next screen.
        std::fflush(stdout);
        CompareSave(from, to);
        if (onScreen) onScreen(from, to);
    };
}

// Adds the current player's counts and problems to the totals, then deletes it. Because of the
// deletion, repeated calls from StopGame, NewPlayer and ExpectNothingMissing count each player
// once. A player's failure is reported here, at the moment it is folded.
void StoryRun::FoldPlayer() {
    if (!player) return;
    for (size_t level = 0; level < visits.size(); ++level) visits[level] += player->Visits(static_cast<int>(level));
    purchases += player->Purchases();
    skips += player->Skips();
    replays += player->Replays();
    levelsPlayed += player->LevelsPlayed();
    frames += player->Frames();
    problems.insert(problems.end(), player->Problems().begin(), player->Problems().end());
    if (!player->Failure().empty()) ADD_FAILURE() << player->Failure();
    player.reset();
}

// Walks the story in order and collects swap levels that are not marked afterStory and whose
// layout has a mode other than normal. With challenges at levels 4, 9 and 15 it skips 4 and 15;
// with only one, front and back name the same level; with none, the settings stay at their
// defaults. It needs a started game, as it reads the story and layouts from the application.
StoryPlayer::Settings StoryRun::SkippingTwoChallenges() {
    StoryPlayer::Settings settings;
    std::vector<int> challenges;
    for (int level = 0; level < App().Story().Count(); ++level) {
        const LkStory* entry = App().Story().Entry(level);
        if (entry->afterStory || App().SceneForLevel(level) < SceneNumber::kSwapFirst ||
            App().SceneForLevel(level) > SceneNumber::kSwapLast)
            continue;
        const LayoutRecord* layout = App().Layouts().Record(entry->layout);
        if (layout && layout->Mode() != GameMode::kNormal) challenges.push_back(level);
    }
    if (!challenges.empty()) {
        settings.skipLevels.insert(challenges.front());
        settings.skipLevels.insert(challenges.back());
    }
    return settings;
}

// Arrays are compared as raw bytes over their full size, so entries of deferred beyond
// deferredCount must match too.
void StoryRun::ExpectSameProgress(const PlayerRecord& now, const PlayerRecord& before) {
    EXPECT_STREQ(now.name, before.name);
    EXPECT_EQ(now.storyLevel, before.storyLevel);
    EXPECT_EQ(now.money, before.money);
    EXPECT_EQ(now.moneySpent, before.moneySpent);
    EXPECT_EQ(now.score, before.score);
    EXPECT_EQ(std::memcmp(now.bought, before.bought, sizeof now.bought), 0) << "the purchases";
    EXPECT_EQ(now.shopPage, before.shopPage);
    EXPECT_EQ(std::memcmp(now.achievements, before.achievements, sizeof now.achievements), 0) << "the achievements";
    EXPECT_EQ(now.deferredCount, before.deferredCount);
    EXPECT_EQ(std::memcmp(now.deferred, before.deferred, sizeof now.deferred), 0) << "the skipped levels";
}

// The file is written when a screen finishes, before the next one is entered; entering the map may
// then give the money of the first purchase and the map's first frame may unlock an achievement, and
// the ending is entered after the new game has begun.
void StoryRun::CompareSave(int from, int to) {
    if (from == SlotOf(SceneNumber::kEnding) || to == SlotOf(SceneNumber::kEnding) || from < 0) return;
    ProfileStore saved;
    if (!saved.LoadFrom(platform::DataFilePath("savegame.sav"))) {
        saveMismatches.push_back("no save file after screen " + std::to_string(from));
        return;
    }
    const PlayerRecord* memory = host->profiles.CurrentRecord();
    const PlayerRecord* file = saved.CurrentRecord();
    if (!memory || !file || saved.currentPlayer != host->profiles.currentPlayer) {
        saveMismatches.push_back("another player in the save file after screen " + std::to_string(from));
        return;
    }
    // Works on a copy, so the allowances for the map do not touch the live record. On the way to
    // the map the achievements are taken from the file, which leaves them unchecked there. Money
    // is taken from it only when both money and level have exactly the first purchase's values;
    // any other difference in money still counts.
    PlayerRecord expected = *memory;
    if (to == SlotOf(SceneNumber::kMap)) {
        std::memcpy(expected.achievements, file->achievements, sizeof expected.achievements);
        if (memory->money == MapScene::kFirstPurchaseMoney && memory->storyLevel == MapScene::kFirstPurchaseLevel)
            expected.money = file->money;
    }
    ++savesCompared;
    if (std::memcmp(&expected, file, sizeof expected) != 0) {
        std::string fields;
        const auto* a = reinterpret_cast<const unsigned char*>(&expected);
        const auto* b = reinterpret_cast<const unsigned char*>(file);
        // Lists byte offsets within PlayerRecord, which can be matched against its layout to find
        // the field that differs.
        for (size_t i = 0; i < sizeof expected; ++i)
            if (a[i] != b[i]) fields += " " + std::to_string(i);
        saveMismatches.push_back(
            "screen " + std::to_string(from) + " to " + std::to_string(to) + ": the save differs at bytes" + fields);
    }
}

// Marks the run as reported before anything else, so TearDown does not report the same problems
// again. The player is folded next because its problems only reach the list that way.
void StoryRun::ExpectNothingMissing() {
    reported = true;
    FoldPlayer();
    for (const auto& m : messages->Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
    for (const auto& p : problems) ADD_FAILURE() << p;
    for (const auto& s : saveMismatches) ADD_FAILURE() << s;
    // A run that never compared a save would have no mismatches either, so at least one comparison
    // is required.
    EXPECT_GT(savesCompared, 0);
}

// Reads the live application, so it has to be called before StopGame. The player's failure appears
// only while that player has not been folded.
std::string StoryRun::Why() {
    std::string why = "screen " + std::to_string(SlotOf(App().currentScene));
    if (const PlayerRecord* anna = Anna()) why += ", story level " + std::to_string(anna->storyLevel);
    if (App().dialogMode != 0) why += ", dialog " + std::to_string(App().dialogIndex);
    if (player && !player->Failure().empty()) why += ": " + player->Failure();
    for (const auto& m : messages->Messages()) why += "; message: " + m.text;
    return why;
}
