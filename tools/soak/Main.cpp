// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The soak: plays the story in a loop for a given time and watches the process's memory.
//
//   soak [--minutes N] [--warm-up N] [--every SECONDS] [--heap-limit KIB] [--window] [--game FOLDER]
//   soak --hold board|idleboard|swaps|map|picture|pause [--minutes N] [--window | --full-screen] [--real-clock]
//        [--game FOLDER]
//
// The game runs on its data folder (default: the build's game/ folder) with a player of its own in a
// temporary per-user folder, stepped frame by frame with a fixed clock, so it plays as fast as the
// machine allows. Headless on the engine's null driver by default; --window opens the real game window
// (OpenGL) on the display named by DISPLAY. Every minute (--every) it prints the time, the frames and
// levels played, the share of passes that drew a frame since the last line, the resident set (VmRSS) and the heap in use (mallinfo2), and their growth since the
// end of the warm-up (default 10 minutes); at the end the growth per hour over the samples after the
// warm-up. Message boxes are written to stderr and counted. The board's own guard reports a board that
// was neither stable nor changing for 10 s of game time (its picture goes to stderr). Exit status 0 when
// the game never got stuck, no board got stuck, no message was raised and the heap grew by less than
// --heap-limit KiB an hour (default 1024).
//
// --hold puts the game on one screen in play and keeps it there for --minutes, with memory samples as
// above: a busy board played by the auto-player, the map waiting for "play", a hidden-object picture
// being searched, or the pause menu over the map. With --real-clock the frame loop keeps the display's
// period as the game does (the measuring script runs it so in the real window, with the frame log).

#include "MemoryWatch.h"
#include "storydriver/ScreenStage.h"
#include "storydriver/StoryDriver.h"

#include "app/CommandLine.h"
#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "board/LkLayout.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "loop/HeadlessRunner.h"
#include "platform/Platform.h"
#include "screens/HiddenScene.h"
#include "screens/SwapScene.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct SoakOptions {
    double minutes = 60.0;
    double warmUpMinutes = 10.0;
    double everySeconds = 60.0;
    double heapLimitKiBPerHour = 1024.0;
    bool window = false;
    bool fullScreen = false;  // the window covers the screen
    bool realClock = false;
    bool hold = false;
    StageScreen held = StageScreen::Map;
    std::string gameFolder = SERAVIN_SOAK_GAME_FOLDER;
};

constexpr int kOpenGl = 4;  // the engine's driver number the game's window uses

int gMessages = 0;
FixedFrameClock* gClock = nullptr;

void CountMessage(const platform::MessageRecord& message, void*) {
    ++gMessages;
    std::fprintf(stderr, "message (%s): %s\n", message.caption.c_str(), message.text.c_str());
}

int64_t FixedCalendar() { return gClock ? gClock->now / FixedFrameClock::kFrequency : 0; }

bool ReadOptions(int argc, char** argv, SoakOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--window") options.window = true;
        else if (arg == "--full-screen") options.window = options.fullScreen = true;
        else if (arg == "--real-clock") options.realClock = true;
        else if (arg == "--hold" && hasValue && ScreenStage::Parse(argv[i + 1], options.held))
            options.hold = (++i, true);
        else if (arg == "--minutes" && hasValue) options.minutes = std::atof(argv[++i]);
        else if (arg == "--warm-up" && hasValue) options.warmUpMinutes = std::atof(argv[++i]);
        else if (arg == "--every" && hasValue) options.everySeconds = std::atof(argv[++i]);
        else if (arg == "--heap-limit" && hasValue) options.heapLimitKiBPerHour = std::atof(argv[++i]);
        else if (arg == "--game" && hasValue) options.gameFolder = argv[++i];
        else {
            std::fprintf(stderr,
                "usage: soak [--minutes N] [--warm-up N] [--every SECONDS] [--heap-limit KIB_PER_HOUR] "
                "[--window | --full-screen] [--game FOLDER] [--hold board|idleboard|swaps|map|picture|pause] "
                "[--real-clock]\n");
            return false;
        }
    }
    return options.minutes > 0.0 && options.everySeconds > 0.0;
}

