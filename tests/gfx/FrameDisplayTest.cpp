// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The frame on a real OpenGL window under a private X server: display creation, the window's title,
// the clear colour and the fade overlay in a screenshot read back from the frame.

#include "app/EngineGlobals.h"
#include "app/FramePresenter.h"
#include "app/PlatformContext.h"
#include "loop/AppBase.h"
#include "loop/HeadlessRunner.h"
#include "platform/Platform.h"
#include "scene/DrawLayer.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include "support/XTestHelpers.h"  // after the engine's headers: Xlib's macros must not reach them

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

class FadingApp : public AppBase {
public:
    FadingApp() : AppBase(nullptr) { clearColor = 0xFF0000FFu; }  // opaque blue
    void UpdateFrame() override { FadeToColor(FrameStepMs()); }
};

irr::video::SColor PixelOf(const std::string& file, int x, int y) {
    irr::video::IImage* image = gDriver->createImageFromFile(file.c_str());
    if (!image) return irr::video::SColor(0);
    irr::video::SColor c = image->getPixel(x, y);
    image->drop();
    return c;
}

TEST(FrameDisplay, OpenGLWindowWithTitleAndFadeOverBlue) {
    XvfbServer xvfb(1280, 1024);
    ASSERT_TRUE(xvfb.Ok());
    PlatformContext context;
    ASSERT_TRUE(context.CreateDisplay(false, 4)) << "Direct3D is asked for: OpenGL stands in";
    EXPECT_EQ(context.driverUsed, irr::video::EDT_OPENGL);
    EXPECT_EQ(context.desktopWidth, 1280);
    EXPECT_EQ(context.desktopHeight, 1024);
    EXPECT_EQ(context.width, 1024);
    EXPECT_EQ(context.height, 768);
    EXPECT_EQ(context.config.driverType, 4) << "config.dat keeps the number it was asked for";
    EXPECT_TRUE(std::isfinite(1000.0f / context.refreshRate) && context.refreshRate > 0.0f);
    EXPECT_NE(context.windowHandle, 0u);
    EXPECT_EQ(platform::FindWindowByTitle("Seravin II"), context.windowHandle);

    // The frame loop draws into this window: clear to blue, the fade to red half way.
    context.activeOverride = 1;
    FixedFrameClock clock;
    context.clock = &clock;
    FadingApp app;
    app.StartFade(0xFF0000u, 255.0f);  // 255 alpha units a second
    app.BeginRun();
    while (app.fadeOutAlpha < 127.0f && app.PassAllowed()) app.RunPass();
    std::string shot = std::string(SERAVIN_BINARY_DIR) + "/tests/frame-fade.png";
    app.captureNextFrame = shot;
    app.RunPass();
    app.EndRun();
    ASSERT_TRUE(std::filesystem::exists(shot));
    irr::video::SColor c = PixelOf(shot, 512, 384);
    float a = app.overlayAlpha / 255.0f;
    EXPECT_NEAR(c.getRed(), 255.0f * a, 3.0f);
    EXPECT_NEAR(c.getBlue(), 255.0f * (1.0f - a), 3.0f);
    EXPECT_EQ(c.getGreen(), 0u);
    context.clock = nullptr;
}

// Nothing moves: after its first frame the picture on screen stays right without drawing.
class StillApp : public AppBase {
public:
    StillApp() : AppBase(nullptr) { clearColor = 0xFF00FF00u; }
};

// A game window on a private X server, active, its frame loop on a fixed clock.
struct ActiveWindow {
    ActiveWindow() {
        if (!xvfb.Ok() || !context.CreateDisplay(false, 4)) return;
        context.activeOverride = 1;
        context.clock = &clock;
        ok = true;
    }
    ~ActiveWindow() { context.clock = nullptr; }
    XvfbServer xvfb{1280, 1024};
    PlatformContext context;
    FixedFrameClock clock;
    bool ok = false;
};

