// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The Debian packages, built from a clean copy of the source by the package_build test (scripts/build-deb),
// unpacked into a private root: seravin2 holds the program, its desktop entry, AppStream metadata, icons
// and manual page (English and translated), and depends on seravin2-data of its own version, which holds the generated data and is
// architecture-independent; both carry the copyright file. The desktop entry and AppStream metadata pass
// their validators, and the installed game, started from an unrelated folder, finds its data, opens its
// window, draws its first screen and ends cleanly when the window is closed.

#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include "support/XTestHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

const std::string kPackageFolder = SERAVIN_BINARY_DIR "/package";

// A game waits on what it checks with deadlines made for a busy machine.
constexpr int kStartMs = 180000;
constexpr int kEndMs = 120000;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class InstalledGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (fs::exists(kPackageFolder))
            for (const auto& entry : fs::directory_iterator(kPackageFolder)) {
                const std::string name = entry.path().filename().string();
                if (entry.path().extension() != ".deb") continue;
                if (name.rfind("seravin2-data_", 0) == 0) dataDeb = entry.path();
                else if (name.rfind("seravin2_", 0) == 0) gameDeb = entry.path();
            }
        ASSERT_FALSE(gameDeb.empty()) << "no seravin2 package in " << kPackageFolder
                                      << " (the package_build test makes it)";
        ASSERT_FALSE(dataDeb.empty()) << "no seravin2-data package in " << kPackageFolder;
        char pattern[] = "/tmp/seravin-package-XXXXXX";
        folder = mkdtemp(pattern);
        root = folder / "root";
        gameRoot = folder / "game";
        dataRoot = folder / "data";
        const std::pair<fs::path, fs::path> unpacks[] = {
            {gameDeb, root}, {dataDeb, root}, {gameDeb, gameRoot}, {dataDeb, dataRoot}};
        for (const auto& [deb, into] : unpacks)
            ASSERT_EQ(Run("dpkg -x '" + deb.string() + "' '" + into.string() + "'"), 0) << deb;
    }
    void TearDown() override { fs::remove_all(folder); }

    static int Run(const std::string& command) {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A control field of a package.
    std::string Field(const fs::path& deb, const char* field) const {
        const std::string out = (folder / "field.txt").string();
        if (Run("dpkg-deb -f '" + deb.string() + "' " + field + " >'" + out + "'") != 0) return {};
        std::string text = ReadText(out);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return text;
    }

    fs::path gameDeb, dataDeb;
    fs::path folder, root;        // both packages unpacked together, as installed
    fs::path gameRoot, dataRoot;  // each alone
};

TEST_F(InstalledGameTest, TheProgramAndItsDataComeInTwoPackages) {
    EXPECT_EQ(Field(dataDeb, "Architecture"), "all");
    EXPECT_NE(Field(gameDeb, "Architecture"), "all");
    const std::string version = Field(gameDeb, "Version");
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(Field(dataDeb, "Version"), version);
    const std::string depends = Field(gameDeb, "Depends");
    EXPECT_NE(depends.find("seravin2-data (= " + version + ")"), std::string::npos) << depends;
    EXPECT_NE(depends.find("fonts-dejavu-core"), std::string::npos) << depends << " (the message boxes' font)";

    EXPECT_TRUE(fs::exists(gameRoot / "usr/games/seravin2"));
    EXPECT_FALSE(fs::exists(gameRoot / "usr/share/games/seravin2")) << "the data belongs to seravin2-data";
    EXPECT_TRUE(fs::exists(dataRoot / "usr/share/games/seravin2/data/data.pk"));
    EXPECT_FALSE(fs::exists(dataRoot / "usr/games")) << "seravin2-data holds no program";
    const std::pair<fs::path, std::string> packages[] = {{gameRoot, "seravin2"}, {dataRoot, "seravin2-data"}};
    for (const auto& [unpacked, name] : packages) {
        const fs::path copyright = unpacked / "usr/share/doc" / name / "copyright";
        ASSERT_TRUE(fs::exists(copyright)) << name;
        const std::string text = ReadText(copyright);
        for (const char* licence :
            {"License: GPL-3+", "License: OFL-1.1", "License: CC0-1.0", "cmu_us_slt_arctic_hts", "License: EST-2003"})
            EXPECT_NE(text.find(licence), std::string::npos) << name << ": " << licence;
    }
}

