// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game window on a desktop with a window manager: the 1024 x 768 picture letterboxed in full screen
// at 5:4 and 16:9 and in a window the player resized, the mouse mapped back onto it, and no torn frame
// after switching between full screen and a window either way.

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "loop/AppBase.h"
#include "loop/HeadlessRunner.h"
#include "platform/Platform.h"
#include "scene/DrawLayer.h"
#include "scene/LkScene.h"
#include "scene/Vec2.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include "support/XTestHelpers.h"  // after the engine's headers: Xlib's macros must not reach them

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBackground = 0x203040;
constexpr uint32_t kCorner[4] = {
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};  // top-left, top-right, bottom-left, bottom-right
constexpr uint32_t kParked = 0xFFFFFF;
constexpr uint32_t kSprite = 0xFF00FF;

// A picture of the 1024 x 768 design space: a background, a marker in every corner, a panel parked
// outside it (as the game's screens park hidden panels) and a sprite that moves until frozen.
class MarkedPictureApp : public AppBase {
public:
    MarkedPictureApp() : AppBase(nullptr) { clearColor = 0xFF000000u; }
    void UpdateFrame() override {
        if (!frozen) ++frame;
    }
    void DrawFrame() override {
        if (!texture) texture = MakeWhite();
        const Letterbox& fit = gPlatformContext->letterbox;
        Fill(fit, 0, 0, 1024, 768, kBackground);
        Fill(fit, 0, 0, 64, 64, kCorner[0]);
        Fill(fit, 960, 0, 1024, 64, kCorner[1]);
        Fill(fit, 0, 704, 64, 768, kCorner[2]);
        Fill(fit, 960, 704, 1024, 768, kCorner[3]);
        Fill(fit, 1100, 300, 1400, 400, kParked);
        Fill(fit, -400, 300, -100, 400, kParked);
        Fill(fit, 400, -60, 600, -10, kParked);
        Fill(fit, 400, 780, 600, 840, kParked);
        const float x = 200.0f + 7.0f * static_cast<float>(frame % 60);
        Fill(fit, x, 300, x + 40, 340, kSprite);
    }
    void Fill(const Letterbox& fit, float left, float top, float right, float bottom, uint32_t rgb) {
        const irr::core::vector2df a = fit.DesignToWindow({left, top}), b = fit.DesignToWindow({right, bottom});
        DrawLayer::Get().DrawQuad(texture, irr::core::rectf(a.X, a.Y, b.X, b.Y), irr::core::recti(0, 0, 4, 4), {0, 0},
            0.0f, {.colour = 0xFF000000u | rgb, .opaqueTexture = true});
    }
    irr::video::ITexture* MakeWhite() {
        irr::video::IImage* image = gDriver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(4, 4));
        image->fill(irr::video::SColor(0xFFFFFFFFu));
        irr::video::ITexture* made = gDriver->addTexture(("white" + std::to_string(instance++)).c_str(), image);
        image->drop();
        return made;
    }
    void ReleaseResources() override {
        AppBase::ReleaseResources();
        texture = nullptr;
    }
    static inline int instance = 0;
    int frame = 0;
    bool frozen = false;
    irr::video::ITexture* texture = nullptr;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// What the window shows, read from the server once what the game sent has reached it.
Picture WindowPicture(Display* display, PlatformContext& context) {
    Display* game = static_cast<Display*>(gDriver->getExposedVideoData().OpenGLLinux.X11Display);
    if (game) XSync(game, False);
    Picture picture;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, static_cast<Window>(context.windowHandle), &attributes)) return picture;
    XImage* image = XGetImage(display, static_cast<Window>(context.windowHandle), 0, 0, attributes.width,
        attributes.height, AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[static_cast<size_t>(y) * picture.width + x] = XGetPixel(image, x, y) & 0xFFFFFFu;
    XDestroyImage(image);
    return picture;
}