// A per-user folder of the soak's own, removed at the end.
class ScratchUserFolder {
public:
    ScratchUserFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "seravin-soak-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            root = pattern;
            setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        }
    }
    ~ScratchUserFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    bool Ok() const { return !root.empty(); }

private:
    std::string root;
};

// Passes that drew and presented a frame since the last sample, in percent (a still screen draws none).
double DrawnShare(const GameApp& game) {
    static uint64_t drawnBefore = 0, skippedBefore = 0;
    const uint64_t drawn = game.framesDrawn - drawnBefore, skipped = game.framesSkipped - skippedBefore;
    drawnBefore = game.framesDrawn;
    skippedBefore = game.framesSkipped;
    return drawn + skipped ? 100.0 * static_cast<double>(drawn) / static_cast<double>(drawn + skipped) : 0.0;
}

void PrintSample(
    const MemorySample& now, const MemoryWatch& watch, const StoryDriver& driver, const GameApp& game, int64_t frames) {
    std::printf(
        "%6.1f min  frames %9lld  drawn %3.0f%%  levels %5lld  stories %3lld  moves %7lld  RSS %7.1f MiB  heap %7.1f "
        "MiB",
        now.minutes, static_cast<long long>(frames), DrawnShare(game), static_cast<long long>(driver.LevelsStarted()),
        static_cast<long long>(driver.StoriesEnded()), static_cast<long long>(driver.MovesMade()),
        static_cast<double>(now.rssKiB) / 1024.0, static_cast<double>(now.heapKiB) / 1024.0);
    if (watch.HasBaseline())
        std::printf("  since warm-up: RSS %+lld KiB, heap %+lld KiB",
            static_cast<long long>(now.rssKiB - watch.Baseline().rssKiB),
            static_cast<long long>(now.heapKiB - watch.Baseline().heapKiB));
    else std::printf("  (warming up)");
    std::printf("  [%s]\n", driver.Where().c_str());
    std::fflush(stdout);
}

