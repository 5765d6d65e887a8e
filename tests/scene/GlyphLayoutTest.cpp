// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Glyph layout on a bitmap font generated here, under the null driver (no display needed).

#include "GlyphLayoutTestFont.h"
#include "app/EngineGlobals.h"
#include "scene/DrawLayer.h"
#include "scene/GlyphLayout.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <cstdio>
#include <string>

using namespace irr;

namespace {

class GlyphLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(engine.device, nullptr);
        // One file per test: test cases may run side by side.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        picture = std::string(SERAVIN_BINARY_DIR "/tests/glyphlayout-") + name + ".png";
        ASSERT_TRUE(testfont::WritePicture(gDriver, picture.c_str()));
    }
    // Runs after a failed check too, so no files are left behind. The draw layer is shared by all
    // tests and outlives this fixture's driver, which is why it is emptied here.
    void TearDown() override {
        DrawLayer::Get().BeginFrame();  // forget anything left for this driver
        std::remove(picture.c_str());
        for (const std::string& file : extraFiles) std::remove(file.c_str());
    }

    // The font belongs to the GUI environment, so callers do not drop it. They check it for null
    // before use.
    gui::IGUIFont* ImageFont() { return engine.device->getGUIEnvironment()->getFont(picture.c_str()); }

    // An XML bitmap font over the same picture whose glyphs carry underhang and overhang.
    gui::IGUIFont* XmlFont(const char* glyphLines) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string file = std::string(SERAVIN_BINARY_DIR "/tests/glyphlayout-") + name + ".xml";
        extraFiles.push_back(file);
        const std::string texture = picture.substr(picture.rfind('/') + 1);
        FILE* out = std::fopen(file.c_str(), "w");
        if (!out) return nullptr;
        std::fprintf(out,
            "<?xml version=\"1.0\"?>\n<font type=\"bitmap\">\n"
            "<Texture index=\"0\" filename=\"%s\" hasAlpha=\"true\" />\n%s</font>\n",
            texture.c_str(), glyphLines);
        std::fclose(out);
        return engine.device->getGUIEnvironment()->getFont(file.c_str());
    }

    // Built with the fixture, so the driver exists before SetUp writes the picture and is still
    // there during TearDown.
    NullEngine engine{320, 240};
    std::string picture;
    std::vector<std::string> extraFiles;
};

// Ten glyphs whose widths add up to 101: nine 'E' (11 px) and one 'F' (2 px).
const wchar_t* const kText101 = L"EEEEEEEEEF";

TEST_F(GlyphLayoutTest, AlignmentPlacesTheLineAroundTheAnchor) {
    gui::IGUIFont* font = ImageFont();
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->getType(), gui::EGFT_BITMAP);
    ASSERT_EQ(GetTextWidth(font, kText101), 101);

    struct Case {
        int alignment;
        float start;
    } cases[] = {
        {0, 150.0f},  // centred: 101 / 2 = 50 pixels left of the anchor
        {1, 200.0f},  // left: starts at the anchor
        {2, 99.0f},   // right: ends at the anchor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        GlyphLayout layout;
        ASSERT_TRUE(layout.Build(font, kText101, core::vector2df(200.0f, 40.0f), c.alignment));
        ASSERT_EQ(layout.Count(), 10);
        EXPECT_FLOAT_EQ(layout.StartX(), c.start);
        // First glyph: its left edge is the start; last glyph: its right edge is start + width.
        const GlyphPlacement& first = layout.Glyph(0);
        EXPECT_FLOAT_EQ(first.position.X - first.source.getWidth() / 2.0f, c.start);
        EXPECT_FLOAT_EQ(first.position.Y, 40.0f);
        const GlyphPlacement& last = layout.Glyph(9);
        EXPECT_FLOAT_EQ(last.position.X + last.source.getWidth() / 2.0f, c.start + 101.0f);
    }
}

TEST_F(GlyphLayoutTest, GlyphsCarryTheirRectanglesInTheFontPicture) {
    gui::IGUIFont* font = ImageFont();
    ASSERT_NE(font, nullptr);
    GlyphLayout layout;
    ASSERT_TRUE(layout.Build(font, L"A B", core::vector2df(0.0f, 0.0f), 1));
    // The space counts as a glyph, with a rectangle and a width like the others.
    ASSERT_EQ(layout.Count(), 3);
    const wchar_t chars[] = L"A B";
    // Left edge of the current glyph. It grows by the full width each time, as this font adds no
    // underhang, overhang or spacing.
    float x = 0.0f;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int left = testfont::GlyphLeft(chars[i]), width = testfont::GlyphWidth(chars[i]);
        EXPECT_EQ(layout.Glyph(i).source, core::recti(left, 0, left + width, testfont::kHeight));
        EXPECT_NE(layout.Glyph(i).texture, nullptr);
        EXPECT_FLOAT_EQ(layout.Glyph(i).position.X, x + width / 2.0f);  // odd widths centre on half pixels
        x += width;
    }
}

