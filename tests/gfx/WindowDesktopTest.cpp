// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game window among the other windows of a desktop (openbox on a private X server): the names and
// properties a dock reads, free resizing, the windowed place kept for the next run, and a minimised
// game waiting like one in the background.

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "app/RememberedWindow.h"
#include "flow/EventCodes.h"
#include "loop/AppBase.h"
#include "loop/HeadlessRunner.h"
#include "platform/Platform.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "support/GameWindow.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include "support/XTestHelpers.h"  // after the engine's headers: Xlib's macros must not reach them

#include <unistd.h>
#include <cstring>
#include <string>

namespace {

class CountingApp : public AppBase {
public:
    CountingApp() : AppBase(nullptr) {}
    void UpdateFrame() override { ++updates; }
    int updates = 0;
};

// A private X server with openbox; the game's own folder as the working folder (its icon and cursor).
class WindowDesktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.Ok());
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        ASSERT_TRUE(xtest::WaitForWindowManager(display));
        char previous[4096] = {};
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        previousFolder = previous;
        ASSERT_EQ(chdir(GameWindow::GameFolder().c_str()), 0);
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
        if (!previousFolder.empty()) {
            EXPECT_EQ(chdir(previousFolder.c_str()), 0);
        }
    }
    bool Managed(Window window) {
        return xtest::WaitUntil([&] { return !xtest::LongProperty(display, window, "WM_STATE").empty(); });
    }
    std::string StringProperty(Window window, const char* name, const char* type) {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string value;
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                XInternAtom(display, type, False), &actual, &format, &count, &after, &data) == Success &&
            data) {
            if (format == 8) value.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        return value;
    }
    XvfbServer xvfb{1280, 1024, true};
    Display* display = nullptr;
    std::string previousFolder;
    FixedFrameClock clock;
};

TEST_F(WindowDesktop, TheWindowNamesItsClassProcessTitleAndIconAndMayBeResizedFreely) {
    PlatformContext context;
    ASSERT_TRUE(context.CreateDisplay(false, 4));
    const Window window = static_cast<Window>(context.windowHandle);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(Managed(window));

    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(display, window, &hint));
    EXPECT_STREQ(hint.res_name, "seravin2");
    EXPECT_STREQ(hint.res_class, "seravin2");
    XFree(hint.res_name);
    XFree(hint.res_class);

    const std::vector<long> pid = xtest::LongProperty(display, window, "_NET_WM_PID");
    ASSERT_EQ(pid.size(), 1u);
    EXPECT_EQ(pid[0], static_cast<long>(getpid()));
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(StringProperty(window, "WM_CLIENT_MACHINE", "STRING"), host) << "the process id's machine";
    EXPECT_EQ(StringProperty(window, "_NET_WM_NAME", "UTF8_STRING"), "Seravin II");
    const std::vector<long> icon = xtest::LongProperty(display, window, "_NET_WM_ICON");
    ASSERT_GE(icon.size(), 2u);
    EXPECT_GT(icon[0], 0);
    EXPECT_EQ(icon.size(), 2u + static_cast<size_t>(icon[0] * icon[1]));

    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display, window, &hints, &supplied));
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(hints.min_width, kMinWindowWidth);
    EXPECT_EQ(hints.min_height, kMinWindowHeight);
    EXPECT_FALSE(hints.flags & PMaxSize) << "any size the player drags";
    EXPECT_FALSE(hints.flags & PAspect);
}

// The player drags the window somewhere and to another size and quits; the next run opens it there.
// A full-screen run in between changes nothing of it.
TEST_F(WindowDesktop, TheWindowedPlaceAndSizeComeBackInTheNextRun) {
    const platform::WindowRect dragged{210, 160, 900, 600};
    ConfigRecord kept;
    {
        PlatformContext context;
        context.config.fullScreen = 0;
        ASSERT_TRUE(context.CreateDisplay(false, 4));
        context.activeOverride = 1;
        context.clock = &clock;
        const Window window = static_cast<Window>(context.windowHandle);
        ASSERT_TRUE(Managed(window));
        CountingApp app;
        app.BeginRun();
        // With the window's own gravity, the manager puts the window itself (not its frame) there.
        XMoveResizeWindow(display, window, dragged.x, dragged.y, dragged.width, dragged.height);
        XFlush(display);
        platform::WindowRect remembered;
        EXPECT_TRUE(xtest::WaitUntil([&] {
            app.RunPass();
            return RememberedWindow(context.config, remembered) && remembered.x == dragged.x &&
                remembered.y == dragged.y && remembered.width == dragged.width && remembered.height == dragged.height;
        })) << remembered.x
            << "," << remembered.y << " " << remembered.width << "x" << remembered.height;
        app.EndRun();
        context.clock = nullptr;
        kept = context.config;
    }
    {
        PlatformContext context;
        context.config = kept;
        ASSERT_TRUE(context.CreateDisplay(true, 4));
        ASSERT_TRUE(Managed(static_cast<Window>(context.windowHandle)));
        context.PumpMessages();
        context.RememberWindowPlace();
        kept = context.config;
    }
    PlatformContext context;
    context.config = kept;
    ASSERT_TRUE(context.CreateDisplay(false, 4));
    EXPECT_EQ(context.width, dragged.width);
    EXPECT_EQ(context.height, dragged.height);
    const Window window = static_cast<Window>(context.windowHandle);
    xtest::Geometry g;
    EXPECT_TRUE(xtest::WaitUntil([&] {
        context.PumpMessages();
        g = xtest::RootGeometry(display, window);
        return g.x == dragged.x && g.y == dragged.y && g.width == dragged.width && g.height == dragged.height;
    })) << g.x
        << "," << g.y << " " << g.width << "x" << g.height;
}