TEST(FrameDisplay, AStillFrameIsDrawnAgainOnlyWhenTheWindowIsExposed) {
    ActiveWindow window;
    ASSERT_TRUE(window.ok);
    StillApp app;
    app.BeginRun();
    for (int i = 0; i < 5; ++i) app.RunPass();
    // The window's own arrival (mapping, first exposure) may ask for a frame or two; then none.
    const uint64_t settled = app.framesDrawn;
    for (int i = 0; i < 5; ++i) app.RunPass();
    EXPECT_EQ(app.framesDrawn, settled);
    EXPECT_GE(app.framesSkipped, 5u);

    // Another window over the game's and away again: the uncovered part must be painted again.
    ::Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window cover = xtest::CreateWindow(display, 0, 0, 300, 300);
    XUnmapWindow(display, cover);
    XSync(display, False);
    EXPECT_TRUE(xtest::WaitUntil([&] {
        app.RunPass();
        return app.framesDrawn > settled;
    }));
    XDestroyWindow(display, cover);
    XCloseDisplay(display);
    app.EndRun();
}

// A smooth-filtered picture over the whole window with sprites moving over it (blended, rotated,
// additive, at fractional positions), optionally under a black fade.
class MovingSpritesApp : public AppBase {
public:
    MovingSpritesApp() : AppBase(nullptr) {}
    void UpdateFrame() override {
        ++frame;
        if (fading) FadeToColor(FrameStepMs());
    }
    void DrawFrame() override {
        if (!picture) {
            picture = MakeTexture("moving-picture", 64, 48,
                [](int x, int y) { return irr::video::SColor(255, x * 4, y * 5, (x ^ y) * 4); });
            sprite = MakeTexture("moving-sprite", 16, 16,
                [](int x, int y) { return irr::video::SColor((x + y) * 8, 255 - x * 12, y * 15, 128); });
        }
        DrawLayer& layer = DrawLayer::Get();
        const irr::core::dimension2du size = gDriver->getScreenSize();
        layer.DrawQuad(picture, irr::core::rectf(0, 0, size.Width, size.Height), irr::core::recti(0, 0, 64, 48), {0, 0},
            0.0f, {.colour = 0xFFFFFFFFu, .useTextureAlpha = true, .opaqueTexture = true});
        if (floors) {
            // Floor tiles under everything that moves, blended over the picture; one of them changes
            // every ten frames, as a tile does when it is cleared.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 10; ++c) {
                    const float x = 560.0f + 41.5f * c, y = 60.0f + 41.5f * r;
                    const bool cleared = c == (frame / 10) % 10 && r == 1;
                    layer.DrawQuad(sprite, irr::core::rectf(x, y, x + 42.25f, y + 42.25f),
                        irr::core::recti(0, 0, 16, 16), {x, y}, 0.0f,
                        {.colour = cleared ? 0xA0FFFFFFu : 0xE0C0C0FFu, .useTextureAlpha = true});
                }
            layer.MarkStillEnd();
            // A sprite gliding over them: where it passes, the still picture is what shows.
            const float x = 540.0f + 9.0f * frame, y = 95.0f + 0.5f * frame;
            layer.DrawQuad(sprite, irr::core::rectf(x, y, x + 30.0f, y + 30.0f), irr::core::recti(0, 0, 16, 16), {x, y},
                0.0f, {.colour = 0xFFFFFFFFu, .useTextureAlpha = true});
        }
        for (int i = 0; i < 4; ++i) {
            const float x = 100.0f + 150.0f * i + 3.7f * frame, y = 200.0f + 40.0f * i - 2.3f * frame;
            const irr::core::rectf dest(x, y, x + 24.5f, y + 24.5f);
            layer.DrawQuad(sprite, dest, irr::core::recti(0, 0, 16, 16), dest.getCenter(), i == 1 ? 0.1f * frame : 0.0f,
                {.colour = i == 2 ? 0xC0FF8040u : 0xFFFFFFFFu, .useTextureAlpha = true, .additive = i == 3});
        }
        // One still sprite overlapped by the moving ones now and then.
        layer.DrawQuad(sprite, irr::core::rectf(400, 180, 440, 220), irr::core::recti(0, 0, 16, 16), {420, 200}, 0.0f,
            {.colour = 0xFFFFFFFFu, .useTextureAlpha = true});
        // A board of cells a little larger than their squares with a wave running along its diagonals,
        // three cells wide, drawn among still cells in the same batch.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 12; ++c) {
                const float x = 60.0f + 36.0f * c, y = 260.0f + 36.0f * r;
                const int behind = frame - (c + r);
                const bool shining = behind >= 0 && behind < 3;
                layer.DrawQuad(sprite, irr::core::rectf(x - 2.5f, y - 2.5f, x + 38.5f, y + 38.5f),
                    irr::core::recti(0, 0, 16, 16), {x + 18.0f, y + 18.0f}, 0.0f,
                    {.colour = shining ? 0xFFFFE0A0u - 0x100u * behind : 0xFFFFFFFFu, .useTextureAlpha = true});
            }
    }
    irr::video::ITexture* MakeTexture(const char* name, int w, int h, irr::video::SColor (*texel)(int, int)) {
        irr::video::IImage* image = gDriver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image->setPixel(x, y, texel(x, y));
        irr::video::ITexture* texture =
            gDriver->addTexture((std::string(name) + std::to_string(instance)).c_str(), image);
        image->drop();
        return texture;
    }
    static inline int instances = 0;
    int instance = instances++;
    int frame = 0;
    bool fading = false;
    bool floors = false;
    irr::video::ITexture *picture = nullptr, *sprite = nullptr;
};

