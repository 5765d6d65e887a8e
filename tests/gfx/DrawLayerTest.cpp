// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The quad renderer on real OpenGL under a private X server, checked pixel by pixel.

#include "DrawTestDevice.h"
#include "app/HeldTexture.h"
#include "app/ImageManager.h"
#include "scene/DrawLayer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <X11/Xlib.h>  // after the engine's headers: its macros must not reach them

#include <chrono>
#include <cmath>
#include <thread>

using namespace irr;
using video::SColor;

namespace {

constexpr float kPi = 3.14159265358979f;
// The constructor takes alpha first, then red, green and blue, so all four are fully opaque.
const SColor kRed(255, 255, 0, 0), kGreen(255, 0, 255, 0), kBlue(255, 0, 0, 255), kWhite(255, 255, 255, 255);

// Googletest builds a new fixture for each test, so every test gets its own device, while layer
// refers to the object that DrawSprite also reaches through DrawLayer::Get(). Settings made and
// statistics read through layer therefore concern the very quads that DrawSprite hands over.
class DrawLayerGlTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can use gl without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(gl.Ok()) << "no OpenGL window on Xvfb"; }
    DrawTestDevice gl{video::EDT_OPENGL};
    DrawLayer& layer = DrawLayer::Get();
};

// A 40 x 40 picture in four 20 x 20 quarters: red top-left, green top-right, blue bottom-left, white
// bottom-right.
video::ITexture* QuarterTexture(DrawTestDevice& device) {
    return device.MakeTexture("quarters", 40, 40, [](int x, int y) {
        if (y < 20) return x < 20 ? kRed : kGreen;
        return x < 20 ? kBlue : kWhite;
    });
}

// Draws the way a sprite does: a source rectangle scaled about a centre.
void DrawSprite(video::ITexture* texture, const core::recti& source, core::vector2df centre, core::vector2df scale,
    float angle, u32 colour = 0xFFFFFFFF, bool flipX = false, bool flipY = false, bool additive = false,
    bool useTextureAlpha = true) {
    // The size on screen is the source size times the scale: a 16 x 16 source at scale 4 about
    // (50, 50) is 64 pixels wide and covers 18..82 both ways.
    const float w = source.getWidth() * scale.X, h = source.getHeight() * scale.Y;
    const core::rectf dest(centre.X - 0.5f * w, centre.Y - 0.5f * h, centre.X + 0.5f * w, centre.Y + 0.5f * h);
    // The turn is about the middle of the destination, so the centre stays put at any angle.
    // Mirroring is passed as flags and not as a negative size, which leaves dest a proper
    // rectangle with its left edge below its right.
    DrawLayer::Get().DrawQuad(texture, dest, source, dest.getCenter(), angle,
        {.colour = colour, .useTextureAlpha = useTextureAlpha, .additive = additive, .flipX = flipX, .flipY = flipY});
}

TEST_F(DrawLayerGlTest, ScaledSpriteCoversItsRectangleWithItsSourceTexels) {
    // Inside the source rectangle (10, 20, 50, 40) red, outside green: a wrong source shows green.
    video::ITexture* texture = gl.MakeTexture(
        "sprite", 64, 64, [](int x, int y) { return (x >= 10 && x < 50 && y >= 20 && y < 40) ? kRed : kGreen; });
    // Without an argument the frame starts in grey 100, the colour that the checks for untouched
    // pixels look for.
    gl.BeginFrame();
    DrawSprite(texture, core::recti(10, 20, 50, 40), {100, 100}, {2, 1}, 0.0f);
    // Drawing only queues the quads. EndFrame gets them to the screen, and Pixel is read after it,
    // so a check placed earlier would not see this frame.
    ASSERT_TRUE(gl.EndFrame());
    // Covers x 60..140 and y 90..110 (exclusive ends).
    for (auto [x, y] : {std::pair{60, 90}, {139, 90}, {60, 109}, {139, 109}, {100, 100}})
        EXPECT_TRUE(ColourNear(gl.Pixel(x, y), 255, 0, 0, 0)) << x << ", " << y;
    // Each of these pixels lies just one step beyond an edge, as the ones above lie on the last
    // pixel inside. A quad that is shifted or stretched by a single pixel fails one of the two
    // groups.
    for (auto [x, y] : {std::pair{59, 100}, {140, 100}, {100, 89}, {100, 110}})
        EXPECT_TRUE(ColourNear(gl.Pixel(x, y), 100, 100, 100, 0)) << x << ", " << y;
}

