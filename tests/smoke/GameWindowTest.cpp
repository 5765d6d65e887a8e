// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The real game binary, on the generated data, under a private X server: it opens its window, Alt+Enter
// switches between full screen and a window, closing the window ends the game, and config.dat is written.

#include "app/ConfigRecord.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include "support/XTestHelpers.h"

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Under the sanitizers the leak check runs at exit, after the engine has closed its display and so
// unloaded Mesa's software rasteriser: its leaks then come from a module nobody can name, and the
// suppression for Mesa misses them. Loading it with the program (after the sanitizer runtime, which must
// come first) keeps it in place until the check. Without a sanitizer runtime in the process: nothing.
void KeepTheRasteriserLoadedForTheLeakCheck() {
    std::ifstream maps("/proc/self/maps");
    std::string runtime;
    for (std::string line; runtime.empty() && std::getline(maps, line);) {
        const size_t at = line.find('/');
        if (at != std::string::npos && line.find("/libasan.so", at) != std::string::npos) runtime = line.substr(at);
    }
    const char* rasteriser = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";
    if (!runtime.empty() && fs::exists(rasteriser)) setenv("LD_PRELOAD", (runtime + ":" + rasteriser).c_str(), 1);
}

class RunningGame {
public:
    RunningGame(const std::string& gameFolder, const std::string& logPath) {
        pid = fork();
        if (pid == 0) {
            if (chdir(gameFolder.c_str()) != 0) _exit(126);
            FILE* log = fopen(logPath.c_str(), "w");
            if (log) {
                dup2(fileno(log), 2);
                dup2(fileno(log), 1);
            }
            setenv("SERAVIN_MESSAGES", "stderr", 1);  // a message box must never wait for a click here
            setenv("ALSOFT_DRIVERS", "null", 1);
            KeepTheRasteriserLoadedForTheLeakCheck();
            std::string binary = std::string(SERAVIN_BINARY_DIR) + "/game/seravin2";
            execl(binary.c_str(), "seravin2", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~RunningGame() {
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // Waits for the process to end; false on a timeout.
    bool Wait(int seconds, int& status) {
        for (int i = 0; i < seconds * 20; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool Running() {
        int s;
        return !exited && waitpid(pid, &s, WNOHANG) == 0;
    }
    pid_t pid = -1;
    bool exited = false;
};

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.Ok());
        dpy = XOpenDisplay(xvfb.Display().c_str());
        ASSERT_NE(dpy, nullptr);
        // Windows come and go while the tree is walked: a vanished one is no reason to stop.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
        char pattern[] = "/tmp/seravin-smoke-XXXXXX";
        folder = mkdtemp(pattern);
        logPath = folder + "/game.log";
    }
    void TearDown() override {
        if (dpy) XCloseDisplay(dpy);
        fs::remove_all(folder);
    }
    // Waits are polls with deadlines made for a busy machine: a game that works gets there long before.
    template <class Condition>
    static bool WaitFor(Condition done, int seconds = 120) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return done();
    }
    ::Window GameWindow() { return xtest::FindWindowNamed(dpy, DefaultRootWindow(dpy), "Seravin II"); }
    ::Window WaitForWindow() {
        ::Window w = 0;
        WaitFor([&] { return (w = GameWindow()) != 0; });
        return w;
    }
    // Waits until the game's window has the given size and shows a picture: its frames are running (the
    // window is rebuilt on every switch, and starts black).
    bool WaitForPicture(int width, int height) {
        return WaitFor([&] {
            ::Window w = GameWindow();
            XWindowAttributes a;
            if (!w || !XGetWindowAttributes(dpy, w, &a) || a.width != width || a.height != height ||
                a.map_state != IsViewable)
                return false;
            return xtest::CountPixels(dpy, w, [](unsigned r, unsigned g, unsigned b) { return r + g + b > 60; }) > 0;
        });
    }
    std::string Log() const {
        std::ifstream in(logPath);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Keys as a player strikes them: Alt held down while Enter (or F4) is pressed and released, and let
    // go only once the game has answered (`answered`), so the game sees the chord however slowly it
    // runs. The keys go to the active window, as they do for a player.
    bool AltChord(const char* key, const std::function<bool()>& answered) {
        ::Window w = GameWindow();
        if (!w) return false;
        const std::string prefix = "DISPLAY=" + xvfb.Display() + " xdotool ";
        const std::string press =
            prefix + "windowactivate --sync " + std::to_string(w) + " keydown Alt_L key " + key + " >/dev/null 2>&1";
        if (std::system(press.c_str()) != 0) return false;
        const bool done = WaitFor(answered);
        std::system((prefix + "keyup Alt_L >/dev/null 2>&1").c_str());
        return done;
    }

    XvfbServer xvfb{1280, 1024, true};
    TempUserFolder user;
    ::Display* dpy = nullptr;
    std::string folder, logPath;
    // The game runs where the build puts it, on the data the build generated.
    std::string gameFolder = std::string(SERAVIN_BINARY_DIR) + "/game";
};

TEST_F(GameWindowTest, OpensItsWindowAndWritesTheConfigurationWhenClosed) {
    RunningGame game(gameFolder, logPath);
    ASSERT_NE(WaitForWindow(), 0u) << Log();
    EXPECT_TRUE(WaitForPicture(1280, 1024)) << "a first run starts in full screen at desktop size\n" << Log();
    ASSERT_TRUE(game.Running()) << Log();
    xtest::SendClose(dpy, GameWindow());
    int status = 0;
    ASSERT_TRUE(game.Wait(120, status)) << "the game did not end after its window was closed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Log();
    std::string config = user.ConfigFile("config.dat");
    ASSERT_TRUE(fs::exists(config)) << Log();
    EXPECT_EQ(fs::file_size(config), sizeof(ConfigRecord));
    EXPECT_EQ(Log().find("Alert"), std::string::npos) << Log();
}

TEST_F(GameWindowTest, AltEnterSwitchesBetweenWindowAndFullScreen) {
    // Start windowed: a config.dat from a run that ended in a window.
    fs::create_directories(user.ConfigFile(""));
    const unsigned char windowed[24] = {0, 0, 4, 0, 1, 1, 0, 0, 100, 0, 0, 0, 100, 0, 0, 0, 2, 0, 1, 0, 2, 0, 0, 0};
    std::ofstream(user.ConfigFile("config.dat"), std::ios::binary).write(reinterpret_cast<const char*>(windowed), 24);

    RunningGame game(gameFolder, logPath);
    ASSERT_NE(WaitForWindow(), 0u) << Log();
    ASSERT_TRUE(WaitForPicture(1024, 768)) << Log();
    EXPECT_TRUE(AltChord("Return", [&] { return WaitForPicture(1280, 1024); })) << Log();
    EXPECT_TRUE(AltChord("Return", [&] { return WaitForPicture(1024, 768); })) << Log();
    int status = 0;
    EXPECT_TRUE(AltChord("F4", [&] { return game.Wait(1, status); })) << "Alt+F4 did not end the game\n" << Log();
    ASSERT_TRUE(game.exited || game.Wait(120, status)) << Log();
    std::ifstream in(user.ConfigFile("config.dat"), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(bytes.size(), sizeof(ConfigRecord)) << "an old 24-byte file is written back whole";
    EXPECT_EQ(bytes[0], 0) << "the run ended windowed";
}

}  // namespace
