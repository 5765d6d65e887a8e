// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game folder is found from the executable's folder, whatever the working folder: the build tree
// (data beside the program), an installed tree (data in share/games/seravin2 beside games/), then the
// working folder.

#include "app/GameFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kInstalled = "../share/games/seravin2";

class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/seravin-gamefolder-XXXXXX";
        root = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(root); }

    // A folder below the root, made with the given data file (none when `dataFile` is empty).
    std::string Folder(const std::string& relative, const std::string& dataFile = "") {
        const fs::path folder = fs::path(root) / relative;
        fs::create_directories(folder);
        if (!dataFile.empty()) {
            fs::create_directories(folder / "data");
            std::ofstream(folder / "data" / dataFile) << "x";
        }
        return folder.string();
    }

    std::string root;
};

TEST_F(GameFolderTest, TakesTheFirstFolderThatHoldsTheData) {
    struct Case {
        const char* what;
        const char* executableData;  // data file beside the executable, "" for none
        const char* installedData;   // data file in ../share/games/seravin2, "" for none
        const char* currentData;     // data file in the working folder, "" for none
        const char* expected;        // "exe", "installed", "current" or "" for none
    };
    const Case cases[] = {
        {"build tree: the pack beside the program", "data.pk", "", "data.pk", "exe"},
        {"loose data beside the program", "lang.xml", "", "", "exe"},
        {"installed game started from elsewhere", "", "data.pk", "", "installed"},
        {"installed data wins over a data folder where the game was started", "", "data.pk", "data.pk", "installed"},
        {"only the working folder holds the data", "", "", "data.pk", "current"},
        {"a data folder without the pack or the language file is no game folder", "other.txt", "", "", ""},
        {"nowhere", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        const std::string exe = Folder("prefix/games", c.executableData);
        const std::string installed = Folder("prefix/share/games/seravin2", c.installedData);
        const std::string current = Folder("home/player", c.currentData);
        const std::string expected = std::string(c.expected) == "exe" ? exe
            : std::string(c.expected) == "installed"                  ? exe + "/" + kInstalled
            : std::string(c.expected) == "current"                    ? current
                                                                      : std::string();
        EXPECT_EQ(FindGameFolder(exe, current, kInstalled), expected);
        if (!expected.empty()) {
            EXPECT_TRUE(HoldsGameData(expected));
        }
    }
    EXPECT_FALSE(HoldsGameData(""));
}

TEST_F(GameFolderTest, AnAbsoluteDataFolderIsTakenAsItIs) {
    const std::string exe = Folder("usr/games");
    const std::string data = Folder("opt/seravin2", "data.pk");
    EXPECT_EQ(FindGameFolder(exe, Folder("home"), data), data);
}

TEST_F(GameFolderTest, TheRunningProgramEntersTheFolderBesideIt) {
    // The test program's own folder holds no game data; a data folder named relative to it is entered.
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    const std::string before = buffer;
    const fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string data = Folder("installed", "data.pk");
    const std::string relative = fs::relative(data, self).string();
    chdir(Folder("elsewhere").c_str());
    const bool entered = EnterGameFolder(relative);
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    const std::string now = buffer;
    chdir(before.c_str());
    EXPECT_TRUE(entered);
    EXPECT_EQ(fs::canonical(now), fs::canonical(data));

    // No folder holds the data: the working folder stays.
    const std::string empty = Folder("nothing");
    chdir(empty.c_str());
    EXPECT_FALSE(EnterGameFolder("no/such/folder"));
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    const std::string stayed = buffer;
    chdir(before.c_str());
    EXPECT_EQ(fs::canonical(stayed), fs::canonical(empty));
}

}  // namespace
