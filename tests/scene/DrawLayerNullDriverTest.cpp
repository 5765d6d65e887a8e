// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The quad renderer's batching under the null driver, where the driver only counts what it is sent;
// runs without a display and under the sanitizers (the pixels are checked in the graphics tests).

#include "app/EngineGlobals.h"
#include "scene/DrawLayer.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

using namespace irr;

namespace {

class DrawLayerNullDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(engine.device, nullptr);
        video::IImage* image = gDriver->createImage(video::ECF_A8R8G8B8, core::dimension2du(8, 8));
        image->fill(video::SColor(255, 255, 255, 255));
        textures[0] = gDriver->addTexture("a", image);
        textures[1] = gDriver->addTexture("b", image);
        image->drop();
    }
    void TearDown() override {
        layer.SetMergeQuads(true);
        layer.BeginFrame();
    }
    void Quad(int texture, u32 colour = 0xFFFFFFFF) {
        layer.DrawQuad(textures[texture], core::rectf(0, 0, 8, 8), core::recti(0, 0, 8, 8), {4, 4}, 0.5f,
            {.colour = colour, .useTextureAlpha = true});
    }

    NullEngine engine{320, 240};
    video::ITexture* textures[2] = {nullptr, nullptr};
    DrawLayer& layer = DrawLayer::Get();
};

TEST_F(DrawLayerNullDriverTest, FullBatchesGoOutAndTheRestFollows) {
    const int quads = 2 * DrawLayer::kMaxQuads + 1;
    gDriver->beginScene();
    layer.BeginFrame();
    for (int i = 0; i < quads; ++i) Quad(0);
    EXPECT_EQ(layer.PendingQuads(), 1);
    layer.EndFrame();
    gDriver->endScene();
    EXPECT_EQ(layer.Stats().quads, quads);
    EXPECT_EQ(layer.Stats().drawCalls, 3);
    EXPECT_EQ(gDriver->getPrimitiveCountDrawn(), static_cast<u32>(2 * quads));
}

TEST_F(DrawLayerNullDriverTest, MergingOffSendsEveryQuadAlone) {
    layer.SetMergeQuads(false);
    gDriver->beginScene();
    layer.BeginFrame();
    for (int i = 0; i < 7; ++i) Quad(0);
    EXPECT_EQ(layer.PendingQuads(), 0);
    gDriver->endScene();
    EXPECT_EQ(layer.Stats().drawCalls, 7);
    EXPECT_EQ(layer.Stats().materialSets, 7);
}

TEST_F(DrawLayerNullDriverTest, AFrameNeverEndedIsNotCarriedIntoTheNext) {
    layer.BeginFrame();
    Quad(0);
    Quad(1);
    Quad(1, 0x00FFFFFF);  // invisible: not even collected
    EXPECT_EQ(layer.PendingQuads(), 1);
    EXPECT_EQ(layer.Stats().drawCalls, 1);
    layer.BeginFrame();
    EXPECT_EQ(layer.PendingQuads(), 0);
    layer.Flush();
    EXPECT_EQ(layer.Stats().drawCalls, 0);

    // Quads collected for a driver that has gone are dropped, not sent to its successor.
    Quad(0);
    video::IVideoDriver* driver = gDriver;
    gDriver = nullptr;
    layer.Flush();
    gDriver = driver;
    EXPECT_EQ(layer.PendingQuads(), 0);
    EXPECT_EQ(layer.Stats().drawCalls, 0);
}

// A board of cells in one batch where the pieces along a diagonal change (the shine wave): only those
// cells, old and new, are found changed, not everything drawn between the first and the last of them,
// and each rectangle redraws only the quads reaching into it.
TEST_F(DrawLayerNullDriverTest, ADiagonalOfChangedCellsIsFoundAndRedrawnCellByCell) {
    constexpr int kColumns = 17, kRows = 13, kCell = 40, kWave = 6;
    const auto board = [&](int wave) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const f32 x = static_cast<f32>(c * kCell), y = static_cast<f32>(r * kCell);
                const u32 colour = c + r == wave ? 0xFFFF8080u : 0xFFFFFFFFu;
                layer.DrawQuad(textures[0], core::rectf(x, y, x + kCell, y + kCell), core::recti(0, 0, 8, 8), {0, 0},
                    0.0f, {.colour = colour, .useTextureAlpha = true});
            }
    };
    gDriver->beginScene();
    layer.BeginFrame(true);
    board(-1);
    layer.Submit();
    gDriver->endScene();

    gDriver->beginScene();
    layer.BeginFrame(true);
    board(kWave);
    ChangedRegion region;
    region.Reset(kColumns * kCell, kRows * kCell);
    ASSERT_TRUE(layer.FindChanges(region));
    EXPECT_GE(region.Count(), kWave / 2);
    EXPECT_LE(region.Area(), (kWave + 1) * (kCell + 2) * (kCell + 2) * 2);
    for (int c = 0; c <= kWave; ++c) {
        const core::vector2di centre(c * kCell + kCell / 2, (kWave - c) * kCell + kCell / 2);
        bool covered = false;
        for (int i = 0; i < region.Count(); ++i) covered = covered || region.Rects()[i].isPointInside(centre);
        EXPECT_TRUE(covered) << "cell " << c << "," << kWave - c;
    }
    layer.SubmitClipped(region, false, video::SColor(0));
    gDriver->endScene();
    EXPECT_LT(gDriver->getPrimitiveCountDrawn(), static_cast<u32>(2 * kColumns * kRows / 3));
}

}  // namespace
