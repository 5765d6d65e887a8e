// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Where the settings and the save game come from: moved once from the folder of earlier versions,
// never lost, and read only when they are regular files.

#include "app/UserFiles.h"
#include "platform/Platform.h"
#include "support/MessageLog.h"
#include "support/TempUserFolder.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

void Put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(WriteText(path, text)) << path;
}

std::string Text(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(UserFiles, TheOldFolderIsMovedOnceAndNothingIsLost) {
    TempUserFolder user;
    MessageLog messages;
    Put(user.LegacyFile("config.dat"), "old settings");
    Put(user.LegacyFile("savegame.sav"), "old save");
    Put(user.LegacyFile("savegame.sav.tmp4242"), "an interrupted save");

    MoveLegacyUserFiles();
    EXPECT_EQ(Text(user.ConfigFile("config.dat")), "old settings");
    EXPECT_EQ(Text(user.DataFile("savegame.sav")), "old save");
    EXPECT_FALSE(fs::exists(user.DataHome() + "/larkmoor")) << "the emptied old folders go";
    EXPECT_TRUE(messages.Messages().empty());

    // The game plays on in the new place; then an earlier version runs once more and writes the old
    // folder again. Nothing is moved over what the new place holds, and the old files stay.
    Put(user.DataFile("savegame.sav"), "newer save");
    Put(user.LegacyFile("savegame.sav"), "older save");
    Put(user.LegacyFile("config.dat"), "older settings");
    MoveLegacyUserFiles();
    EXPECT_EQ(Text(user.DataFile("savegame.sav")), "newer save");
    EXPECT_EQ(Text(user.ConfigFile("config.dat")), "old settings");
    EXPECT_EQ(Text(user.LegacyFile("savegame.sav")), "older save");
    EXPECT_EQ(Text(user.LegacyFile("config.dat")), "older settings");
    EXPECT_EQ(MoveFromLegacyFolder("savegame.sav", user.DataFile("savegame.sav")), LegacyMove::kKeptBoth);
}

TEST(UserFiles, OnlyTheGamesRegularFilesMove) {
    TempUserFolder user;
    MessageLog messages;
    Put(user.LegacyFile("savegame.sav"), "old save");
    Put(user.LegacyFile("notes.txt"), "the player's own");
    ASSERT_EQ(mkfifo(user.LegacyFile("config.dat").c_str(), 0600), 0);

    MoveLegacyUserFiles();
    EXPECT_EQ(Text(user.DataFile("savegame.sav")), "old save");
    EXPECT_FALSE(fs::exists(user.ConfigFile("config.dat")));
    EXPECT_TRUE(fs::is_fifo(user.LegacyFile("config.dat")));
    EXPECT_TRUE(fs::exists(user.LegacyFile("notes.txt"))) << "a folder with other files in it stays";
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(MoveFromLegacyFolder("missing.sav", user.DataFile("missing.sav")), LegacyMove::kNothingThere);
}

// The configuration home on another file system (a RAM disk): the file is copied, then removed.
TEST(UserFiles, AMoveAcrossFileSystemsCopiesFirst) {
    TempUserFolder user;
    struct stat shm {
    }, tmp{};
    if (stat("/dev/shm", &shm) != 0 || stat(user.Root().c_str(), &tmp) != 0 || shm.st_dev == tmp.st_dev)
        GTEST_SKIP() << "no second file system to move to";
    char pattern[] = "/dev/shm/seravin-config-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string configHome = pattern;
    ScopedEnv env("XDG_CONFIG_HOME", configHome);
    Put(user.LegacyFile("config.dat"), "old settings");

    MoveLegacyUserFiles();
    EXPECT_EQ(Text(configHome + "/seravin2/config.dat"), "old settings");
    EXPECT_FALSE(fs::exists(user.LegacyFile("config.dat")));
    fs::remove_all(configHome);
}

// A named pipe, a device or a folder where a per-user file should be is never waited on.
TEST(UserFiles, OnlyRegularFilesAreRead) {
    ScratchFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Put(folder.File("file"), "12345");
    struct Case {
        std::string path;
        UserFileRead expected;
    };
    const Case cases[] = {{folder.File("file"), UserFileRead::kRead}, {folder.File("none"), UserFileRead::kMissing},
        {folder.File("file/below"), UserFileRead::kMissing}, {pipe, UserFileRead::kUnreadable},
        {folder.path, UserFileRead::kUnreadable}, {"/dev/zero", UserFileRead::kUnreadable},
        {"", UserFileRead::kMissing}};
    for (const Case& c : cases) {
        char bytes[4] = {};
        size_t got = 99;
        EXPECT_EQ(ReadUserFile(c.path, bytes, sizeof bytes, got), c.expected) << c.path;
        EXPECT_EQ(got, c.expected == UserFileRead::kRead ? 4u : 0u) << c.path;
    }
    EXPECT_EQ(ReadFailureReason(pipe, EINVAL), "it is not a regular file");
}

TEST(UserFiles, AWriteFailureSaysWhatFailed) {
    const std::string path = "/home/ann/.local/share/seravin2/savegame.sav";
    const std::string folder = "/home/ann/.local/share/seravin2";
    EXPECT_EQ(WriteFailureReason(path, WriteStep::kFolder, EACCES),
        ": the folder " + folder + " could not be created (Permission denied)");
    for (int why : {EACCES, EPERM, EROFS})
        EXPECT_EQ(WriteFailureReason(path, WriteStep::kFile, why), ": the folder " + folder + " is not writable");
    for (int why : {ENOSPC, EDQUOT})
        EXPECT_EQ(WriteFailureReason(path, WriteStep::kFile, why), ": the disk that holds " + folder + " is full");
    EXPECT_EQ(WriteFailureReason(path, WriteStep::kFile, EIO), " (Input/output error)");
}

}  // namespace