// Every pixel outside the 4:3 picture is black; the corner markers and the background sit where the
// letterbox puts them; the panels parked outside the design space show nowhere.
void ExpectLetterboxed(const Picture& shown, const PlatformContext& context) {
    ASSERT_EQ(shown.width, context.width);
    ASSERT_EQ(shown.height, context.height);
    const Letterbox fit = FitPicture(shown.width, shown.height);
    EXPECT_EQ(context.letterbox.picture, fit.picture);
    EXPECT_FLOAT_EQ(context.uiScale, fit.scale);
    int outside = 0, parked = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const uint32_t pixel = shown.At(x, y);
            if (!fit.picture.isPointInside({x, y}) && pixel != 0) ++outside;
            if (pixel == kParked) ++parked;
        }
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < shown.height; ++y)
        if (shown.At(shown.width / 2, y) != 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    for (int x = 0; x < shown.width; ++x)
        if (shown.At(x, shown.height / 2) != 0) {
            if (left < 0) left = x;
            right = x;
        }
    SCOPED_TRACE("picture shown in rows " + std::to_string(top) + ".." + std::to_string(bottom) + ", columns " +
        std::to_string(left) + ".." + std::to_string(right));
    EXPECT_EQ(outside, 0) << "pixels shown beside the picture";
    EXPECT_EQ(parked, 0) << "pixels of panels parked outside the picture";
    const struct {
        float x, y;
        uint32_t rgb;
    } samples[] = {{32, 32, kCorner[0]}, {992, 32, kCorner[1]}, {32, 736, kCorner[2]}, {992, 736, kCorner[3]},
        {512, 600, kBackground}, {3, 384, kBackground}, {1021, 384, kBackground}, {512, 2, kBackground},
        {512, 765, kBackground}};
    for (const auto& sample : samples) {
        const irr::core::vector2df at = fit.DesignToWindow({sample.x, sample.y});
        EXPECT_EQ(shown.At(static_cast<int>(at.X), static_cast<int>(at.Y)), sample.rgb)
            << "design point " << sample.x << "," << sample.y << " in a " << shown.width << "x" << shown.height
            << " window";
    }
}

// The mouse over design points of the picture: the scene reads back the same points of its world.
void ExpectMouseMapsBack(MarkedPictureApp& app, PlatformContext& context) {
    const irr::core::vector2df points[] = {{32, 32}, {992, 736}, {512, 384}, {100, 700}, {1000, 10}};
    for (const irr::core::vector2df& design : points) {
        const irr::core::vector2df window = context.letterbox.DesignToWindow(design);
        irr::SEvent e{};
        e.EventType = irr::EET_MOUSE_INPUT_EVENT;
        e.MouseInput.Event = irr::EMIE_MOUSE_MOVED;
        e.MouseInput.X = static_cast<int>(window.X);
        e.MouseInput.Y = static_cast<int>(window.Y);
        context.InjectEvent(e);
        app.RunPass();
        const Vec2 world = app.screenWorld->GetMousePosition();
        // The window pixel under the design point holds it within one window pixel.
        const float tolerance = 1.0f / context.uiScale + 0.01f;
        EXPECT_NEAR(world.x, design.X - 512.0f, tolerance) << "design point " << design.X << "," << design.Y;
        EXPECT_NEAR(world.y, 384.0f - design.Y, tolerance) << "design point " << design.X << "," << design.Y;
    }
}

