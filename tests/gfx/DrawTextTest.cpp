// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Text drawn through the glyph layout and the quad renderer on real OpenGL, plus the composed frame
// written as a picture for people to look at.

#include "../scene/GlyphLayoutTestFont.h"
#include "DrawTestDevice.h"
#include "scene/DrawLayer.h"
#include "scene/GlyphLayout.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <string>

using namespace irr;
using video::SColor;

namespace {

constexpr float kPi = 3.14159265358979f;

class DrawTextGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ok()) << "no OpenGL window on Xvfb";
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        picture = std::string(SERAVIN_BINARY_DIR "/tests/drawtext-") + name + "-font.png";
        ASSERT_TRUE(testfont::WritePicture(gl.driver, picture.c_str()));
        font = gl.device->getGUIEnvironment()->getFont(picture.c_str());
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override { std::remove(picture.c_str()); }

    bool IsBackground(int x, int y) { return ColourNear(gl.Pixel(x, y), 100, 100, 100, 0); }

    DrawTestDevice gl{video::EDT_OPENGL};
    std::string picture;
    gui::IGUIFont* font = nullptr;
};

const wchar_t* const kText101 = L"EEEEEEEEEF";  // 101 pixels wide, glyphs solid white, 12 high

TEST_F(DrawTextGlTest, CentredTextSpansItsWidthAroundTheAnchor) {
    gl.BeginFrame();
    DrawTextGlyphs(font, {160, 120}, 0.0f, {1, 1}, 0xFFFFFFFF, kText101, 0, false, true);
    EXPECT_EQ(DrawLayer::Get().PendingQuads(), 10);
    ASSERT_TRUE(gl.EndFrame());
    EXPECT_EQ(DrawLayer::Get().Stats().drawCalls, 1);
    // Starts 101 / 2 = 50 pixels left of the anchor, rows 114..125 (12 high, centred on 120).
    EXPECT_TRUE(ColourNear(gl.Pixel(110, 120), 255, 255, 255, 0));
    EXPECT_TRUE(ColourNear(gl.Pixel(210, 120), 255, 255, 255, 0));
    EXPECT_TRUE(ColourNear(gl.Pixel(160, 114), 255, 255, 255, 0));
    EXPECT_TRUE(ColourNear(gl.Pixel(160, 125), 255, 255, 255, 0));
    EXPECT_TRUE(IsBackground(109, 120));
    EXPECT_TRUE(IsBackground(211, 120));
    EXPECT_TRUE(IsBackground(160, 113));
    EXPECT_TRUE(IsBackground(160, 126));
}

TEST_F(DrawTextGlTest, TurnedScaledAndTintedText) {
    // World rotation +90 degrees (counter-clockwise, y up): the line runs up the screen from the anchor.
    gl.BeginFrame();
    DrawTextGlyphs(font, {160, 200}, kPi / 2, {2, 1}, 0xFFFF8000, L"EEEE", 1, false, true);
    ASSERT_TRUE(gl.EndFrame());
    // Four 11-pixel glyphs at scale x 2 reach 88 pixels up; 12 high becomes 12 wide across x 154..165.
    EXPECT_TRUE(ColourNear(gl.Pixel(160, 198), 255, 128, 0, 1));
    EXPECT_TRUE(ColourNear(gl.Pixel(160, 114), 255, 128, 0, 1));
    EXPECT_TRUE(ColourNear(gl.Pixel(155, 150), 255, 128, 0, 1));
    EXPECT_TRUE(IsBackground(160, 202));
    EXPECT_TRUE(IsBackground(160, 110));
    EXPECT_TRUE(IsBackground(170, 150));
    EXPECT_TRUE(IsBackground(200, 200));  // nothing along the unturned line
}

TEST_F(DrawTextGlTest, ComposedFrameIsWrittenAsAPicture) {
    DrawLayer& layer = DrawLayer::Get();
    video::ITexture* tiles = gl.MakeTexture("tiles", 32, 32, [](int x, int y) {
        const int cell = (x / 8 + y / 8) % 2;
        return cell ? SColor(255, 230, 190, 60) : SColor(255, 60, 90, 200);
    });
    video::ITexture* glow = gl.MakeTexture("glow", 32, 32, [](int x, int y) {
        const float dx = x - 15.5f, dy = y - 15.5f;
        const float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 16.0f);
        return SColor(static_cast<u32>(a * 255), 255, 255, 255);
    });
    const std::string file = SERAVIN_BINARY_DIR "/tests/draw-layer-composed.png";
    std::remove(file.c_str());
    gl.BeginFrame(SColor(255, 30, 30, 40));
    for (int i = 0; i < 8; ++i) {
        const float x = 30.0f + i * 37.0f;
        layer.DrawQuad(tiles, core::rectf(x - 16, 20, x + 16, 52), core::recti(0, 0, 32, 32), {x, 36}, i * kPi / 16,
            {.colour = 0xFFFFFFFF, .useTextureAlpha = true, .flipX = i % 2 == 1, .flipY = i % 3 == 2});
    }
    for (int i = 0; i < 5; ++i) {
        const float x = 40.0f + i * 60.0f;
        const u32 alpha = 60 + i * 48;
        layer.DrawQuad(glow, core::rectf(x - 24, 70, x + 24, 118), core::recti(0, 0, 32, 32), {x, 94}, 0.0f,
            {.colour = (alpha << 24) | 0x00FFC080, .useTextureAlpha = true, .additive = i % 2 == 0});
    }
    DrawTextGlyphs(font, {160, 150}, 0.0f, {2, 2}, 0xFFFFFFFF, L"ABCDEFGHIJ", 0, false, true);
    DrawTextGlyphs(font, {160, 195}, 0.25f, {1, 1}, 0xFF40FF40, L"Hello, board!", 0, false, true);
    layer.Flush();
    gl.driver->draw2DRectangle(SColor(96, 0, 0, 0), core::recti(0, 215, 320, 240));  // a fade band on top
    ASSERT_TRUE(gl.EndFrame(file.c_str()));

    // The file reads back as the frame that was drawn.
    video::IImage* saved = gl.driver->createImageFromFile(file.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getDimension(), core::dimension2du(320, 240));
    for (auto [x, y] : {std::pair{30, 36}, {160, 150}, {40, 94}, {10, 230}, {300, 5}})
        EXPECT_EQ(saved->getPixel(x, y).color, gl.Pixel(x, y).color) << x << ", " << y;
    EXPECT_TRUE(ColourNear(gl.Pixel(10, 230), 18, 18, 24, 2));  // the band darkened the background
    saved->drop();
}

}  // namespace