// Minimised, the game waits as it does in the background, in a window and in full screen (where an
// unfocused game goes on running): no frame is updated until the window is back.
TEST_F(WindowDesktop, AMinimisedGameWaitsUntilItsWindowIsBack) {
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "windowed");
        PlatformContext context;
        ASSERT_TRUE(context.CreateDisplay(fullScreen, 4));
        context.clock = &clock;
        const Window window = static_cast<Window>(context.windowHandle);
        ASSERT_TRUE(Managed(window));
        CountingApp app;
        app.BeginRun();
        platform::FocusWindow(context.windowHandle);
        ASSERT_TRUE(xtest::WaitUntil([&] {
            app.RunPass();
            return !context.inactive && app.updates > 0 && !context.WindowMinimized();
        }));

        XIconifyWindow(display, window, DefaultScreen(display));
        XFlush(display);
        ASSERT_TRUE(xtest::WaitUntil([&] {
            app.RunPass();
            return context.inactive && context.WindowMinimized();
        }));
        const int updates = app.updates;
        for (int i = 0; i < 20; ++i) app.RunPass();
        EXPECT_EQ(app.updates, updates);

        XMapWindow(display, window);
        XFlush(display);
        EXPECT_TRUE(xtest::WaitUntil([&] {
            platform::FocusWindow(context.windowHandle);
            app.RunPass();
            return app.updates > updates;
        }));
        app.EndRun();
        context.clock = nullptr;
    }
}

}  // namespace

namespace {

// The real game in its window, dragged smaller and switched to full screen: a click on the options'
// OK button, through the window's own input, closes the options at every size.
TEST(WindowGameClicks, TheOptionsOkIsHitInADraggedWindowAndInFullScreen) {
    if (!GameWindow::GameDataBuilt()) GTEST_SKIP() << "the default data has not been generated";
    GameWindow window;
    ASSERT_TRUE(window.Open()) << window.Failure();
    PlatformContext& context = *window.Context();
    ::Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    {
        GameHost host(&context);
        host.profiles.players[0].SetName("Anna");
        host.profiles.currentPlayer = 0;
        GameApp* app = TheGame();
        app->BeginRun();
        app->SetScene(SceneNumber::kMap);
        for (int i = 0; i < 50 && app->PassAllowed(); ++i) app->RunPass();
        const auto clickOk = [&](const char* where) {
            SCOPED_TRACE(where);
            app->ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0);
            for (int i = 0; i < 60 && app->PassAllowed(); ++i) app->RunPass();
            ASSERT_EQ(app->OpenDialog(), DialogNumber::kOptions);
            ASSERT_TRUE(window.ClickDialogElement(*app, "btnok"));
            EXPECT_TRUE(xtest::WaitUntil(
                [&] {
                    app->RunPass();
                    return app->dialogMode == kDialogNone;
                },
                20000))
                << "the click at " << context.mouseX << "," << context.mouseY << " missed the button";
        };
        XResizeWindow(display, static_cast<Window>(context.windowHandle), 800, 700);
        XFlush(display);
        ASSERT_TRUE(xtest::WaitUntil([&] {
            app->RunPass();
            return context.width == 800 && context.height == 700;
        }));
        clickOk("an 800 x 700 window");
        context.fullScreenToggleRequested = true;
        ASSERT_TRUE(xtest::WaitUntil([&] {
            app->RunPass();
            return context.width == 1280 && context.height == 1024;
        }));
        clickOk("full screen at 5:4");
        app->EndRun();
    }
    XCloseDisplay(display);
}

}  // namespace
