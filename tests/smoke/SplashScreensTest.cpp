// The real game on the generated data, under a private X server: it starts on the studio's splash
// (a dusk sky over the moor) and goes on to the title splash (the warm paper behind "Seravin II").

#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The screen's pixel at a fraction of its width and height.
Rgb ScreenPixel(::Display* dpy, double fx, double fy) {
    ::Window root = DefaultRootWindow(dpy);
    XWindowAttributes a;
    XGetWindowAttributes(dpy, root, &a);
    const int x = static_cast<int>(a.width * fx), y = static_cast<int>(a.height * fy);
    XImage* image = XGetImage(dpy, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {};
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

bool DuskSky(const Rgb& c) { return c.b > 110 && c.b > c.r + 20 && c.b > c.g + 20; }
bool WarmPaper(const Rgb& c) { return c.r > 190 && c.g > 160 && c.b > 100 && c.r > c.b + 20; }

}  // namespace

TEST(SplashScreens, StudioSplashThenTitle) {
    const std::string game = std::string(SERAVIN_BINARY_DIR) + "/game";
    if (!std::filesystem::exists(game + "/data/data.pk")) GTEST_SKIP() << "no generated data set";
    XvfbServer xvfb(1024, 768, false);
    ASSERT_TRUE(xvfb.Ok());
    TempUserFolder user;
    ::Display* dpy = XOpenDisplay(xvfb.Display().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });

    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(game.c_str()) != 0) _exit(126);
        setenv("SERAVIN_MESSAGES", "stderr", 1);  // a message box must never wait for a click here
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl((game + "/seravin2").c_str(), "seravin2", static_cast<char*>(nullptr));
        _exit(127);
    }
    bool sawStudio = false, sawTitle = false;
    Rgb lastTop;
    for (int i = 0; i < 300 && !sawTitle; ++i) {  // up to 15 s
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lastTop = ScreenPixel(dpy, 0.5, 0.04);
        if (DuskSky(lastTop)) sawStudio = true;
        if (sawStudio && WarmPaper(ScreenPixel(dpy, 0.5, 0.12))) sawTitle = true;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(dpy);
    EXPECT_TRUE(sawStudio) << "top of the screen: " << lastTop.r << ", " << lastTop.g << ", " << lastTop.b;
    EXPECT_TRUE(sawTitle);
}