TEST_F(DrawLayerGlTest, RotationAndFlipsLandTheRightTexels) {
    video::ITexture* texture = QuarterTexture(gl);
    // The expected colours are those of the finished quad. For the last case, flipX alone gives
    // green, red over white, blue; the half turn then swaps the diagonals to blue, white over red,
    // green, which is the same as flipY.
    struct Case {
        const char* name;
        float angle;
        bool flipX, flipY;
        SColor topLeft, topRight, bottomLeft, bottomRight;  // what the screen shows in each quarter
    } cases[] = {
        {"plain", 0.0f, false, false, kRed, kGreen, kBlue, kWhite},
        {"flipX", 0.0f, true, false, kGreen, kRed, kWhite, kBlue},
        {"flipY", 0.0f, false, true, kBlue, kWhite, kRed, kGreen},
        {"both", 0.0f, true, true, kWhite, kBlue, kGreen, kRed},
        // Screen angle +90 degrees turns clockwise on a y-down screen: the top-left quarter goes top-right.
        {"rot90", kPi / 2, false, false, kBlue, kRed, kWhite, kGreen},
        {"rot-90", -kPi / 2, false, false, kGreen, kWhite, kRed, kBlue},
        {"rot180+flipX", kPi, true, false, kBlue, kWhite, kRed, kGreen},
    };
    for (bool smooth : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(smooth ? "bilinear" : "nearest");
            layer.SetSmoothFiltering(smooth);  // the game's default, bilinear, is exact on whole pixels too
            gl.BeginFrame();
            // At scale 1 the square covers x 140..180 and y 100..140, and quarter turns bring it
            // back onto the same pixels, so one set of sample points serves all cases. Each point
            // is 10 pixels from the centre lines, in the middle of its quarter, where smoothing
            // between neighbouring texels cannot mix two colours.
            DrawSprite(texture, core::recti(0, 0, 40, 40), {160, 120}, {1, 1}, c.angle, 0xFFFFFFFF, c.flipX, c.flipY);
            ASSERT_TRUE(gl.EndFrame());
            auto expect = [&](int x, int y, SColor want) {
                EXPECT_TRUE(ColourNear(gl.Pixel(x, y), want.getRed(), want.getGreen(), want.getBlue(), 0))
                    << x << ", " << y;
            };
            expect(150, 110, c.topLeft);
            expect(170, 110, c.topRight);
            expect(150, 130, c.bottomLeft);
            expect(170, 130, c.bottomRight);
            expect(160, 95, SColor(255, 100, 100, 100));  // nothing outside the turned square
        }
}

TEST_F(DrawLayerGlTest, CornersQuadRotatesAboutTheGivenCentre) {
    // A 20 x 10 bar whose left end is the centre of rotation, turned by 90 degrees: it hangs downwards.
    video::ITexture* texture = gl.SolidTexture("bar", kRed);
    // The corners go round the quad from the top left: top right, bottom right, bottom left. They
    // give the bar before the turn, and DrawQuad applies the angle to them.
    DrawLayer::Corners corners{{{100, 100}, {120, 100}, {120, 110}, {100, 110}}};
    gl.BeginFrame();
    layer.DrawQuad(texture, corners, core::recti(0, 0, 16, 16), {100, 100}, kPi / 2,
        {.colour = 0xFFFFFFFF, .useTextureAlpha = true});
    ASSERT_TRUE(gl.EndFrame());
    // The turned bar covers x 90..100 and y 100..120. This point comes from dx = 15, dy = 5 in the
    // bar; the next one lies inside the bar as it was before the turn and must be bare.
    EXPECT_TRUE(ColourNear(gl.Pixel(95, 115), 255, 0, 0, 0));  // (x, y) -> (100 - dy, 100 + dx)
    EXPECT_TRUE(ColourNear(gl.Pixel(110, 105), 100, 100, 100, 0));
}

