// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Two starts of the real game under a private X server with a window manager: the second finds the
// first, brings its window to the front and ends without touching the player's files; the first, ended
// by Ctrl+C in its terminal (SIGINT), writes the save on the way out.

#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include "support/XTestHelpers.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const int kSaveSize = 2012;

// The game from the build's game folder, its output in `logPath`. Messages go to stderr only.
pid_t StartGame(const std::string& logPath) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string folder = std::string(SERAVIN_BINARY_DIR) + "/game";
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (FILE* log = fopen(logPath.c_str(), "w")) {
            dup2(fileno(log), 1);
            dup2(fileno(log), 2);
        }
        setenv("SERAVIN_MESSAGES", "stderr", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const std::string binary = folder + "/seravin2";
        execl(binary.c_str(), "seravin2", "--window", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

::Window ActiveWindow(::Display* dpy) {
    const std::vector<long> active = xtest::LongProperty(dpy, DefaultRootWindow(dpy), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : static_cast<::Window>(active[0]);
}

TEST(SingleCopy, ASecondStartBringsTheFirstToTheFrontAndWritesNothing) {
    XvfbServer xvfb{1280, 1024, true};
    ASSERT_TRUE(xvfb.Ok());
    TempUserFolder user;
    ::Display* dpy = XOpenDisplay(xvfb.Display().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });  // windows come and go during the walk
    ASSERT_TRUE(xtest::WaitForWindowManager(dpy));
    const std::string firstLog = user.Root() + "/first.log", secondLog = user.Root() + "/second.log";

    const pid_t first = StartGame(firstLog);
    ::Window game = 0;
    ASSERT_TRUE(xtest::WaitUntil([&] {
        return (game = xtest::FindWindowNamed(dpy, DefaultRootWindow(dpy), "Seravin II")) != 0;
    })) << Text(firstLog);
    // Another window takes the focus, as a player's browser would.
    const ::Window other = xtest::CreateWindow(dpy, 0, 0, 400, 300, "another program");
    XSetInputFocus(dpy, other, RevertToParent, CurrentTime);
    XRaiseWindow(dpy, other);
    XFlush(dpy);
    ASSERT_TRUE(xtest::WaitUntil([&] { return ActiveWindow(dpy) != game; }));

    const pid_t second = StartGame(secondLog);
    EXPECT_EQ(xtest::WaitForChild(second), 1) << Text(secondLog);
    EXPECT_NE(Text(secondLog).find("Seravin II is already running"), std::string::npos) << Text(secondLog);
    EXPECT_TRUE(xtest::WaitUntil([&] { return ActiveWindow(dpy) == game; })) << "the first window is in front";
    EXPECT_EQ(kill(first, 0), 0) << "the first copy plays on";
    for (const auto& entry : fs::recursive_directory_iterator(user.Root()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    kill(first, SIGINT);
    EXPECT_EQ(xtest::WaitForChild(first), 0) << Text(firstLog);
    ASSERT_TRUE(fs::exists(user.DataFile("savegame.sav"))) << Text(firstLog);
    EXPECT_EQ(fs::file_size(user.DataFile("savegame.sav")), static_cast<uintmax_t>(kSaveSize));
    EXPECT_TRUE(fs::exists(user.ConfigFile("config.dat")));
    XCloseDisplay(dpy);
}

}  // namespace
