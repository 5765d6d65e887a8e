// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// gtest first: Xlib's macros (None, Bool) break its headers.
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "support/XTestHelpers.h"
#include "support/XvfbServer.h"

#include <X11/extensions/Xfixes.h>
#include <dlfcn.h>

namespace {

// Window calls of the platform layer are checked from a second X connection: a test creates a
// window on a private server, hands its id to the platform and reads the result back from the
// server. Requests on the two connections are not ordered against each other, so tests call XSync
// before the platform has to see their changes and poll for effects that may arrive late. One
// fixture runs a bare server and the other adds a window manager, because full screen and mapping
// work differently under each.
constexpr int kScreenWidth = 1152;
constexpr int kScreenHeight = 864;

class PlatformWindow : public testing::Test {
protected:
    // The choice of a manager goes through the constructor because the server is a member built
    // there, before SetUp runs.
    explicit PlatformWindow(bool withWindowManager = false) : server(kScreenWidth, kScreenHeight, withWindowManager) {}
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        // The platform's connection must not outlive this test's X server.
        platform::ShutdownWindowing();
        if (display) XCloseDisplay(display);
    }
    XvfbServer server;
    Display* display = nullptr;
};

class PlatformWindowWithManager : public PlatformWindow {
protected:
    PlatformWindowWithManager() : PlatformWindow(true) {}
    // The base comes first: it opens the display that the wait for the manager uses.
    void SetUp() override {
        PlatformWindow::SetUp();
        ASSERT_TRUE(xtest::WaitForWindowManager(display));
    }
    // The manager has taken the window over once it records the window's state.
    bool WaitUntilManaged(Window window) {
        return xtest::WaitUntil([&] { return !xtest::LongProperty(display, window, "WM_STATE").empty(); });
    }
};

TEST_F(PlatformWindow, DesktopIsTheScreenAndItsRefreshRateIsUnknown) {
    platform::DesktopInfo info;
    ASSERT_TRUE(platform::QueryDesktop(info));
    EXPECT_EQ(info.width, kScreenWidth);
    EXPECT_EQ(info.height, kScreenHeight);
    // The virtual server has no dot clock: the caller picks the frame rate.
    EXPECT_EQ(info.refreshHz, 0.0f);
}

TEST_F(PlatformWindow, TitleIsSetAndWindowsAreFoundByTitleAlsoInsideFrames) {
    Window game = xtest::CreateWindow(display, 10, 10, 320, 240);
    platform::SetWindowTitle(game, "Seravin II");
    EXPECT_EQ(platform::FindWindowByTitle("Seravin II"), game);
    char* name = nullptr;
    ASSERT_TRUE(XFetchName(display, game, &name));
    EXPECT_STREQ(name, "Seravin II");
    XFree(name);

    // A window manager's frame holds the window one level down.
    Window frame = xtest::CreateWindow(display, 400, 10, 330, 260);
    XSetWindowAttributes attributes{};
    Window inner =
        XCreateWindow(display, frame, 5, 15, 320, 240, 0, CopyFromParent, InputOutput, CopyFromParent, 0, &attributes);
    XStoreName(display, inner, "Framed");
    XMapWindow(display, inner);
    // The platform searches over its own connection, so the server must have handled the creation,
    // title and mapping first.
    XSync(display, False);
    EXPECT_EQ(platform::FindWindowByTitle("Framed"), inner);
    // Only a whole title matches: "Seravin" is the start of an existing one and still finds
    // nothing.
    EXPECT_EQ(platform::FindWindowByTitle("Seravin"), 0u);
    EXPECT_EQ(platform::FindWindowByTitle(""), 0u);
}

TEST_F(PlatformWindow, IconIsStoredAsWidthHeightAndArgbValues) {
    Window game = xtest::CreateWindow(display, 0, 0, 320, 240);
    std::vector<uint32_t> icon(16 * 8);
    // Each pixel gets its own colour, so a swapped or shifted value shows. Pixel 2 is 0xFF020406,
    // and the last, 127, adds 0x7FFF7D, which still leaves the alpha byte alone.
    for (size_t i = 0; i < icon.size(); ++i) icon[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203u);
    // A partly transparent pixel shows that alpha is stored and that, unlike in the cursor, the
    // colours are not multiplied by it.
    icon[5] = 0x80FF8040u;
    ASSERT_TRUE(platform::SetWindowIcon(game, icon.data(), 16, 8));

    // Xlib hands 32-bit property items over as longs, which may be wider; the cast below compares
    // just the low 32 bits. 16 x 8 pixels and the two sizes make 130 items.
    std::vector<long> stored = xtest::LongProperty(display, game, "_NET_WM_ICON");
    ASSERT_EQ(stored.size(), 2 + icon.size());
    EXPECT_EQ(stored[0], 16);
    EXPECT_EQ(stored[1], 8);
    for (size_t i = 0; i < icon.size(); ++i) EXPECT_EQ(static_cast<uint32_t>(stored[2 + i]), icon[i]) << i;

    EXPECT_FALSE(platform::SetWindowIcon(game, icon.data(), 0, 8));
    EXPECT_FALSE(platform::SetWindowIcon(game, nullptr, 16, 8));
    EXPECT_FALSE(platform::SetWindowIcon(0, icon.data(), 16, 8));
    // Xlib's default handler ends the process on an error such as a bad window id, so the call has
    // to catch it and return false.
    EXPECT_FALSE(platform::SetWindowIcon(0x7FFFFF0, icon.data(), 16, 8)) << "no such window";
}