TEST_F(DrawLayerGlTest, BlendModesOnAKnownBackground) {
    // Background grey 100. Texels: red opaque, red at half alpha, dim green opaque.
    video::ITexture* red = gl.SolidTexture("red", kRed);
    video::ITexture* halfRed = gl.SolidTexture("halfred", SColor(128, 255, 0, 0));
    video::ITexture* dimGreen = gl.SolidTexture("dimgreen", SColor(255, 0, 100, 0));
    // Expected values follow from source x alpha + background x (1 - alpha). Half-transparent red
    // has alpha 128/255, about 0.5: red is 128 + 50 = 178 and green 0 + 50 = 50. Texture and
    // vertex alpha multiply, so 0.5 x 0.5 comes out like the vertex alpha 0x40 alone, at 139, 75,
    // 75. Additive cases keep the whole background and add the scaled source: 100 + 128 = 228 red
    // for the half-transparent texture.
    struct Case {
        const char* name;
        video::ITexture* texture;
        u32 colour;
        bool additive, useTextureAlpha;
        int r, g, b;
    } cases[] = {
        {"opaque", red, 0xFFFFFFFF, false, true, 255, 0, 0},
        {"tinted", red, 0xFF80FFFF, false, true, 128, 0, 0},
        {"texture alpha", halfRed, 0xFFFFFFFF, false, true, 178, 50, 50},
        {"texture alpha ignored", halfRed, 0xFFFFFFFF, false, false, 255, 0, 0},
        {"vertex alpha fade", red, 0x40FFFFFF, false, true, 139, 75, 75},
        {"vertex alpha only", halfRed, 0x40FFFFFF, false, false, 139, 75, 75},
        {"texture x vertex alpha", halfRed, 0x80FFFFFF, false, true, 139, 75, 75},
        {"vertex alpha zero", red, 0x00FFFFFF, false, true, 100, 100, 100},
        {"additive", dimGreen, 0xFFFFFFFF, true, true, 100, 200, 100},
        {"additive texture alpha", halfRed, 0xFFFFFFFF, true, true, 228, 100, 100},
        {"additive vertex alpha", dimGreen, 0x80FFFFFF, true, true, 100, 150, 100},
        {"additive tinted", dimGreen, 0xFFFF80FF, true, true, 100, 150, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl.BeginFrame();
        DrawSprite(c.texture, core::recti(0, 0, 16, 16), {50, 50}, {2, 2}, 0.0f, c.colour, false, false, c.additive,
            c.useTextureAlpha);
        ASSERT_TRUE(gl.EndFrame());
        // The products are rounded on the way, so each channel may be off by 2. The second point
        // is outside the quad, which covers 34..66, and must still be exactly the background.
        EXPECT_TRUE(ColourNear(gl.Pixel(50, 50), c.r, c.g, c.b, 2));
        EXPECT_TRUE(ColourNear(gl.Pixel(10, 10), 100, 100, 100, 0));
    }
}

TEST_F(DrawLayerGlTest, OpaquePicturesGiveTheSamePixelsWithoutBlendingOrClearing) {
    // A picture without transparent texels, scaled over the whole window, plainly tinted and smoothed.
    video::ITexture* picture = gl.MakeTexture("opaque-picture", 160, 120,
        [](int x, int y) { return SColor(255, (x * 7) % 256, (y * 5) % 256, (x * y) % 256); });
    const core::rectf window(0, 0, DrawTestDevice::kWidth, DrawTestDevice::kHeight);
    const core::recti source(0, 0, 160, 120);
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "nearest");
        layer.SetSmoothFiltering(smooth);
        // This first drawing is the reference: black below, and opaqueTexture left unset. As every
        // texel and the tint have alpha 255, blending must give the picture's own colours,
        // whatever lies underneath.
        gl.BeginFrame(SColor(255, 0, 0, 0));
        layer.DrawQuad(
            picture, window, source, window.getCenter(), 0.0f, {.colour = 0xFFC0FFE0, .useTextureAlpha = true});
        EXPECT_FALSE(layer.FrameCoversScreen()) << "a picture not known to be opaque";
        ASSERT_TRUE(gl.EndFrame());
        std::vector<u32> blended;
        for (int y = 0; y < DrawTestDevice::kHeight; ++y)
            for (int x = 0; x < DrawTestDevice::kWidth; ++x) blended.push_back(gl.Pixel(x, y).color);

        // The same picture drawn as the frame loop draws it: recorded, no clear, no blending.
        gl.BeginFrame(SColor(255, 255, 0, 255));
        gl.EndFrame();
        gl.driver->beginScene(false, false);
        // With true the layer records the quads and holds them until Submit. FrameCoversScreen can
        // thus be asked about the frame before anything is drawn, which is when a decision about
        // clearing has to be made.
        layer.BeginFrame(true);
        layer.DrawQuad(picture, window, source, window.getCenter(), 0.0f,
            {.colour = 0xFFC0FFE0, .useTextureAlpha = true, .opaqueTexture = true});
        EXPECT_TRUE(layer.FrameCoversScreen());
        layer.Submit();
        ASSERT_TRUE(gl.EndFrame());
        int differing = 0;
        // The mask drops the alpha byte, because only the visible colour has to agree. The
        // reference was stored row by row, hence y * kWidth + x.
        for (int y = 0; y < DrawTestDevice::kHeight; ++y)
            for (int x = 0; x < DrawTestDevice::kWidth; ++x)
                differing += (gl.Pixel(x, y).color & 0xFFFFFF) != (blended[y * DrawTestDevice::kWidth + x] & 0xFFFFFF);
        EXPECT_EQ(differing, 0);
    }
    // The loop ends with smoothing on and the setting lasts beyond a frame, so it is put back
    // here.
    layer.SetSmoothFiltering(false);

    // Only an upright, opaque quad over all of the window spares the clear.
    struct Case {
        // The cases sit close to the limit: one column missing or an alpha of 254 instead of 255
        // is enough to need the clear, while a quad that reaches past the window still counts as
        // covering it.
        const char* name;
        core::rectf dest;
        float angle;
        u32 colour;
        bool covers;
    } cases[] = {
        {"whole window", window, 0.0f, 0xFFFFFFFF, true},
        {"larger than the window", core::rectf(-5, -5, 400, 300), 0.0f, 0xFFFFFFFF, true},
        {"one pixel short", core::rectf(0, 0, DrawTestDevice::kWidth - 1, DrawTestDevice::kHeight), 0.0f, 0xFFFFFFFF,
            false},
        {"turned", window, 0.1f, 0xFFFFFFFF, false},
        {"fading", window, 0.0f, 0xFEFFFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the answer matters here, so no scene is opened: the quad is recorded, judged and
        // then thrown away by Discard, and nothing is left for the next case.
        layer.BeginFrame(true);
        layer.DrawQuad(picture, c.dest, source, c.dest.getCenter(), c.angle,
            {.colour = c.colour, .useTextureAlpha = true, .opaqueTexture = true});
        EXPECT_EQ(layer.FrameCoversScreen(), c.covers);
        layer.Discard();
    }
}

