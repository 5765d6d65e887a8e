// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The real program's start, before any window: its command line, the one copy allowed at a time, and
// the move of the files of earlier versions.

#include "platform/Platform.h"
#include "support/CommandRun.h"
#include "support/TempUserFolder.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The game started without a display (it ends at the display, after its files are read), never
// waiting on a message box. Standard output only; standard errors go to `errors`.
CommandRun StartGame(const std::string& arguments, const std::string& errors) {
    const std::string binary = std::string(SERAVIN_BINARY_DIR) + "/game/seravin2";
    return RunCommand("{ env -u DISPLAY -u WAYLAND_DISPLAY SERAVIN_MESSAGES=stderr ALSOFT_DRIVERS=null '" + binary +
        "' " + arguments + " 2>'" + errors + "'; }");
}

std::string Text(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void Put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(WriteText(path, text)) << path;
}

class GameStartTest : public ::testing::Test {
protected:
    TempUserFolder user;
    ScratchFolder scratch;
    std::string errors = scratch.File("stderr");
};

// -h, -v and unknown options were ignored silently and the game started.
TEST_F(GameStartTest, HelpVersionAndUsageErrors) {
    CommandRun run = StartGame("-h", errors);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("Usage: seravin2"), std::string::npos) << run.output;
    run = StartGame("--version", errors);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("Seravin II ", 0), 0u) << run.output;

    for (const char* wrong : {"--bogus", "-x", "-level", "--level abc", "stray"}) {
        SCOPED_TRACE(wrong);
        run = StartGame(wrong, errors);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.output.empty()) << run.output;
        const std::string told = Text(errors);
        EXPECT_EQ(told.rfind("seravin2: ", 0), 0u) << told;
        EXPECT_NE(told.find("Usage: seravin2"), std::string::npos) << told;
    }
    EXPECT_FALSE(fs::exists(user.Root() + "/config")) << "no start, no file";
    EXPECT_FALSE(fs::exists(user.Root() + "/data"));
}

// Copy 2 started while copy 1 runs wrote its older save over copy 1's when it quit. The second copy now
// finds the lock before it reads any file, says so and ends: it writes nothing, moves nothing.
TEST_F(GameStartTest, ASecondCopyNeverWritesTheSave) {
    Put(user.DataFile("savegame.sav"), "the first copy's save");
    Put(user.ConfigFile("config.dat"), "the first copy's settings");
    Put(user.LegacyFile("savegame.sav"), "an earlier version's save");
    ASSERT_EQ(platform::TakeCopyLock(), platform::CopyLock::kTaken);  // this process is the first copy

    const CommandRun run = StartGame("--window", errors);
    platform::ReleaseCopyLock();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(Text(errors).find("Seravin II is already running."), std::string::npos) << Text(errors);
    EXPECT_EQ(Text(user.DataFile("savegame.sav")), "the first copy's save");
    EXPECT_EQ(Text(user.ConfigFile("config.dat")), "the first copy's settings");
    EXPECT_EQ(Text(user.LegacyFile("savegame.sav")), "an earlier version's save");
    for (const auto& entry : fs::recursive_directory_iterator(user.Root()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// The files of earlier versions are moved at the first start, and only then.
TEST_F(GameStartTest, TheOldFolderIsMovedAtTheFirstStartOnly) {
    Put(user.LegacyFile("savegame.sav"), "an earlier version's save");
    Put(user.LegacyFile("config.dat"), "an earlier version's settings");
    StartGame("", errors);
    EXPECT_EQ(Text(user.DataFile("savegame.sav")), "an earlier version's save") << Text(errors);
    EXPECT_EQ(Text(user.ConfigFile("config.dat")), "an earlier version's settings");
    EXPECT_FALSE(fs::exists(user.DataHome() + "/larkmoor"));

    Put(user.LegacyFile("savegame.sav"), "older still");
    StartGame("", errors);
    EXPECT_EQ(Text(user.DataFile("savegame.sav")), "an earlier version's save");
    EXPECT_EQ(Text(user.LegacyFile("savegame.sav")), "older still");
}

}  // namespace
