// The board on screen for a full busy board: a 17 x 13 layout with obstacles played by the auto-player
// (so cascades, explosions, popups and fragments keep coming), one whole frame per iteration: the
// board's update, the scene's behaviors and the drawing. On the null driver (CPU side only) and on
// OpenGL under a private Xvfb, and a quiet board for comparison. Counters: draw calls, quads and heap
// allocations per frame.

#include "AllocationCounter.h"

#include "app/EngineGlobals.h"
#include "app/HeadlessRunner.h"
#include "app/PlatformContext.h"
#include "board/LkLayout.h"
#include "game/GameApp.h"
#include "game/GameHost.h"
#include "scene/DrawLayer.h"
#include "screens/EventCodes.h"
#include "support/BoardScreen.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// The mode-0 layout with the most obstacles.
int BusiestLayout(GameApp& game) {
    int best = 0, bestCount = -1;
    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const LayoutRecord* record = game.Layouts().Record(i);
        if (!record || record->gamemode != 0) continue;
        int count = 0;
        for (int c = 0; c < LayoutRecord::kColumns; ++c)
            for (int r = 0; r < LayoutRecord::kRows; ++r)
                count += record->Cell(c, r).front != 0 || record->Cell(c, r).back >= 3;
        if (count > bestCount) {
            best = i;
            bestCount = count;
        }
    }
    return best;
}

void RunBoardFrames(benchmark::State& state, bool openGl, bool busy) {
    const std::string game = SERAVIN_BINARY_DIR "/game";
    if (!std::filesystem::exists(game + "/data/data.pk")) {
        state.SkipWithError("the default data has not been generated");
        return;
    }
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::unique_ptr<XvfbServer> xvfb;
    if (openGl) {
        xvfb = std::make_unique<XvfbServer>(1280, 1024);
        if (!xvfb->Ok()) {
            state.SkipWithError("no Xvfb");
            return;
        }
    }
    char previous[4096] = {};
    if (!getcwd(previous, sizeof previous) || chdir(game.c_str()) != 0) {
        state.SkipWithError("no game folder");
        return;
    }
    {
        TempUserFolder user;
        std::unique_ptr<HeadlessRunner> runner;
        PlatformContext* context = nullptr;
        FixedFrameClock clock;
        if (openGl) {
            context = new PlatformContext();
            context->clock = &clock;
            context->activeOverride = 1;
            gTimerAvailable = true;
            if (!context->CreateDisplay(false, 4)) {
                state.SkipWithError("no OpenGL display");
                delete context;
                return;
            }
        } else {
            runner = std::make_unique<HeadlessRunner>();
            context = &runner->Context();
        }
        {
            GameHost host(context);
            GameApp& app = *TheGame();
            app.BeginRun();
            BoardScreen::Settings settings;
            settings.layout = BusiestLayout(app);
            settings.gameMode = 0;
            settings.seeded = true;
            settings.seed = 17;
            settings.autoplay = busy;
            auto* screen = new BoardScreen(&app, settings);
            app.InstallScene(kSceneDistributorFirst + 1, screen);
            app.SetScene(kSceneDistributorFirst + 1);
            auto frame = [&] {
                if (app.Board()->Busy()) screen->Enter(0);  // a won board starts again
                app.RunPass();
            };
            for (int i = 0; i < 600; ++i) frame();  // past the fade-in, into play
            int64_t drawCalls = 0, quads = 0;
            const uint64_t allocationsBefore = HeapAllocationCount();
            for (auto _ : state) {
                frame();
                drawCalls += DrawLayer::Get().Stats().drawCalls;
                quads += DrawLayer::Get().Stats().quads;
            }
            const double frames = static_cast<double>(state.iterations());
            state.counters["drawCalls"] = static_cast<double>(drawCalls) / frames;
            state.counters["quads"] = static_cast<double>(quads) / frames;
            state.counters["allocs"] = static_cast<double>(HeapAllocationCount() - allocationsBefore) / frames;
            state.counters["moves"] = screen->Auto() ? screen->Auto()->MovesMade() : 0;
            app.EndRun();
        }
        if (openGl) {
            context->clock = nullptr;
            delete context;
        }
    }
    if (chdir(previous) != 0) state.SkipWithError("could not return to the working folder");
}

void BM_BoardViewFrameNull(benchmark::State& state) { RunBoardFrames(state, false, true); }
void BM_BoardViewFrameGl(benchmark::State& state) { RunBoardFrames(state, true, true); }
// A full board nobody plays: the steady frame allocates nothing.
void BM_BoardViewQuietFrameNull(benchmark::State& state) { RunBoardFrames(state, false, false); }

BENCHMARK(BM_BoardViewFrameNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_BoardViewFrameGl)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_BoardViewQuietFrameNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