TEST_F(DrawLayerGlTest, PicturesAreHeldOnceAndDrawTheSameTexels) {
    // A picture with alpha and one without, written as files and registered as the scenes do.
    const std::string folder = testing::TempDir();
    // The ten leftmost columns are half transparent. In the format without alpha that part is lost
    // when the pixel is set, so the same function yields one picture with transparent texels and
    // one fully opaque picture.
    const auto texel = [](int x, int y) { return SColor(x < 10 ? 128 : 255, (x * 9) % 256, (y * 13) % 256, 77); };
    struct Picture {
        const char* file;
        video::ECOLOR_FORMAT format;
    } pictures[] = {{"held-alpha.png", video::ECF_A8R8G8B8}, {"held-plain.png", video::ECF_R8G8B8}};
    // The pointer is global and outlives this test, so the former device is remembered and put
    // back at the end.
    IrrlichtDevice* previousDevice = gDevice;
    gDevice = gl.device;  // the image manager reads through the device's file system
    ImageManager images;
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.file);
        video::IImage* image = gl.driver->createImage(picture.format, core::dimension2du(30, 20));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) image->setPixel(x, y, texel(x, y));
        const std::string path = folder + picture.file;
        ASSERT_TRUE(gl.driver->writeImageToFile(image, path.c_str()));
        // createImage hands over a reference that the caller must drop; the file is all that is
        // needed from here on.
        image->drop();

        // The same path goes in under two names, which must lead to one shared texture.
        images.RegisterImage(path, "held", -1);
        images.RegisterImage(path, "held2", -1);
        const ImageEntry* entry = images.SelectImage("held");
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(IsHeldTexture(entry->texture)) << "the engine keeps one texel of it";
        EXPECT_EQ(TextureSize(entry->texture), core::dimension2du(30, 20));
        EXPECT_EQ(entry->width, 30);
        // Opacity must follow from the file: the first picture has texels of alpha 128 and may not
        // be marked opaque, or it would be drawn without blending.
        EXPECT_EQ(entry->opaque, picture.format == video::ECF_R8G8B8);
        EXPECT_EQ(images.SelectImage("held2")->texture, entry->texture) << "one file, one texture";

        // Drawn 1:1 over black, against the same picture loaded the engine's way.
        std::vector<u32> held, reference;
        // The first pass draws the held texture and the second an ordinary one made from the same
        // file. Everything else is equal, so a difference can only come from how the texels are
        // kept.
        for (int pass = 0; pass < 2; ++pass) {
            video::ITexture* texture = entry->texture;
            if (pass == 1) {
                video::IImage* again = gl.driver->createImageFromFile(path.c_str());
                texture = gl.driver->addTexture("held-reference", again);
                again->drop();
            }
            gl.BeginFrame(SColor(255, 0, 0, 0));
            // At scale 2 the 30 x 20 picture covers x 10..70 and y 10..50, exactly the area the
            // loops below read.
            DrawSprite(texture, core::recti(0, 0, 30, 20), {40, 30}, {2, 2}, 0.0f);
            ASSERT_TRUE(gl.EndFrame());
            std::vector<u32>& out = pass == 0 ? held : reference;
            for (int y = 10; y < 50; ++y)
                for (int x = 10; x < 70; ++x) out.push_back(gl.Pixel(x, y).color & 0xFFFFFF);
            // Both pictures use this name for their reference, so the texture goes away as soon as
            // its pixels are read.
            if (pass == 1) gl.driver->removeTexture(texture);
        }
        EXPECT_EQ(held, reference);
        // The frame now holds the second pass. Pixel (41, 31) is 31 and 21 pixels into the
        // picture, which halves to texel (15, 10); its column is past the transparent ones, so the
        // colour arrives unchanged as 135, 130, 77.
        EXPECT_TRUE(ColourNear(gl.Pixel(41, 31), 15 * 9, 10 * 13, 77, 0));  // texel (15, 10)
        // The next round registers the same two names for another file, so the manager is emptied
        // first. The entry must not be used after this.
        images.ClearImages();
        std::remove(path.c_str());
    }
    gDevice = previousDevice;
}