TEST_F(GlyphLayoutTest, LineBreaksAreSkippedAndTheTextStaysOnOneLine) {
    gui::IGUIFont* font = ImageFont();
    ASSERT_NE(font, nullptr);
    GlyphLayout plain, broken;
    ASSERT_TRUE(plain.Build(font, L"ABCD", core::vector2df(10.0f, 20.0f), 1));
    // Seven characters give four glyphs: neither "\n" nor "\r" makes a glyph or takes up width, so
    // C and D stand exactly where they do in the plain text.
    ASSERT_TRUE(broken.Build(font, L"AB\nC\r\nD", core::vector2df(10.0f, 20.0f), 1));
    ASSERT_EQ(broken.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(broken.Glyph(i).position, plain.Glyph(i).position);
        EXPECT_EQ(broken.Glyph(i).source, plain.Glyph(i).source);
    }
}

TEST_F(GlyphLayoutTest, UnderhangOverhangAndSpacingMoveTheGlyphs) {
    gui::IGUIFont* font = XmlFont(
        "<c c=\"A\" r=\"0, 0, 7, 12\" u=\"-1\" o=\"2\" />\n"
        "<c c=\"V\" r=\"8, 0, 13, 12\" u=\"3\" o=\"-2\" />\n");
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->getType(), gui::EGFT_BITMAP);
    font->setKerningWidth(4);  // a font element's spacing
    GlyphLayout layout;
    ASSERT_TRUE(layout.Build(font, L"AVA", core::vector2df(100.0f, 0.0f), 1));
    ASSERT_EQ(layout.Count(), 3);
    // A: 100 - 1 + 3.5; next at 99 + 7 + 2 + 4 = 112. V: 112 + 3 + 2.5; next at 115 + 5 - 2 + 4 = 122.
    // A: 122 - 1 + 3.5.
    EXPECT_FLOAT_EQ(layout.Glyph(0).position.X, 102.5f);
    EXPECT_FLOAT_EQ(layout.Glyph(1).position.X, 117.5f);
    EXPECT_FLOAT_EQ(layout.Glyph(2).position.X, 124.5f);
    EXPECT_EQ(layout.Glyph(1).source, core::recti(8, 0, 13, 12));
}

TEST_F(GlyphLayoutTest, MissingFontOrTextLaysOutNothing) {
    GlyphLayout layout;
    // A failed build returns false and leaves no glyphs, so a caller that looks only at the count
    // draws nothing.
    EXPECT_FALSE(layout.Build(nullptr, L"abc", core::vector2df(), 0));
    EXPECT_EQ(layout.Count(), 0);
    EXPECT_FALSE(layout.Build(ImageFont(), nullptr, core::vector2df(), 0));
    EXPECT_EQ(GetTextWidth(nullptr, L"abc"), 0);
    EXPECT_EQ(GetTextWidth(ImageFont(), nullptr), 0);

    DrawLayer& layer = DrawLayer::Get();
    // Starts from an empty layer, so a quad found below could only come from the two calls that
    // follow.
    layer.BeginFrame();
    DrawTextGlyphs(nullptr, core::vector2df(), 0.0f, core::vector2df(1, 1), 0xFFFFFFFF, L"abc", 0, false, true);
    DrawTextGlyphs(ImageFont(), core::vector2df(), 0.0f, core::vector2df(1, 1), 0xFFFFFFFF, nullptr, 0, false, true);
    EXPECT_EQ(layer.PendingQuads(), 0);
}

TEST_F(GlyphLayoutTest, OneTextGoesToTheDriverInOneDrawCall) {
    gui::IGUIFont* font = ImageFont();
    ASSERT_NE(font, nullptr);
    DrawLayer& layer = DrawLayer::Get();
    ASSERT_TRUE(gDriver->beginScene());
    layer.BeginFrame();
    // All ten glyphs come from one font picture and share a texture, so they can go out as one
    // batch. The rotation of 0.3 and the scale of 2 must not split it.
    DrawTextGlyphs(font, core::vector2df(160, 120), 0.3f, core::vector2df(2, 2), 0xFFFFFFFF, kText101, 0, false, true);
    EXPECT_EQ(layer.PendingQuads(), 10);
    // Sends the collected quads while the scene is still open; before this call they are only
    // pending, and the driver has seen none of them.
    layer.EndFrame();
    EXPECT_EQ(layer.Stats().quads, 10);
    EXPECT_EQ(layer.Stats().drawCalls, 1);
    EXPECT_EQ(layer.Stats().materialSets, 1);
    EXPECT_EQ(layer.PendingQuads(), 0);
    gDriver->endScene();
    EXPECT_EQ(gDriver->getPrimitiveCountDrawn(), 20u);  // two triangles a glyph
}

}  // namespace