// A game window on a desktop with a window manager, its frame loop on a fixed clock.
struct DesktopWindow {
    DesktopWindow(int width, int height, bool fullScreen) : xvfb(width, height, true) {
        if (!xvfb.Ok() || !(display = XOpenDisplay(nullptr)) || !context.CreateDisplay(fullScreen, 4)) return;
        context.activeOverride = 1;
        context.clock = &clock;
        app.BeginRun();
        ok = true;
    }
    ~DesktopWindow() {
        if (ok) app.EndRun();
        context.clock = nullptr;
        if (display) XCloseDisplay(display);
    }
    // Runs passes until the window has this size on the server and in the game, then a few more, with
    // the sprite moving (so frames are redrawn where it went).
    // Every frame drawn once the game knows the new size shows the picture fitted to it.
    bool SettleAt(int width, int height) {
        app.frozen = false;
        const auto there = [&] {
            const xtest::Geometry g = xtest::RootGeometry(display, static_cast<Window>(context.windowHandle));
            return g.width == width && g.height == height && context.width == width && context.height == height;
        };
        // (A pass that draws nothing is not looked at: the window manager may have moved the window's
        // old pixels with it a moment ago, and the game redraws once it hears of that.)
        std::string last;
        const auto pass = [&] {
            const uint64_t drawn = app.framesDrawn, partial = app.framesPartial;
            const xtest::Geometry before = xtest::RootGeometry(display, static_cast<Window>(context.windowHandle));
            const int cw = context.width, ch = context.height;
            app.RunPass();
            const xtest::Geometry after = xtest::RootGeometry(display, static_cast<Window>(context.windowHandle));
            last = "server " + std::to_string(before.x) + "," + std::to_string(before.y) + " " +
                std::to_string(before.width) + "x" + std::to_string(before.height) + " -> " + std::to_string(after.x) +
                "," + std::to_string(after.y) + " " + std::to_string(after.width) + "x" + std::to_string(after.height) +
                " game " + std::to_string(cw) + "x" + std::to_string(ch) + " -> " + std::to_string(context.width) +
                "x" + std::to_string(context.height) +
                (app.framesPartial > partial      ? " partial"
                        : app.framesDrawn > drawn ? " whole"
                                                  : " none");
            return app.framesDrawn > drawn;
        };
        const bool reached = xtest::WaitUntil([&] {
            const bool drew = pass();
            if (!there()) return false;
            SCOPED_TRACE(last);
            if (drew) ExpectLetterboxed(WindowPicture(display, context), context);
            return true;
        });
        for (int i = 0; i < 12; ++i)
            if (pass() && i < 3 && there()) ExpectLetterboxed(WindowPicture(display, context), context);
        return reached;
    }
    // The window as the frames since the last change left it, then after a whole redraw of the same
    // frame: pixel for pixel the same.
    void ExpectNoTear() {
        app.frozen = true;
        app.RunPass();
        const uint64_t partialBefore = app.framesPartial;
        app.RunPass();
        const Picture left = WindowPicture(display, context);
        context.RequestRedraw();
        app.RunPass();
        const Picture whole = WindowPicture(display, context);
        EXPECT_EQ(app.framesPartial, partialBefore);
        ASSERT_EQ(left.width, whole.width);
        ASSERT_EQ(left.height, whole.height);
        size_t differing = 0;
        for (size_t i = 0; i < left.pixels.size(); ++i) differing += left.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differing, 0u) << "pixels of the window that a whole redraw changes";
        ExpectLetterboxed(whole, context);
    }
    void AltEnter() {
        irr::SEvent e{};
        e.EventType = irr::EET_KEY_INPUT_EVENT;
        for (auto [key, down] : {std::pair{irr::KEY_LMENU, true}, {irr::KEY_RETURN, true}, {irr::KEY_RETURN, false},
                 {irr::KEY_LMENU, false}}) {
            e.KeyInput.Key = key;
            e.KeyInput.PressedDown = down;
            context.InjectEvent(e);
        }
    }
    void F11() {
        irr::SEvent e{};
        e.EventType = irr::EET_KEY_INPUT_EVENT;
        e.KeyInput.Key = irr::KEY_F11;
        for (bool down : {true, false}) {
            e.KeyInput.PressedDown = down;
            context.InjectEvent(e);
        }
    }
    XvfbServer xvfb;
    Display* display = nullptr;
    PlatformContext context;
    FixedFrameClock clock;
    MarkedPictureApp app;
    bool ok = false;
};

struct Desktop {
    int width, height;
};

class WindowFit : public testing::TestWithParam<Desktop> {};