TEST_F(InstalledGameTest, HoldsTheGameTheDesktopFilesAndTheManualPage) {
    const fs::path usr = root / "usr";
    EXPECT_TRUE(fs::exists(usr / "games/seravin2"));
    for (const char* data : {"data/data.pk", "data/sounds/match.ogg", "resources/icon.png", "resources/cursor.png"})
        EXPECT_TRUE(fs::exists(usr / "share/games/seravin2" / data)) << data;
    for (const char* size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        EXPECT_TRUE(fs::exists(usr / "share/icons/hicolor" / size / "apps/seravin2.png")) << size;
    EXPECT_TRUE(fs::exists(usr / "share/man/man6/seravin2.6.gz"));
    EXPECT_FALSE(fs::exists(usr / "bin")) << "a game goes to /usr/games";

    const fs::path desktop = usr / "share/applications/org.larkmoor.seravin2.desktop";
    const fs::path metainfo = usr / "share/metainfo/org.larkmoor.seravin2.metainfo.xml";
    ASSERT_TRUE(fs::exists(desktop));
    ASSERT_TRUE(fs::exists(metainfo));
    const std::string log = (folder / "validate.log").string();
    EXPECT_EQ(Run("desktop-file-validate '" + desktop.string() + "' >'" + log + "' 2>&1"), 0) << ReadText(log);
    EXPECT_EQ(Run("appstreamcli validate --no-net '" + metainfo.string() + "' >'" + log + "' 2>&1"), 0)
        << ReadText(log);
    EXPECT_EQ(Run("man -l '" + (usr / "share/man/man6/seravin2.6.gz").string() + "' 2>'" + log +
                  "' | grep -q -- --game-mode"),
        0)
        << ReadText(log);

    // The page in each other language, where man finds it for the reader's locale: its NAME line is
    // that language's (a word of it without accents, however the terminal shows them).
    const std::pair<const char*, const char*> translated[] = {
        {"de", "Wimmelbilder"}, {"fr", "plateaux"}, {"es", "tableros"}, {"pt_BR", "tabuleiros"}};
    for (const auto& [language, word] : translated) {
        const fs::path page = usr / "share/man" / language / "man6/seravin2.6.gz";
        ASSERT_TRUE(fs::exists(page)) << language;
        EXPECT_EQ(Run("man -l '" + page.string() + "' 2>'" + log + "' | grep -A2 NAME | grep -q " + word), 0)
            << language << ": " << ReadText(log);
    }
}

TEST_F(InstalledGameTest, StartsFromAnotherFolderAndEndsCleanly) {
    XvfbServer xvfb{1280, 1024, true};
    ASSERT_TRUE(xvfb.Ok());
    TempUserFolder user;
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string logPath = (folder / "game.log").string();
    const std::string binary = (root / "usr/games/seravin2").string();
    const pid_t game = xtest::Fork([&] {
        if (chdir(elsewhere.c_str()) != 0) _exit(126);
        if (FILE* log = fopen(logPath.c_str(), "w")) {
            dup2(fileno(log), 1);
            dup2(fileno(log), 2);
        }
        setenv("SERAVIN_MESSAGES", "stderr", 1);  // a message box must never wait for a click here
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(binary.c_str(), "seravin2", static_cast<char*>(nullptr));
        _exit(127);
    });
    ASSERT_GT(game, 0);

    ::Display* dpy = XOpenDisplay(xvfb.Display().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    ::Window window = 0;
    // The first screen is drawn: the window is mapped and shows more than the black it starts with.
    const bool drawn = xtest::WaitUntil(
        [&] {
            window = xtest::FindWindowNamed(dpy, DefaultRootWindow(dpy), "Seravin II");
            XWindowAttributes a;
            if (!window || !XGetWindowAttributes(dpy, window, &a) || a.map_state != IsViewable) return false;
            return xtest::CountPixels(dpy, window, [](unsigned r, unsigned g, unsigned b) { return r + g + b > 60; }) >
                0;
        },
        kStartMs);
    EXPECT_TRUE(drawn) << ReadText(logPath);
    if (window) xtest::SendClose(dpy, window);
    const int status = xtest::WaitForChild(game, kEndMs);
    XCloseDisplay(dpy);
    EXPECT_EQ(status, 0) << ReadText(logPath);
    EXPECT_TRUE(fs::exists(user.ConfigFile("config.dat"))) << ReadText(logPath);
    const std::string log = ReadText(logPath);
    EXPECT_EQ(log.find("Alert"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game wrote into the folder it was started from";
}

}  // namespace