// Presents every frame whole, as on a window whose swap loses the back buffer.
class WholeFramePresenter : public FramePresenter {
public:
    bool PresentsRectangles(irr::video::IVideoDriver*) override { return false; }
    void PresentWhole(irr::video::IVideoDriver* driver) override { driver->endScene(); }
    void PresentRectangles(irr::video::IVideoDriver* driver, const irr::core::recti*, int) override {
        driver->endScene();
    }
};

// The window's own presenter, counting the partial frames that drew the still picture and those that
// made it again in places.
class StillCountingPresenter : public FramePresenter {
public:
    bool PresentsRectangles(irr::video::IVideoDriver* driver) override {
        return WindowPresenter().PresentsRectangles(driver);
    }
    void PresentWhole(irr::video::IVideoDriver* driver) override { WindowPresenter().PresentWhole(driver); }
    void PresentRectangles(irr::video::IVideoDriver* driver, const irr::core::recti* rects, int count) override {
        if (DrawLayer::Get().StillQuads() > 0) ++partialOverStill;
        if (DrawLayer::Get().Stats().stillMade > 0) ++partialRepairs;
        WindowPresenter().PresentRectangles(driver, rects, count);
    }
    int partialOverStill = 0, partialRepairs = 0;
};

// What the window shows after each of `frames` passes, as 0xRRGGBB.
std::vector<std::vector<uint32_t>> WindowPictures(AppBase& app, PlatformContext& context, int frames) {
    std::vector<std::vector<uint32_t>> pictures;
    Display* game = static_cast<Display*>(gDriver->getExposedVideoData().OpenGLLinux.X11Display);
    Display* display = XOpenDisplay(nullptr);
    app.BeginRun();
    for (int f = 0; f < frames && app.PassAllowed(); ++f) {
        app.RunPass();
        XSync(game, False);  // what the game sent has reached the server before it is read
        XImage* image = XGetImage(display, static_cast<Window>(context.windowHandle), 0, 0, context.width,
            context.height, AllPlanes, ZPixmap);
        if (!image) break;
        std::vector<uint32_t> picture(static_cast<size_t>(context.width) * context.height);
        for (int y = 0; y < context.height; ++y)
            for (int x = 0; x < context.width; ++x)
                picture[static_cast<size_t>(y) * context.width + x] = XGetPixel(image, x, y) & 0xFFFFFFu;
        XDestroyImage(image);
        pictures.push_back(std::move(picture));
    }
    app.EndRun();
    XCloseDisplay(display);
    return pictures;
}

int LargestChannelDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int& differing) {
    int largest = 0;
    differing = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++differing;
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(
                largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
    }
    return largest;
}

// Frame by frame, two series of window pictures: no channel further apart than the tolerance (and, at
// none, not one pixel different).
void ExpectSameFrames(
    const std::vector<std::vector<uint32_t>>& a, const std::vector<std::vector<uint32_t>>& b, int tolerance) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t f = 0; f < a.size(); ++f) {
        int differing = 0;
        EXPECT_LE(LargestChannelDifference(a[f], b[f], differing), tolerance) << "frame " << f;
        if (tolerance == 0) {
            EXPECT_EQ(differing, 0) << "frame " << f;
        } else if (differing) {
            std::printf("frame %zu: %d pixels off by at most %d\n", f, differing, tolerance);
        }
    }
}

