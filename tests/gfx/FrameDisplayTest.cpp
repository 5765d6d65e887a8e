// The frame on a real OpenGL window under a private X server: display creation, the window's title,
// the clear colour and the fade overlay in a screenshot read back from the frame.

#include "app/AppBase.h"
#include "app/EngineGlobals.h"
#include "app/HeadlessRunner.h"
#include "app/PlatformContext.h"
#include "platform/Platform.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include "support/XTestHelpers.h"  // after the engine's headers: Xlib's macros must not reach them

#include <cmath>
#include <memory>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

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
    gTimerAvailable = true;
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

TEST(FrameDisplay, AStillFrameIsDrawnAgainOnlyWhenTheWindowIsExposed) {
    XvfbServer xvfb(1280, 1024);
    ASSERT_TRUE(xvfb.Ok());
    PlatformContext context;
    ASSERT_TRUE(context.CreateDisplay(false, 4));
    context.activeOverride = 1;
    FixedFrameClock clock;
    context.clock = &clock;
    gTimerAvailable = true;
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
    context.clock = nullptr;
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
    gTimerAvailable = true;
    FadingApp app;
    app.BeginRun();
    for (int i = 0; i < 3; ++i) app.RunPass();
    ASSERT_TRUE(app.PassAllowed());

    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XDestroyWindow(other, static_cast<Window>(context.windowHandle));
    XSync(other, False);
    XCloseDisplay(other);
    const bool ended = xtest::WaitUntil([&] {
        if (app.PassAllowed()) app.RunPass();
        return !app.PassAllowed();
    }, 20000);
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
        gTimerAvailable = true;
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
