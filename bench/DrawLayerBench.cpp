// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Quads per frame through the drawing layer: merged into batches versus one batch per quad.
// On OpenGL under a private Xvfb (started here) when Xvfb and GL are available, and always under the null
// driver, where only the CPU side (vertex building, batching decisions) is measured.

#include "app/EngineGlobals.h"
#include "scene/DrawLayer.h"
#include "support/XvfbServer.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <memory>

using namespace irr;

namespace {

struct BenchDevice {
    std::unique_ptr<XvfbServer> xvfb;
    IrrlichtDevice* device = nullptr;
    video::ITexture* textures[2] = {nullptr, nullptr};

    explicit BenchDevice(video::E_DRIVER_TYPE type) {
        if (type != video::EDT_NULL) {
            xvfb = std::make_unique<XvfbServer>();
            if (!xvfb->Ok()) return;
        }
        SIrrlichtCreationParameters params;
        params.DriverType = type;
        params.WindowSize = core::dimension2du(800, 600);
        params.Vsync = false;
        params.LoggingLevel = ELL_NONE;
        device = createDeviceEx(params);
        if (!device) return;
        video::IVideoDriver* driver = device->getVideoDriver();
        driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
        for (int t = 0; t < 2; ++t) {
            video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(32, 32));
            image->fill(t ? video::SColor(255, 40, 200, 90) : video::SColor(200, 220, 60, 40));
            textures[t] = driver->addTexture(t ? "bench-b" : "bench-a", image);
            image->drop();
        }
    }
    ~BenchDevice() {
        if (device) device->drop();
    }
};

BenchDevice& Device(video::E_DRIVER_TYPE type) {
    // One device per driver for the whole run; created on first use.
    static BenchDevice gl(video::EDT_OPENGL);
    static BenchDevice null(video::EDT_NULL);
    return type == video::EDT_OPENGL ? gl : null;
}

// One frame of `quads` 32-pixel sprites, turned and tinted like particles; textures alternate every
// `run` quads (0: one texture only).
void DrawFrame(BenchDevice& bench, int quads, int run) {
    video::IVideoDriver* driver = bench.device->getVideoDriver();
    DrawLayer& layer = DrawLayer::Get();
    driver->beginScene(true, true, video::SColor(255, 0, 0, 0));
    layer.BeginFrame();
    for (int i = 0; i < quads; ++i) {
        const float x = 16.0f + (i * 37) % 768, y = 16.0f + (i * 53) % 568;
        video::ITexture* texture = bench.textures[run > 0 ? (i / run) % 2 : 0];
        layer.DrawQuad(texture, core::rectf(x - 16, y - 16, x + 16, y + 16), core::recti(0, 0, 32, 32), {x, y},
            i * 0.01f, {.colour = 0xFFFFFFFF - (i % 64), .useTextureAlpha = true, .flipX = i % 2 == 0, .batch = i > 0});
    }
    layer.EndFrame();
    driver->endScene();
}

void RunFrames(benchmark::State& state, video::E_DRIVER_TYPE type, bool merge, int run) {
    BenchDevice& bench = Device(type);
    if (!bench.device) {
        state.SkipWithError("no device (Xvfb or OpenGL missing)");
        return;
    }
    gDriver = bench.device->getVideoDriver();
    DrawLayer::Get().SetMergeQuads(merge);
    const int quads = static_cast<int>(state.range(0));
    for (auto _ : state) DrawFrame(bench, quads, run);
    state.counters["drawCalls"] = DrawLayer::Get().Stats().drawCalls;
    state.SetItemsProcessed(state.iterations() * quads);
    DrawLayer::Get().SetMergeQuads(true);
    gDriver = nullptr;
}

void BM_GlMerged(benchmark::State& state) { RunFrames(state, video::EDT_OPENGL, true, 0); }
void BM_GlOnePerQuad(benchmark::State& state) { RunFrames(state, video::EDT_OPENGL, false, 0); }
void BM_GlTwoTexturesRunsOf8(benchmark::State& state) { RunFrames(state, video::EDT_OPENGL, true, 8); }
void BM_NullMerged(benchmark::State& state) { RunFrames(state, video::EDT_NULL, true, 0); }
void BM_NullOnePerQuad(benchmark::State& state) { RunFrames(state, video::EDT_NULL, false, 0); }

BENCHMARK(BM_GlMerged)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlOnePerQuad)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlTwoTexturesRunsOf8)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NullMerged)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NullOnePerQuad)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