// The pointer's current cursor, read back through the fixes extension (loaded at run time).
struct CursorImage {
    int width = 0, height = 0, xhot = 0, yhot = 0;
    std::vector<uint32_t> pixels;
};
// Any missing piece gives false, so a caller polling with WaitUntil simply tries again until its
// time is up.
bool ReadCursor(Display* display, CursorImage& out) {
    // Static, so the library is loaded once and stays loaded for later calls.
    static void* library = dlopen("libXfixes.so.3", RTLD_NOW);
    if (!library) return false;
    auto queryVersion = reinterpret_cast<Status (*)(Display*, int*, int*)>(dlsym(library, "XFixesQueryVersion"));
    auto getImage = reinterpret_cast<XFixesCursorImage* (*)(Display*)>(dlsym(library, "XFixesGetCursorImage"));
    if (!queryVersion || !getImage) return false;
    // In: the version asked for; out: the one the server offers. The extension expects this
    // exchange before its other requests.
    int major = 4, minor = 0;
    if (!queryVersion(display, &major, &minor)) return false;
    XFixesCursorImage* image = getImage(display);
    if (!image) return false;
    out.width = image->width;
    out.height = image->height;
    out.xhot = image->xhot;
    out.yhot = image->yhot;
    // The extension stores each 32-bit ARGB pixel in an unsigned long, so the copy narrows them
    // one by one, and it must happen before XFree.
    out.pixels.assign(image->pixels, image->pixels + image->width * image->height);
    XFree(image);
    return true;
}

TEST_F(PlatformWindow, ArrowCursorIsInstalledInColourAndRestoredAfterTheEngineDropsIt) {
    Window game = xtest::CreateWindow(display, 0, 0, kScreenWidth, kScreenHeight);
    // The server shows the cursor of the window under the pointer, so the pointer is moved inside
    // the game window.
    XWarpPointer(display, None, game, 0, 0, 0, 0, 200, 200);
    XSync(display, False);

    std::vector<uint32_t> arrow(24 * 24, 0);
    // A black outline with white inside: in row 10, x 0 and 10 are black and 1 to 9 white. From
    // row 16 on the shape is cut at x 15 and has no right edge.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x <= y && x < 16; ++x) arrow[y * 24 + x] = x == 0 || x == y ? 0xFF000000u : 0xFFFFFFFFu;
    arrow[23 * 24 + 23] = 0x80FF0000u;  // half-transparent red
    ASSERT_TRUE(platform::CreateArrowCursor(arrow.data(), 24, 24, 1, 2));
    // Creating the cursor names no window; this call puts it on one.
    platform::RestoreCursor(game);

    CursorImage shown;
    ASSERT_TRUE(xtest::WaitUntil([&] { return ReadCursor(display, shown) && shown.width == 24; }));
    EXPECT_EQ(shown.height, 24);
    EXPECT_EQ(shown.xhot, 1);
    EXPECT_EQ(shown.yhot, 2);
    EXPECT_EQ(shown.pixels[10 * 24 + 5], 0xFFFFFFFFu);
    EXPECT_EQ(shown.pixels[10 * 24 + 0], 0xFF000000u);
    EXPECT_EQ(shown.pixels[0 * 24 + 20], 0u);
    // Red 0xFF at alpha 0x80 becomes 0x80, while alpha itself stays as it was.
    EXPECT_EQ(shown.pixels[23 * 24 + 23], 0x80800000u) << "colours are premultiplied by alpha";

    // Showing the engine's cursor undefines the window's cursor from the engine's own connection.
    XUndefineCursor(display, game);
    XSync(display, False);
    CursorImage dropped;
    // The change has to be seen first; otherwise the check after the restore could pass on the old
    // picture.
    ASSERT_TRUE(xtest::WaitUntil([&] { return ReadCursor(display, dropped) && dropped.pixels != shown.pixels; }));
    platform::RestoreCursor(game);
    CursorImage restored;
    EXPECT_TRUE(xtest::WaitUntil([&] { return ReadCursor(display, restored) && restored.pixels == shown.pixels; }));

    EXPECT_FALSE(platform::CreateArrowCursor(nullptr, 24, 24, 0, 0));
    EXPECT_FALSE(platform::CreateArrowCursor(arrow.data(), 0, 24, 0, 0));
}