// Boards the board's guard found stuck since the game started.
int64_t StuckBoards(GameApp& game) { return game.Board() ? game.Board()->Rules().StuckBoards() : 0; }

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    if (!ReadOptions(argc, argv, options)) return 2;
    if (chdir(options.gameFolder.c_str()) != 0) {
        std::fprintf(stderr, "soak: no game folder %s\n", options.gameFolder.c_str());
        return 2;
    }
    ScratchUserFolder user;
    if (!user.Ok()) {
        std::fprintf(stderr, "soak: no temporary folder for the player\n");
        return 2;
    }
    platform::SetMessageRecorder(&CountMessage, nullptr);
    gOptions = CommandLineOptions{};

    std::unique_ptr<PlatformContext> window;
    if (options.window) {
        window = std::make_unique<PlatformContext>();
        window->activeOverride = 1;  // a bare X server never gives the window the focus
        if (!window->CreateDisplay(options.fullScreen, kOpenGl)) {
            std::fprintf(stderr, "soak: no window (is DISPLAY set?)\n");
            return 2;
        }
    }
    auto runner = std::make_unique<HeadlessRunner>();
    if (!runner->Ok()) {
        std::fprintf(stderr, "soak: no display\n");
        return 2;
    }
    // The calendars follow the fixed clock; at the display's pace they are the real ones.
    if (!options.realClock) gClock = &runner->Clock();
    if (gClock) SwapScene::SetCalendarClock(&FixedCalendar);
    auto host = std::make_unique<GameHost>(&runner->Context());
    // A new player for the story, the stages' player for a screen held; no tutorial popup waits for a
    // reader the soak does not have.
    if (options.hold) {
        ScreenStage::PreparePlayer(host->profiles);
    } else {
        host->profiles.SelectPlayer(0, "Anna");
        host->profiles.players[0].showTutorials = 0;
    }
    if (options.realClock) runner->Context().clock = nullptr;  // the performance counter, as the game runs
    runner->Begin(*host->app);
    auto& game = *static_cast<GameApp*>(host->app.get());
    for (SceneNumber n = SceneNumber::kHiddenFirst; gClock && n <= SceneNumber::kHiddenLast; n = SceneAfter(n, 1))
        if (auto* picture = dynamic_cast<HiddenScene*>(game.Scene(n))) picture->SetCalendar(&FixedCalendar);

    std::printf("soak: %g minutes, %s, %s%s, warm-up %g minutes, a sample every %g s\n", options.minutes,
        options.hold ? "holding a screen" : "the story in a loop", options.window ? "in the game window" : "headless",
        options.realClock ? " at the display's pace" : "", options.warmUpMinutes, options.everySeconds);
    std::fflush(stdout);
    StoryDriver driver(game);
    ScreenStage stage(game, options.held);
    if (options.hold && !stage.Reach()) {
        std::printf("soak: the %s did not reach the state to hold [%s]\n", ScreenStage::Name(options.held),
            driver.Where().c_str());
        runner->End();
        return 1;
    }
    if (options.hold) {
        std::printf("soak: holding the %s [%s]\n", ScreenStage::Name(options.held), driver.Where().c_str());
        std::fflush(stdout);
    }
    MemoryWatch watch;
    const auto start = std::chrono::steady_clock::now();
    auto minutesNow = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60.0;
    };
    double nextSample = 0.0;
    int64_t frames = 0;
    int64_t stallsTold = 0;
    int64_t stuckBoardsTold = 0;
    bool running = true;
    while (running) {
        if (options.hold) stage.Input();
        else driver.BeforeFrame();
        running = runner->Step(1);
        ++frames;
        if (driver.Stalls() > stallsTold) {
            stallsTold = driver.Stalls();
            std::printf("stuck for %d frames: %s\n", StoryDriver::kStuckFrames, driver.Where().c_str());
        }
        if (StuckBoards(game) > stuckBoardsTold) {
            stuckBoardsTold = StuckBoards(game);
            std::printf(
                "stuck board (%lld so far): %s\n", static_cast<long long>(stuckBoardsTold), driver.Where().c_str());
        }
        if ((frames & 63) != 0) continue;
        const double minutes = minutesNow();
        if (minutes * 60.0 >= nextSample) {
            const MemorySample sample = MemoryWatch::Take(minutes);
            watch.Add(sample, options.warmUpMinutes);
            PrintSample(sample, watch, driver, game, frames);
            nextSample += options.everySeconds;
        }
        if (minutes >= options.minutes) break;
    }
    if (!running)
        std::printf("soak: the game ended by itself after %lld frames [%s]\n", static_cast<long long>(frames),
            driver.Where().c_str());
    const MemorySample last = MemoryWatch::Take(minutesNow());
    watch.Add(last, options.warmUpMinutes);
    PrintSample(last, watch, driver, game, frames);

    double rssPerHour = 0.0, heapPerHour = 0.0;
    watch.Slopes(rssPerHour, heapPerHour);
    std::printf(
        "soak: %.1f minutes, %lld frames, %lld levels, %lld stories to their end, %lld purchases, %lld match-3 "
        "levels given up, %lld stalls, %lld stuck boards, %d messages\n",
        last.minutes, static_cast<long long>(frames), static_cast<long long>(driver.LevelsStarted()),
        static_cast<long long>(driver.StoriesEnded()), static_cast<long long>(driver.Purchases()),
        static_cast<long long>(driver.Skips()), static_cast<long long>(driver.Stalls()),
        static_cast<long long>(StuckBoards(game)), gMessages);
    if (watch.Counted().size() >= 2)
        std::printf(
            "soak: after the warm-up (%zu samples): RSS %+lld KiB, heap %+lld KiB; trend RSS %+.0f KiB/h, "
            "heap %+.0f KiB/h\n",
            watch.Counted().size(), static_cast<long long>(last.rssKiB - watch.Baseline().rssKiB),
            static_cast<long long>(last.heapKiB - watch.Baseline().heapKiB), rssPerHour, heapPerHour);
    else std::printf("soak: too short for a trend after the warm-up\n");
    std::fflush(stdout);

    const int64_t stuckBoards = StuckBoards(game);
    runner->End();
    host.reset();
    SwapScene::SetCalendarClock(nullptr);
    gClock = nullptr;
    runner.reset();
    window.reset();
    platform::SetMessageRecorder(nullptr, nullptr);
    const bool grew = watch.Counted().size() >= 2 && heapPerHour > options.heapLimitKiBPerHour;
    return driver.Stalls() == 0 && stuckBoards == 0 && gMessages == 0 && running && !grew ? 0 : 1;
}
