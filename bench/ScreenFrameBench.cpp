// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Whole frames of the real game on its default data, as a player sees them: the game's update and
// draw through the frame loop with the fixed clock, one pass per iteration, for four screens: a busy
// match-3 board (the busiest normal layout played by the auto-player, so matches cascade), the world
// map waiting for "play", a hidden-object picture being searched, and the pause menu over the map.
// On the null driver the time is the game's own CPU per frame; on OpenGL (under a private Xvfb, Mesa's
// software rasteriser) it includes the drawing. Counters per pass: draw calls the drawing layer made
// and the quads it was given; on OpenGL the driver's indexed draw calls and their runs of one texture
// and blend state (a call that shares the previous call's state could have been merged into it);
// the share of passes that drew and presented a frame (a still screen presents none); heap
// allocations; the quads the still layers' picture stood for.

#include "AllocationCounter.h"
#include "GameBenchFolder.h"
#include "GlCallCounter.h"

#include "storydriver/ScreenStage.h"

#include "app/CommandLine.h"
#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "flow/EventCodes.h"
#include "loop/HeadlessRunner.h"
#include "scene/DrawLayer.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "support/TempUserFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kOpenGl = 4;

void RunScreenFrames(benchmark::State& state, StageScreen which, bool openGl, bool composeStill = true) {
    GameBenchFolder folder(openGl);
    if (folder.Error()) {
        state.SkipWithError(folder.Error());
        return;
    }
    const CommandLineOptions savedOptions = gOptions;
    {
        TempUserFolder user;
        std::unique_ptr<PlatformContext> window;
        if (openGl) {
            window = std::make_unique<PlatformContext>();
            window->activeOverride = 1;
            if (!window->CreateDisplay(false, kOpenGl)) window.reset();
        }
        // The runner takes the window when there is one, else it opens the null driver.
        auto runner = openGl && !window ? nullptr : std::make_unique<HeadlessRunner>();
        if (!runner) {
            state.SkipWithError("no OpenGL display");
        } else {
            GameHost host(&runner->Context());
            ScreenStage::PreparePlayer(host.profiles);
            runner->Begin(*host.app);
            GameApp& app = *TheGame();
            ScreenStage stage(app, which);
            if (!stage.Reach()) {
                state.SkipWithError("the screen did not reach the state to measure");
            } else {
                DrawLayer::Get().SetComposeStill(composeStill);
                int64_t layerCalls = 0, quads = 0, stillQuads = 0;
                const uint64_t drawnBefore = app.framesDrawn;
                const uint64_t allocationsBefore = HeapAllocationCount();
                ResetGlDrawCounts();
                for (auto _ : state) {
                    stage.Input();
                    app.RunPass();
                    layerCalls += DrawLayer::Get().Stats().drawCalls;
                    quads += DrawLayer::Get().Stats().quads;
                    stillQuads += DrawLayer::Get().StillQuads();
                }
                DrawLayer::Get().SetComposeStill(true);
                const GlDrawCounts gl = GlDrawCountsNow();
                const double passes = static_cast<double>(state.iterations());
                state.counters["drawCalls"] = static_cast<double>(layerCalls) / passes;
                state.counters["quads"] = static_cast<double>(quads) / passes;
                state.counters["stillQuads"] = static_cast<double>(stillQuads) / passes;
                if (openGl) {
                    state.counters["glCalls"] = static_cast<double>(gl.drawCalls) / passes;
                    state.counters["glRuns"] = static_cast<double>(gl.runs) / passes;
                }
                state.counters["presented"] = static_cast<double>(app.framesDrawn - drawnBefore) / passes;
                state.counters["allocs"] = static_cast<double>(HeapAllocationCount() - allocationsBefore) / passes;
                if (which == StageScreen::Board) state.counters["moves"] = stage.Moves();
            }
            runner->End();
        }
        runner.reset();
        window.reset();
    }
    gOptions = savedOptions;
}

void BM_ScreenBoardNull(benchmark::State& state) { RunScreenFrames(state, StageScreen::Board, false); }
void BM_ScreenBoardGl(benchmark::State& state) { RunScreenFrames(state, StageScreen::Board, true); }
// The same board with every layer drawn itself, for what the still layers save.
void BM_ScreenBoardGlLayered(benchmark::State& state) { RunScreenFrames(state, StageScreen::Board, true, false); }
void BM_ScreenMapNull(benchmark::State& state) { RunScreenFrames(state, StageScreen::Map, false); }
void BM_ScreenMapGl(benchmark::State& state) { RunScreenFrames(state, StageScreen::Map, true); }
void BM_ScreenPictureNull(benchmark::State& state) { RunScreenFrames(state, StageScreen::Picture, false); }
void BM_ScreenPictureGl(benchmark::State& state) { RunScreenFrames(state, StageScreen::Picture, true); }
void BM_ScreenPauseMenuNull(benchmark::State& state) { RunScreenFrames(state, StageScreen::PauseMenu, false); }
void BM_ScreenPauseMenuGl(benchmark::State& state) { RunScreenFrames(state, StageScreen::PauseMenu, true); }

BENCHMARK(BM_ScreenBoardNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_ScreenBoardGl)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_ScreenBoardGlLayered)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_ScreenMapNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_ScreenMapGl)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_ScreenPictureNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_ScreenPictureGl)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_ScreenPauseMenuNull)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_ScreenPauseMenuGl)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