TEST_F(DrawLayerGlTest, SameTextureAndModeGoOutInOneDrawCall) {
    video::ITexture* a = gl.SolidTexture("a", kRed);
    video::ITexture* b = gl.SolidTexture("b", kGreen);
    const core::recti source(0, 0, 16, 16);
    // drawCalls is also the number of material changes expected, since a new batch starts with its
    // material. Only a change of texture or blend mode, or a full batch, may split a run.
    struct Case {
        const char* name;
        int quads;
        std::function<void(int)> draw;  // draws quad i
        int drawCalls;
    } cases[] = {
        {"one texture", 200,
            [&](int i) {
                // Twenty squares to a row, edge to edge: quad 45 is in column 5 of row 2, centred
                // on (88, 40).
                DrawSprite(a, source, {8.0f + i % 20 * 16, 8.0f + i / 20 * 16}, {1, 1}, 0);
            },
            1},
        {"interleaved textures", 10,
            [&](int i) {
                // Quads must come out in the order they were drawn, so they may not be sorted by
                // texture to save calls, even though these do not overlap.
                DrawSprite(i % 2 ? b : a, source, {8.0f + i * 16, 8}, {1, 1}, 0);
            },
            10},
        {"two runs", 10,
            [&](int i) {
                DrawSprite(i < 5 ? a : b, source, {8.0f + i * 16, 8}, {1, 1}, 0);
            },
            2},
        {"blend mode change", 10,
            [&](int i) {
                DrawSprite(a, source, {8.0f + i * 16, 8}, {1, 1}, 0, 0xFFFFFFFF, false, false, i >= 5);
            },
            2},
        {"colours and turns share", 10,
            [&](int i) {
                // Tint and angle belong to the corners of each quad and need no new material. The
                // largest tint added is 9 x 0x111111 = 0x999999, which never reaches the alpha
                // byte.
                DrawSprite(a, source, {8.0f + i * 16, 8}, {1, 1}, i * 0.3f, 0xFF000000u | (i * 0x111111u));
            },
            1},
        {"more than one batch holds", DrawLayer::kMaxQuads + 10,
            [&](int i) {
                // Each quad is one pixel, centred on .5 so that it fills that pixel exactly, 300
                // to a row. The ten beyond the limit need a second call. Being the last case, this
                // is also the frame checked after the loop, where pixel (5, 5) belongs to quad
                // 1505.
                DrawSprite(a, core::recti(0, 0, 1, 1), {i % 300 + 0.5f, i / 300 + 0.5f}, {1, 1}, 0);
            },
            2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl.BeginFrame();
        const u32 before = gl.driver->getPrimitiveCountDrawn();
        for (int i = 0; i < c.quads; ++i) c.draw(i);
        // The last batch is still waiting after the loop and has to go out before the counts are
        // complete. They cover this frame alone, as each case expects just its own quads.
        layer.Flush();
        EXPECT_EQ(layer.Stats().quads, c.quads);
        EXPECT_EQ(layer.Stats().drawCalls, c.drawCalls);
        EXPECT_EQ(layer.Stats().materialSets, c.drawCalls);
        ASSERT_TRUE(gl.EndFrame());
        (void)before;
    }
    // The quads really reached the screen.
    EXPECT_TRUE(ColourNear(gl.Pixel(5, 5), 255, 0, 0, 0));
}

// The red square covers 18..82 and the blue one 40..60 inside it. Without the Flush the red quad
// would wait until the end of the frame and land on top of the blue, so (50, 50) would be red.
TEST_F(DrawLayerGlTest, FlushPutsTheQuadsUnderWhatTheDriverDrawsNext) {
    video::ITexture* red = gl.SolidTexture("red", kRed);
    gl.BeginFrame();
    DrawSprite(red, core::recti(0, 0, 16, 16), {50, 50}, {4, 4}, 0.0f);
    layer.Flush();  // as the frame does before its fade overlay
    gl.driver->draw2DRectangle(SColor(255, 0, 0, 255), core::recti(40, 40, 60, 60));
    DrawSprite(red, core::recti(0, 0, 16, 16), {150, 50}, {1, 1}, 0.0f);  // after the overlay: projection is back
    ASSERT_TRUE(gl.EndFrame());
    EXPECT_TRUE(ColourNear(gl.Pixel(50, 50), 0, 0, 255, 0));
    EXPECT_TRUE(ColourNear(gl.Pixel(35, 35), 255, 0, 0, 0));
    EXPECT_TRUE(ColourNear(gl.Pixel(150, 50), 255, 0, 0, 0));
}

TEST_F(DrawLayerGlTest, ATextureReleasedWhileItsQuadsWaitIsStillDrawn) {
    video::ITexture* red = gl.SolidTexture("red", kRed);
    gl.BeginFrame();
    DrawSprite(red, core::recti(0, 0, 16, 16), {50, 50}, {1, 1}, 0.0f);
    // This gives up the driver's hold on the texture while its quad is still queued. The texture
    // has to stay alive until EndFrame has sent the quad, and the test itself must not touch the
    // pointer again.
    gl.driver->removeTexture(red);  // an image dropped during the frame
    ASSERT_TRUE(gl.EndFrame());
    EXPECT_TRUE(ColourNear(gl.Pixel(50, 50), 255, 0, 0, 0));
}

TEST_F(DrawLayerGlTest, ProjectionFollowsTheWindowWhenItIsResized) {
    // As after a switch to full screen: the window grows and the driver's screen size with it.
    video::ITexture* red = gl.SolidTexture("red", kRed);
    // A frame at the old size comes first, so that the layer has already worked with that size and
    // must notice the change.
    gl.BeginFrame();
    ASSERT_TRUE(gl.EndFrame());
    const video::SExposedVideoData& data = gl.driver->getExposedVideoData();
    auto* display = static_cast<Display*>(data.OpenGLLinux.X11Display);
    ASSERT_NE(display, nullptr);
    XResizeWindow(display, data.OpenGLLinux.X11Window, 400, 300);
    // Xlib buffers requests, and the resize might otherwise stay in the client while the loop
    // below waits for it.
    XFlush(display);
    // The server may be slow to answer on a busy machine: wait for the resize with a generous deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (gl.driver->getScreenSize() != core::dimension2du(400, 300) && std::chrono::steady_clock::now() < deadline) {
        // The driver learns its new size from the window's events, which are handled only in
        // run(), so sleeping alone would never end the wait.
        gl.device->run();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(gl.driver->getScreenSize(), core::dimension2du(400, 300));

    gl.BeginFrame();
    DrawSprite(red, core::recti(0, 0, 16, 16), {390, 290}, {1.25f, 1.25f}, 0.0f);  // 380..400 x 280..300
    ASSERT_TRUE(gl.EndFrame());
    // The captured frame must have grown too, or the pixels checked next would lie outside it.
    ASSERT_EQ(gl.frame->getDimension(), core::dimension2du(400, 300));
    EXPECT_TRUE(ColourNear(gl.Pixel(381, 281), 255, 0, 0, 0));
    EXPECT_TRUE(ColourNear(gl.Pixel(399, 299), 255, 0, 0, 0));
    EXPECT_TRUE(ColourNear(gl.Pixel(378, 290), 100, 100, 100, 0));
}

TEST_F(DrawLayerGlTest, NoDriverDrawsNothing) {
    video::ITexture* red = gl.SolidTexture("red", kRed);
    gl.BeginFrame();
    // DrawQuad must turn the quad away at once instead of queueing it, and Flush must cope with
    // having neither quads nor driver. The pointer is restored before EndFrame, which needs a
    // working driver to finish the scene.
    gDriver = nullptr;
    DrawSprite(red, core::recti(0, 0, 16, 16), {50, 50}, {1, 1}, 0.0f);
    EXPECT_EQ(layer.PendingQuads(), 0);
    layer.Flush();
    gDriver = gl.driver;
    DrawSprite(nullptr, core::recti(0, 0, 16, 16), {50, 50}, {1, 1}, 0.0f);  // no texture
    EXPECT_EQ(layer.PendingQuads(), 0);
    ASSERT_TRUE(gl.EndFrame());
    EXPECT_TRUE(ColourNear(gl.Pixel(50, 50), 100, 100, 100, 0));
}

}  // namespace
