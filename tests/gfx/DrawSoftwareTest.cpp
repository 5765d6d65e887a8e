// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The quad renderer on Burning's Video, the software fallback: same scenes as on OpenGL, with the
// tolerance and the degradations that driver has (bilinear sampling, no vertex-alpha fades).

#include "DrawTestDevice.h"
#include "scene/DrawLayer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

using namespace irr;
using video::SColor;

namespace {

constexpr float kPi = 3.14159265358979f;
const SColor kRed(255, 255, 0, 0), kGreen(255, 0, 255, 0), kBlue(255, 0, 0, 255), kWhite(255, 255, 255, 255);

// Each test opens its own window on the software driver, but the quads go through the same
// DrawLayer interface as on OpenGL. Only the fixture's device type decides which driver draws
// them.
class DrawLayerSoftwareTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sw.Ok()) << "no Burning's window on Xvfb"; }
    DrawTestDevice sw{video::EDT_BURNINGSVIDEO};
    DrawLayer& layer = DrawLayer::Get();
};

void DrawSprite(video::ITexture* texture, const core::recti& source, core::vector2df centre, core::vector2df scale,
    float angle, u32 colour = 0xFFFFFFFF, bool flipX = false, bool flipY = false, bool additive = false) {
    // Width and height are the source size times the scale, laid evenly about the centre: 40 x 20
    // texels at scale {2, 1} become 80 x 20 pixels.
    const float w = source.getWidth() * scale.X, h = source.getHeight() * scale.Y;
    const core::rectf dest(centre.X - 0.5f * w, centre.Y - 0.5f * h, centre.X + 0.5f * w, centre.Y + 0.5f * h);
    DrawLayer::Get().DrawQuad(texture, dest, source, dest.getCenter(), angle,
        {.colour = colour, .useTextureAlpha = true, .additive = additive, .flipX = flipX, .flipY = flipY});
}

TEST_F(DrawLayerSoftwareTest, ScaledSpriteCoversItsRectangle) {
    // The red area is larger than the source rectangle used below, by 2 texels at the sides and 4
    // above and below. Bilinear sampling at the edge reads neighbouring texels, and this margin
    // keeps green out of the result.
    video::ITexture* texture = sw.MakeTexture(
        "sprite", 64, 64, [](int x, int y) { return (x >= 8 && x < 52 && y >= 16 && y < 44) ? kRed : kGreen; });
    // Source rectangles are given in texels of the 64 x 64 picture, so its size has to be what the
    // test assumes.
    ASSERT_EQ(texture->getOriginalSize(), core::dimension2du(64, 64));
    sw.BeginFrame();
    DrawSprite(texture, core::recti(10, 20, 50, 40), {100, 100}, {2, 1}, 0.0f);
    ASSERT_TRUE(sw.EndFrame());
    // The rectangle covers 60..140 by 90..110. The points stay two pixels inside it, and those in
    // the next loop three pixels outside, so the exact edge is left open. Colours inside may
    // differ by 40, but the background must be untouched.
    for (auto [x, y] : {std::pair{62, 92}, {137, 92}, {62, 107}, {137, 107}, {100, 100}})
        EXPECT_TRUE(ColourNear(sw.Pixel(x, y), 255, 0, 0, 40)) << x << ", " << y;
    for (auto [x, y] : {std::pair{57, 100}, {142, 100}, {100, 87}, {100, 112}})
        EXPECT_TRUE(ColourNear(sw.Pixel(x, y), 100, 100, 100, 0)) << x << ", " << y;
}