TEST_F(PlatformWindow, FullScreenWithoutWindowManagerMovesAndResizesThenWindowedRestoresTheSize) {
    Window game = xtest::CreateWindow(display, 50, 40, 640, 480);
    ASSERT_TRUE(platform::SetFullScreen(game, true, 640, 480));
    // Filled in by the waits below, so the checks after them see the geometry of the last poll.
    xtest::Geometry g;
    EXPECT_TRUE(xtest::WaitUntil([&] {
        g = xtest::RootGeometry(display, game);
        return g.width == kScreenWidth && g.height == kScreenHeight;
    }));
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 0);
    // On a bare server nobody acts on the state property, so the window is moved and resized
    // directly and the state stays unset.
    EXPECT_FALSE(xtest::HasAtom(display, game, "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"));

    // The windowed size comes from these arguments, not from the 640 x 480 the window had before.
    ASSERT_TRUE(platform::SetFullScreen(game, false, 800, 600));
    EXPECT_TRUE(xtest::WaitUntil([&] {
        g = xtest::RootGeometry(display, game);
        return g.width == 800 && g.height == 600;
    }));
    EXPECT_FALSE(platform::SetFullScreen(0x7FFFFF0, true, 800, 600)) << "no such window";
}

TEST_F(PlatformWindowWithManager, FullScreenThroughTheManagersStateThenWindowedAtTheGivenSize) {
    Window game = xtest::CreateWindow(display, 50, 40, 640, 480);
    // A window not yet taken over goes another way, tested separately below.
    ASSERT_TRUE(WaitUntilManaged(game));
    ASSERT_TRUE(platform::SetFullScreen(game, true, 640, 480));
    xtest::Geometry g;
    // The manager may change the state and the size at different moments, so both must hold in the
    // same poll.
    EXPECT_TRUE(xtest::WaitUntil([&] {
        g = xtest::RootGeometry(display, game);
        return xtest::HasAtom(display, game, "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN") && g.width == kScreenWidth &&
            g.height == kScreenHeight;
    }));
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 0);

    ASSERT_TRUE(platform::SetFullScreen(game, false, 800, 600));
    EXPECT_TRUE(xtest::WaitUntil([&] {
        g = xtest::RootGeometry(display, game);
        return !xtest::HasAtom(display, game, "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN") && g.width == 800 &&
            g.height == 600;
    })) << g.width
        << "x" << g.height;
}

TEST_F(PlatformWindowWithManager, WindowNotYetManagedStartsFullScreen) {
    // Not mapped at all, and mapped a moment ago (the manager may not have taken it over yet).
    for (bool mapFirst : {false, true}) {
        SCOPED_TRACE(mapFirst ? "just mapped" : "not mapped");
        XSetWindowAttributes attributes{};
        // Created directly so that it stays unmapped until the test chooses to map it.
        Window game = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, CopyFromParent, InputOutput,
            CopyFromParent, 0, &attributes);
        if (mapFirst) XMapWindow(display, game);
        XSync(display, False);
        ASSERT_TRUE(platform::SetFullScreen(game, true, 640, 480));
        if (!mapFirst) {
            // Read without polling: the state must be on the window before it is mapped, since
            // that is when a manager looks at it.
            EXPECT_TRUE(xtest::HasAtom(display, game, "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"));
            XMapWindow(display, game);
            XSync(display, False);
        }
        EXPECT_TRUE(xtest::WaitUntil([&] {
            xtest::Geometry g = xtest::RootGeometry(display, game);
            return g.width == kScreenWidth && g.height == kScreenHeight;
        }));
        XDestroyWindow(display, game);
        XSync(display, False);
    }
}

TEST_F(PlatformWindow, FocusGoesToTheWindowOnABareServer) {
    Window game = xtest::CreateWindow(display, 0, 0, 320, 240);
    platform::FocusWindow(game);
    Window focus = 0;
    int revert = 0;
    EXPECT_TRUE(xtest::WaitUntil([&] {
        XGetInputFocus(display, &focus, &revert);
        return focus == game;
    }));
    platform::FocusWindow(0x7FFFFF0);  // a window that does not exist changes nothing
    // No wait is needed, as the focus was already on the game window and should simply still be
    // there.
    XGetInputFocus(display, &focus, &revert);
    EXPECT_EQ(focus, game);
}

TEST_F(PlatformWindow, XErrorsAreLoggedAndTheProcessGoesOn) {
    // Xlib keeps one error handler for the whole process, so it also covers errors on the test's
    // own connection.
    platform::InstallXErrorHandler();
    testing::internal::CaptureStderr();
    XMapWindow(display, 0x7FFFFF0);
    // The error for the missing window arrives only with the server's reply, so this must come
    // before the capture ends.
    XSync(display, False);
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("X error ignored"), std::string::npos) << logged;
}

}  // namespace
