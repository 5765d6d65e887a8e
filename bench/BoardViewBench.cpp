// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The board on screen for a full busy board: a 17 x 13 layout with obstacles played by the auto-player
// (so cascades, explosions, popups and fragments keep coming), one whole frame per iteration: the
// board's update, the scene's behaviors and the drawing. On the null driver (CPU side only) and on
// OpenGL under a private Xvfb, and a quiet board for comparison. Counters: draw calls, quads and heap
// allocations per frame.

#include "AllocationCounter.h"
#include "GameBenchFolder.h"
#include "storydriver/ScreenStage.h"

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "board/LkLayout.h"
#include "flow/EventCodes.h"
#include "loop/HeadlessRunner.h"
#include "scene/DrawLayer.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "storydriver/LayoutPicker.h"
#include "support/BoardScreen.h"
#include "support/TempUserFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void RunBoardFrames(benchmark::State& state, bool openGl, bool busy) {
    GameBenchFolder folder(openGl);
    if (folder.Error()) {
        state.SkipWithError(folder.Error());
        return;
    }
    {
        TempUserFolder user;
        std::unique_ptr<HeadlessRunner> runner;
        FixedFrameClock clock;  // outlives the window that reads it
        std::unique_ptr<PlatformContext> window;
        PlatformContext* context = nullptr;
        if (openGl) {
            window = std::make_unique<PlatformContext>();
            context = window.get();
            context->clock = &clock;
            context->activeOverride = 1;
            if (!context->CreateDisplay(false, 4)) {
                state.SkipWithError("no OpenGL display");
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
            settings.layout = PickLayout(app.Layouts(), GameMode::kNormal, LayoutPick::Busiest);
            settings.gameMode = CodeValue(GameMode::kNormal);
            settings.seeded = true;
            settings.seed = 17;
            settings.autoplay = busy;
            auto* screen = app.MakeScene<BoardScreen>(SceneAfter(SceneNumber::kDistributorFirst, 1), settings);
            app.SetScene(SceneAfter(SceneNumber::kDistributorFirst, 1));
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
        if (window) {
            window->clock = nullptr;
            window.reset();
        }
    }
}

void BM_BoardViewFrameNull(benchmark::State& state) { RunBoardFrames(state, false, true); }
void BM_BoardViewFrameGl(benchmark::State& state) { RunBoardFrames(state, true, true); }
// A full board nobody plays: the steady frame allocates nothing.
void BM_BoardViewQuietFrameNull(benchmark::State& state) { RunBoardFrames(state, false, false); }

BENCHMARK(BM_BoardViewFrameNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_BoardViewFrameGl)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_BoardViewQuietFrameNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