// Full screen at 5:4 and 16:9: the picture letterboxed or pillarboxed, the mouse mapped back onto it;
// Alt+Enter to a window and back, and F11 the same: after each switch, the window shows what a whole
// redraw shows.
TEST_P(WindowFit, FullScreenIsLetterboxedAndAltEnterNeverTearsEitherWay) {
    const Desktop desktop = GetParam();
    DesktopWindow window(desktop.width, desktop.height, false);
    ASSERT_TRUE(window.ok);
    ASSERT_TRUE(window.SettleAt(1024, 768));
    window.ExpectNoTear();

    window.AltEnter();
    ASSERT_TRUE(window.SettleAt(desktop.width, desktop.height)) << "full screen";
    EXPECT_EQ(window.context.config.fullScreen, 1);
    window.ExpectNoTear();
    ExpectMouseMapsBack(window.app, window.context);

    window.AltEnter();
    ASSERT_TRUE(window.SettleAt(1024, 768)) << "back to a window";
    EXPECT_EQ(window.context.config.fullScreen, 0);
    window.ExpectNoTear();
    ExpectMouseMapsBack(window.app, window.context);

    // F11 switches as Alt+Enter does.
    window.F11();
    ASSERT_TRUE(window.SettleAt(desktop.width, desktop.height)) << "full screen by F11";
    window.ExpectNoTear();
    window.F11();
    ASSERT_TRUE(window.SettleAt(1024, 768)) << "a window by F11";
    window.ExpectNoTear();
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowFit, testing::Values(Desktop{1280, 1024}, Desktop{1920, 1080}),
    [](const testing::TestParamInfo<Desktop>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The player drags the window to 800 x 700 (the window manager resizes it) and then to a wide 1200 x 600:
// the picture follows, letterboxed, whole, and the mouse still lands on it. Moved, it is drawn whole.
TEST(WindowFitResized, ADraggedWindowShowsTheWholePictureScaledToFit) {
    DesktopWindow window(1280, 1024, false);
    ASSERT_TRUE(window.ok);
    ASSERT_TRUE(window.SettleAt(1024, 768));
    for (const Desktop size : {Desktop{800, 700}, Desktop{1200, 600}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        XResizeWindow(window.display, static_cast<Window>(window.context.windowHandle), size.width, size.height);
        XFlush(window.display);
        ASSERT_TRUE(window.SettleAt(size.width, size.height));
        window.ExpectNoTear();
        ExpectMouseMapsBack(window.app, window.context);
    }
    // Moved without a change of size: redrawn whole, still whole afterwards.
    const Window game = static_cast<Window>(window.context.windowHandle);
    const uint64_t wholeBefore = window.app.framesDrawn - window.app.framesPartial;
    XMoveWindow(window.display, game, 40, 30);
    XFlush(window.display);
    EXPECT_TRUE(xtest::WaitUntil([&] {
        window.app.RunPass();
        const xtest::Geometry g = xtest::RootGeometry(window.display, game);
        return g.x == 40 && g.y == 30 && window.app.framesDrawn - window.app.framesPartial >= wholeBefore + 2;
    }));
    ASSERT_TRUE(window.SettleAt(1200, 600));
    window.ExpectNoTear();
}

TEST(WindowFitMapping, PictureRectanglesAndTheMappingBack) {
    const struct {
        int w, h;
        float scale;
        irr::core::recti picture;
    } cases[] = {
        {1024, 768, 1.0f, {0, 0, 1024, 768}},
        {1280, 1024, 1.25f, {0, 32, 1280, 992}},
        {1920, 1080, 1.40625f, {240, 0, 1680, 1080}},
        {800, 700, 0.78125f, {0, 50, 800, 650}},
        {1200, 600, 0.78125f, {200, 0, 1000, 600}},
        {801, 700, 801.0f / 1024.0f, {0, 50, 801, 650}},  // 600.8 high: bars of whole pixels on both sides
        {0, 0, 1.0f, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Letterbox fit = FitPicture(c.w, c.h);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.picture, c.picture);
        if (c.w == 0) continue;
        for (const irr::core::vector2df& design : {irr::core::vector2df(0, 0), {1024, 768}, {300.5f, 17.25f}}) {
            const irr::core::vector2df back = fit.WindowToDesign(fit.DesignToWindow(design));
            EXPECT_NEAR(back.X, design.X, 1e-3f);
            EXPECT_NEAR(back.Y, design.Y, 1e-3f);
        }
        const irr::core::vector2df corner = fit.DesignToWindow({0, 0});
        EXPECT_NEAR(corner.X, c.picture.UpperLeftCorner.X, 0.5f);
        EXPECT_NEAR(corner.Y, c.picture.UpperLeftCorner.Y, 0.5f);
    }
}

}  // namespace