// A still picture, and a sprite changing every frame just outside the window.
class ChangesOffTheWindowApp : public MovingSpritesApp {
public:
    void DrawFrame() override {
        if (!picture) {
            picture = MakeTexture(
                "offwindow-picture", 8, 8, [](int x, int y) { return irr::video::SColor(255, x * 30, y * 30, 90); });
            sprite =
                MakeTexture("offwindow-sprite", 8, 8, [](int, int) { return irr::video::SColor(255, 255, 255, 255); });
        }
        DrawLayer& layer = DrawLayer::Get();
        const irr::core::dimension2du size = gDriver->getScreenSize();
        layer.DrawQuad(picture, irr::core::rectf(0, 0, size.Width, size.Height), irr::core::recti(0, 0, 8, 8), {0, 0},
            0.0f, {.colour = 0xFFFFFFFFu, .opaqueTexture = true});
        const float x = static_cast<float>(size.Width) + 20.0f;
        layer.DrawQuad(sprite, irr::core::rectf(x, 40, x + 30, 70), irr::core::recti(0, 0, 8, 8), {x, 40}, 0.0f,
            {.colour = 0xFF000000u | static_cast<uint32_t>(frame * 997), .useTextureAlpha = true});
    }
};

TEST(FrameDisplay, AFrameChangedOnlyOutsideTheWindowIsNeitherDrawnNorPresented) {
    ActiveWindow window;
    ASSERT_TRUE(window.ok);
    ChangesOffTheWindowApp app;
    app.BeginRun();
    for (int i = 0; i < 5; ++i) app.RunPass();
    const uint64_t settled = app.framesDrawn, skipped = app.framesSkipped;
    for (int i = 0; i < 5; ++i) app.RunPass();
    EXPECT_EQ(app.framesDrawn, settled);
    EXPECT_EQ(app.framesSkipped, skipped + 5);
    app.EndRun();
}

TEST(FrameDisplay, FramesRedrawnWhereTheyChangedShowThePixelsOfWholeFrames) {
    ActiveWindow window;
    ASSERT_TRUE(window.ok);
    PlatformContext& context = window.context;
    constexpr int kFrames = 24;

    MovingSpritesApp partial;
    const auto redrawn = WindowPictures(partial, context, kFrames);
    EXPECT_GE(partial.framesPartial, static_cast<uint64_t>(kFrames - 3))
        << "the software rasteriser's window keeps its back buffer: the moving sprites are drawn alone";
    MovingSpritesApp whole;
    WholeFramePresenter wholePresenter;
    whole.presenter = &wholePresenter;
    const auto drawn = WindowPictures(whole, context, kFrames);
    EXPECT_EQ(whole.framesPartial, 0u);
    ASSERT_EQ(redrawn.size(), static_cast<size_t>(kFrames));
    ExpectSameFrames(redrawn, drawn, 0);

    // A black fade: the frame's colours darkened against the overlay drawn over the frame.
    MovingSpritesApp darkened, overlaid;
    overlaid.darkenBlackFades = false;
    for (MovingSpritesApp* app : {&darkened, &overlaid}) {
        app->fading = true;
        app->StartFade(0, 2000.0f);
    }
    const auto dark = WindowPictures(darkened, context, kFrames);
    const auto over = WindowPictures(overlaid, context, kFrames);
    ExpectSameFrames(dark, over, 1);
}

