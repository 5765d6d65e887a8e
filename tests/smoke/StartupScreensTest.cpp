// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The real game binary on the default data under a private X server: it opens on the distributor's
// picture, goes on to the title on white, and then to the intro's first picture.

#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kGameFolder = SERAVIN_BINARY_DIR "/game";

struct Sample {
    double seconds;  // since the game was started
    int r, g, b;
    bool Dark() const { return r < 24 && g < 24 && b < 24; }
    // The studio's dusk sky and the title's warm paper, the two pictures the start shows.
    bool DuskSky() const { return b > 110 && b > g + 30; }
    bool WarmPaper() const { return r > 190 && g > 160 && b > 100 && r > b + 20; }
};

Sample SampleAt(::Display* dpy, int x, int y, double seconds) {
    Sample sample{seconds, 0, 0, 0};
    if (XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap)) {
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        sample.r = static_cast<int>((pixel >> 16) & 0xFF);
        sample.g = static_cast<int>((pixel >> 8) & 0xFF);
        sample.b = static_cast<int>(pixel & 0xFF);
    }
    return sample;
}

// A picture between two fades: from the first to the last sample that was not black.
struct Shown {
    double from, to;
    Sample middle;
};

std::vector<Shown> PicturesShown(const std::vector<Sample>& samples) {
    std::vector<Shown> shown;
    bool inPicture = false;
    for (const Sample& s : samples) {
        if (s.Dark()) {
            inPicture = false;
            continue;
        }
        if (!inPicture) shown.push_back({s.seconds, s.seconds, s});
        inPicture = true;
        shown.back().to = s.seconds;
    }
    // A frame or two of the old picture may show as the game closes after its last fade.
    std::erase_if(shown, [](const Shown& p) { return p.to - p.from < 0.3; });
    for (Shown& picture : shown)
        for (const Sample& s : samples)
            if (s.seconds >= (picture.from + picture.to) / 2) {
                picture.middle = s;
                break;
            }
    return shown;
}

std::string Describe(const std::vector<Shown>& shown) {
    std::string text;
    for (const Shown& p : shown)
        text += std::to_string(p.from) + " s to " + std::to_string(p.to) + " s, colour " + std::to_string(p.middle.r) +
            "," + std::to_string(p.middle.g) + "," + std::to_string(p.middle.b) + "\n";
    return text;
}

class StartupScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kGameFolder + "/data/data.pk") || !fs::exists(kGameFolder + "/seravin2"))
            GTEST_SKIP() << "the default data has not been generated";
        ASSERT_TRUE(xvfb.Ok());
        dpy = XOpenDisplay(xvfb.Display().c_str());
        ASSERT_NE(dpy, nullptr);
        char pattern[] = "/tmp/seravin-startup-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        logPath = std::string(pattern) + "/game.log";
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (dpy) XCloseDisplay(dpy);
        if (!logPath.empty()) fs::remove_all(fs::path(logPath).parent_path());
    }
    void StartGame() {
        pid = fork();
        if (pid == 0) {
            if (chdir(kGameFolder.c_str()) != 0) _exit(126);
            FILE* log = fopen(logPath.c_str(), "w");
            if (log) {
                dup2(fileno(log), 2);
                dup2(fileno(log), 1);
            }
            setenv("SERAVIN_MESSAGES", "stderr", 1);  // a message box must never wait for a click here
            setenv("ALSOFT_DRIVERS", "null", 1);
            execl((kGameFolder + "/seravin2").c_str(), "seravin2", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    // True once the game has ended by itself; its exit status goes to `status`.
    bool Ended(int& status) {
        if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return true;
        }
        return false;
    }
    std::string Log() const {
        std::ifstream in(logPath);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    XvfbServer xvfb{1280, 1024, false};
    TempUserFolder user;
    ::Display* dpy = nullptr;
    std::string logPath;
    pid_t pid = -1;
};

TEST_F(StartupScreensTest, DistributorThenTitleThenTheIntro) {
    StartGame();
    // A first run is full screen: the whole 1280 x 1024 screen is the game's. The pixel sampled lies
    // in the upper left part, away from the title's logo.
    std::vector<Sample> samples;
    int status = 0;
    bool ended = false;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(180)) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        samples.push_back(SampleAt(dpy, 160, 100, seconds));
        if ((ended = Ended(status))) break;
        // The intro's first picture has been up for a few seconds: enough seen.
        const std::vector<Shown> sofar = PicturesShown(samples);
        if (sofar.size() >= 3 && sofar[2].to - sofar[2].from > 3.0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    const std::vector<Shown> shown = PicturesShown(samples);
    ASSERT_FALSE(ended) << "the game ended before its intro\n" << Describe(shown) << Log();
    // The distributor's picture, black, the title, black, the intro: the default data has no extra
    // distributor.
    ASSERT_EQ(shown.size(), 3u) << Describe(shown) << Log();
    // 3 s and 5 s, each with its fades (0.85 s in, 0.85 s out). Seen from outside on a busy machine
    // the game may run slower than the clock, never much faster: only a floor is firm. How long each
    // screen stays is checked frame by frame with the fixed clock by the screens' own tests.
    EXPECT_GT(shown[0].to - shown[0].from, 2.5) << Describe(shown);
    EXPECT_GT(shown[1].to - shown[1].from, 4.0) << Describe(shown);
    EXPECT_TRUE(shown[0].middle.DuskSky()) << "the studio's picture first\n" << Describe(shown);
    EXPECT_TRUE(shown[1].middle.WarmPaper()) << "then the title\n" << Describe(shown);
    const std::string log = Log();
    EXPECT_EQ(log.find("not implemented"), std::string::npos) << log;
    EXPECT_EQ(log.find("Scene not loaded"), std::string::npos) << log;
}

}  // namespace