TEST_F(DrawLayerSoftwareTest, RotationAndFlipsLandTheRightTexels) {
    video::ITexture* texture = sw.MakeTexture("quarters", 64, 64, [](int x, int y) {
        if (y < 32) return x < 32 ? kRed : kGreen;
        return x < 32 ? kBlue : kWhite;
    });
    struct Case {
        const char* name;
        float angle;
        bool flipX, flipY;
        SColor topLeft, bottomRight;
    } cases[] = {
        {"plain", 0.0f, false, false, kRed, kWhite},
        {"flipX", 0.0f, true, false, kGreen, kBlue},
        {"flipY", 0.0f, false, true, kBlue, kGreen},
        {"rot90", kPi / 2, false, false, kBlue, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sw.BeginFrame();
        // The source is the 40 x 40 middle of the picture, so its centre falls on the meeting
        // point of the quarters at (32, 32). On screen it covers 140..180 by 100..140, and both
        // sample points are 10 pixels from the centre lines.
        DrawSprite(texture, core::recti(12, 12, 52, 52), {160, 120}, {1, 1}, c.angle, 0xFFFFFFFF, c.flipX, c.flipY);
        ASSERT_TRUE(sw.EndFrame());
        EXPECT_TRUE(ColourNear(sw.Pixel(150, 110), c.topLeft.getRed(), c.topLeft.getGreen(), c.topLeft.getBlue(), 40));
        EXPECT_TRUE(ColourNear(
            sw.Pixel(170, 130), c.bottomRight.getRed(), c.bottomRight.getGreen(), c.bottomRight.getBlue(), 40));
    }
}

TEST_F(DrawLayerSoftwareTest, BlendModesDegradeAsDocumented) {
    video::ITexture* red = sw.SolidTexture("red", kRed);
    video::ITexture* halfRed = sw.SolidTexture("halfred", SColor(128, 255, 0, 0));
    video::ITexture* dimGreen = sw.SolidTexture("dimgreen", SColor(255, 0, 100, 0));
    // Vertex alpha acts as a threshold here and not as a fade: 0xA0 draws the quad whole and 0x60
    // drops it. The tint works on plain quads, 255 becoming 128, but additive ones ignore it, so
    // green is 100 + 100 = 200 where OpenGL gives 150.
    struct Case {
        const char* name;
        video::ITexture* texture;
        u32 colour;
        bool additive;
        int r, g, b;
    } cases[] = {
        {"opaque", red, 0xFFFFFFFF, false, 255, 0, 0},
        {"tinted", red, 0xFF80FFFF, false, 128, 0, 0},
        {"texture alpha", halfRed, 0xFFFFFFFF, false, 178, 50, 50},
        {"vertex alpha above the cut", red, 0xA0FFFFFF, false, 255, 0, 0},      // no fade: drawn whole
        {"vertex alpha below the cut", red, 0x60FFFFFF, false, 100, 100, 100},  // left out
        {"additive", dimGreen, 0xFFFFFFFF, true, 100, 200, 100},
        {"additive ignores the tint", dimGreen, 0xFFFF80FF, true, 100, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sw.BeginFrame();
        DrawSprite(c.texture, core::recti(0, 0, 16, 16), {50, 50}, {2, 2}, 0.0f, c.colour, false, false, c.additive);
        ASSERT_TRUE(sw.EndFrame());
        // The tolerance of 12 allows for the driver's coarser arithmetic and is still far below
        // the 50 that separates a tinted additive result from an untinted one.
        EXPECT_TRUE(ColourNear(sw.Pixel(50, 50), c.r, c.g, c.b, 12));
    }
}

TEST_F(DrawLayerSoftwareTest, OneTextureGoesOutInOneDrawCall) {
    video::ITexture* a = sw.SolidTexture("a", kRed);
    sw.BeginFrame();
    for (int i = 0; i < 50; ++i)
        DrawSprite(a, core::recti(0, 0, 16, 16), {8.0f + i % 10 * 16, 8.0f + i / 10 * 16}, {1, 1}, 0);
    // The counts are complete only once the waiting quads have gone out.
    layer.Flush();
    EXPECT_EQ(layer.Stats().drawCalls, 1);
    ASSERT_TRUE(sw.EndFrame());
    // This pixel belongs to quad 26, in column 6 of row 2, which covers 96..112 by 32..48, so a
    // quad from the middle of the batch is shown to have been drawn.
    EXPECT_TRUE(ColourNear(sw.Pixel(100, 40), 255, 0, 0, 40));
}

}  // namespace