// The still layers (a picture and floor tiles under moving sprites) composed into one picture, repaired
// in partial frames where a tile changes, show exactly what drawing every layer in whole frames shows;
// under a black fade the darkened picture is within one step of the layers darkened one by one.
TEST(FrameDisplay, StillLayersMadeAgainWhereATileChangesShowThePixelsOfTheLayers) {
    ActiveWindow window;
    ASSERT_TRUE(window.ok);
    PlatformContext& context = window.context;
    constexpr int kFrames = 48;

    MovingSpritesApp composed;
    composed.floors = true;
    StillCountingPresenter counting;
    composed.presenter = &counting;
    const auto redrawn = WindowPictures(composed, context, kFrames);
    EXPECT_GE(counting.partialOverStill, kFrames / 2) << "most frames draw the still picture in their rectangles";
    EXPECT_GE(counting.partialRepairs, 2) << "the tiles changed in partial frames";

    DrawLayer::Get().SetComposeStill(false);
    MovingSpritesApp layered;
    layered.floors = true;
    WholeFramePresenter wholePresenter;
    layered.presenter = &wholePresenter;
    const auto drawn = WindowPictures(layered, context, kFrames);
    ASSERT_EQ(redrawn.size(), static_cast<size_t>(kFrames));
    ExpectSameFrames(redrawn, drawn, 0);

    MovingSpritesApp overlaid;
    overlaid.floors = true;
    overlaid.darkenBlackFades = false;
    overlaid.fading = true;
    overlaid.StartFade(0, 1000.0f);
    const auto over = WindowPictures(overlaid, context, kFrames);
    DrawLayer::Get().SetComposeStill(true);
    MovingSpritesApp darkened;
    darkened.floors = true;
    darkened.fading = true;
    darkened.StartFade(0, 1000.0f);
    const auto dark = WindowPictures(darkened, context, kFrames);
    ExpectSameFrames(dark, over, 1);
}

// Another client destroys the game window: the loop ends as after a close (before, the game went on
// drawing into nothing, without a window, for ever).
TEST(FrameDisplay, AWindowDestroyedFromOutsideEndsTheLoop) {
    XvfbServer xvfb(1280, 1024);
    ASSERT_TRUE(xvfb.Ok());
    PlatformContext context;
    ASSERT_TRUE(context.CreateDisplay(false, 4));
    ASSERT_NE(context.windowHandle, 0u);
    context.activeOverride = 1;
    FixedFrameClock clock;
    context.clock = &clock;
    FadingApp app;
    app.BeginRun();
    for (int i = 0; i < 3; ++i) app.RunPass();
    ASSERT_TRUE(app.PassAllowed());

    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XDestroyWindow(other, static_cast<Window>(context.windowHandle));
    XSync(other, False);
    XCloseDisplay(other);
    const bool ended = xtest::WaitUntil(
        [&] {
            if (app.PassAllowed()) app.RunPass();
            return !app.PassAllowed();
        },
        20000);
    EXPECT_TRUE(ended);
    app.EndRun();
    context.clock = nullptr;
}

// The X server goes away under a running game: nothing can be drawn or shown any more, but the action
// the game registers (writing the settings and the save) runs before the process ends.
void MarkConnectionLost() {
    if (const char* path = std::getenv("SERAVIN_LOST_MARK")) std::fclose(std::fopen(path, "w"));
}

TEST(FrameDisplay, ALostXConnectionRunsTheGamesLastWritesBeforeTheEnd) {
    const std::string mark = std::string(SERAVIN_BINARY_DIR) + "/tests/connection-lost.mark";
    std::filesystem::remove(mark);
    setenv("SERAVIN_LOST_MARK", mark.c_str(), 1);
    auto xvfb = std::make_unique<XvfbServer>(1024, 768);
    ASSERT_TRUE(xvfb->Ok());
    const std::string started = mark + ".started";
    std::filesystem::remove(started);
    pid_t child = xtest::Fork([&] {
        PlatformContext context;
        if (!context.CreateDisplay(false, 4)) _exit(3);
        platform::SetConnectionLostAction(&MarkConnectionLost);
        context.activeOverride = 1;
        FixedFrameClock clock;
        context.clock = &clock;
        FadingApp app;
        app.BeginRun();
        std::fclose(std::fopen(started.c_str(), "w"));
        for (;;) app.RunPass();
    });
    ASSERT_TRUE(xtest::WaitUntil([&] { return std::filesystem::exists(started); }, 30000));
    xvfb.reset();
    EXPECT_EQ(xtest::WaitForChild(child, 30000), 1) << "the process ends, with a failure";
    EXPECT_TRUE(std::filesystem::exists(mark));
    std::filesystem::remove(mark);
    std::filesystem::remove(started);
    unsetenv("SERAVIN_LOST_MARK");
}

}  // namespace
