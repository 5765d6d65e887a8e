// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The real game binary where OpenGL is not what config.dat or the display offers: a config.dat naming
// a software driver (1 or 2) still plays on OpenGL and keeps its number, and an X server without GLX
// gets a message saying what to install and a failing status instead of a crash.

#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include "support/XTestHelpers.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kGameFolder = SERAVIN_BINARY_DIR "/game";

// config.dat in windowed mode with the given driver number, sound off.
void WriteConfig(const std::string& userRoot, int16_t driver) {
    const std::string folder = userRoot + "/larkmoor/seravin2";
    fs::create_directories(folder);
    unsigned char record[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 2, 0, 0, 0};
    record[2] = static_cast<unsigned char>(driver & 0xFF);
    record[3] = static_cast<unsigned char>(driver >> 8);
    std::ofstream(folder + "/config.dat", std::ios::binary).write(reinterpret_cast<const char*>(record), 24);
}

int16_t ConfigDriver(const std::string& userRoot) {
    std::ifstream in(userRoot + "/larkmoor/seravin2/config.dat", std::ios::binary);
    unsigned char record[24] = {};
    in.read(reinterpret_cast<char*>(record), 24);
    return static_cast<int16_t>(record[2] | record[3] << 8);
}

// The game, its output in logPath; a message box never waits for a click.
pid_t StartGame(const std::string& logPath) {
    return xtest::Fork([logPath] {
        if (chdir(kGameFolder.c_str()) != 0) _exit(126);
        if (FILE* log = std::fopen(logPath.c_str(), "w")) {
            dup2(fileno(log), 1);
            dup2(fileno(log), 2);
        }
        setenv("SERAVIN_MESSAGES", "stderr", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const std::string binary = kGameFolder + "/seravin2";
        execl(binary.c_str(), "seravin2", static_cast<char*>(nullptr));
        _exit(127);
    });
}

std::string ReadLog(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SoftwareDisplay : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/seravin-software-XXXXXX";
        folder = mkdtemp(pattern);
        logPath = folder + "/game.log";
    }
    void TearDown() override { fs::remove_all(folder); }

    TempUserFolder user;
    std::string folder, logPath;
};

}  // namespace

TEST_P(SoftwareDisplay, ConfigNamingASoftwareDriverPlaysAndKeepsTheNumber) {
    XvfbServer xvfb(1280, 1024);
    ASSERT_TRUE(xvfb.Ok());
    WriteConfig(user.Root(), static_cast<int16_t>(GetParam()));
    ::Display* dpy = XOpenDisplay(xvfb.Display().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    const pid_t game = StartGame(logPath);
    // Frames are drawn: the window shows something other than black (the first frame crashed before).
    ::Window window = 0;
    const bool drawn = xtest::WaitUntil(
        [&] {
            window = xtest::FindWindowNamed(dpy, DefaultRootWindow(dpy), "Seravin II");
            XWindowAttributes a{};
            if (!window || !XGetWindowAttributes(dpy, window, &a) || a.map_state != IsViewable) return false;
            return xtest::CountPixels(dpy, window, [](unsigned r, unsigned g, unsigned b) { return r + g + b > 60; }) >
                0;
        },
        120000);
    EXPECT_TRUE(drawn) << ReadLog(logPath);
    if (window) xtest::SendClose(dpy, window);
    const int status = xtest::WaitForChild(game, 120000);
    XCloseDisplay(dpy);
    EXPECT_EQ(status, 0) << ReadLog(logPath);
    EXPECT_EQ(ConfigDriver(user.Root()), GetParam()) << "the player's choice is kept in config.dat";
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoftwareDisplay, ::testing::Values(1, 2));

TEST(DisplayWithoutOpenGl, TheGameSaysWhatToInstallAndFails) {
    XvfbServer xvfb(1280, 1024, false, false);
    ASSERT_TRUE(xvfb.Ok());
    TempUserFolder user;
    char pattern[] = "/tmp/seravin-noglx-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string logPath = folder + "/game.log";
    for (int16_t driver : {int16_t{4}, int16_t{2}}) {
        WriteConfig(user.Root(), driver);
        const int status = xtest::WaitForChild(StartGame(logPath), 120000);
        const std::string log = ReadLog(logPath);
        EXPECT_EQ(status, 1) << "driver " << driver << ": " << log;
        EXPECT_NE(log.find("needs OpenGL"), std::string::npos) << log;
        EXPECT_NE(log.find("libgl1-mesa-dri"), std::string::npos) << log;
    }
    fs::remove_all(folder);
}
