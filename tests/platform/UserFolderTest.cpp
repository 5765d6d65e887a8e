// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/Platform.h"
#include "support/ScopedEnv.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct FolderCase {
    const char* configHome;
    const char* dataHome;
    const char* home;
    const char* config;  // expected folders; empty: none can be named
    const char* data;
};

TEST(UserFolder, SettingsAndSaveLiveWhereLinuxUsersLook) {
    const FolderCase cases[] = {
        {"/x/config", "/x/data", "/h/user", "/x/config/seravin2", "/x/data/seravin2"},
        {"/x/config/", "/x/data//", nullptr, "/x/config/seravin2", "/x/data/seravin2"},
        {nullptr, nullptr, "/h/user", "/h/user/.config/seravin2", "/h/user/.local/share/seravin2"},
        {"", "", "/h/user/", "/h/user/.config/seravin2", "/h/user/.local/share/seravin2"},
        // The convention ignores relative values.
        {"relative/config", "relative/data", "/h/user", "/h/user/.config/seravin2", "/h/user/.local/share/seravin2"},
        {"/x/config", nullptr, nullptr, "/x/config/seravin2", ""},
        {nullptr, nullptr, nullptr, "", ""},
        {nullptr, nullptr, "", "", ""},
    };
    for (const FolderCase& c : cases) {
        ScopedEnv env;
        // A Windows variable has no say in where the files are.
        env.Set("APPDATA", "/a/roaming");
        env.Set("XDG_CONFIG_HOME", c.configHome);
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("HOME", c.home);
        SCOPED_TRACE(std::string("XDG_CONFIG_HOME=") + (c.configHome ? c.configHome : "(unset)") +
            " XDG_DATA_HOME=" + (c.dataHome ? c.dataHome : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
        const std::string config = c.config, data = c.data;
        EXPECT_EQ(platform::ConfigFolder(), config);
        EXPECT_EQ(platform::DataFolder(), data);
        EXPECT_EQ(platform::ConfigFilePath("config.dat"), config.empty() ? "" : config + "/config.dat");
        EXPECT_EQ(platform::DataFilePath("savegame.sav"), data.empty() ? "" : data + "/savegame.sav");
        EXPECT_EQ(platform::UserFilePath("config.dat"), platform::ConfigFilePath("config.dat"));
        EXPECT_EQ(platform::UserFilePath("savegame.sav"), platform::DataFilePath("savegame.sav"));
        const std::string legacy = data.empty() ? "" : data.substr(0, data.size() - 9) + "/larkmoor/seravin2";
        EXPECT_EQ(platform::LegacyUserFolder(), legacy);
    }
}

TEST(UserFolder, EnsureCreatesEveryLevelAndAcceptsAnExistingFolder) {
    ScratchFolder temp;
    ASSERT_FALSE(temp.path.empty());
    ScopedEnv env;
    // The homes of a fresh account may be missing too.
    env.Set("XDG_CONFIG_HOME", (temp.path + "/fresh/config").c_str());
    env.Set("XDG_DATA_HOME", (temp.path + "/fresh/share").c_str());

    ASSERT_TRUE(platform::EnsureUserFolder());
    EXPECT_TRUE(fs::is_directory(temp.path + "/fresh/config/seravin2"));
    EXPECT_TRUE(fs::is_directory(temp.path + "/fresh/share/seravin2"));

    std::ofstream(platform::ConfigFilePath("config.dat"), std::ios::binary) << "kept";
    EXPECT_TRUE(platform::EnsureConfigFolder());
    EXPECT_EQ(fs::file_size(platform::ConfigFilePath("config.dat")), 4u);
}

TEST(UserFolder, EnsureFailsWhereNoFolderCanBeMadeAndSaysWhy) {
    ScratchFolder temp;
    ASSERT_FALSE(temp.path.empty());
    ScopedEnv env;

    // The data home is a file: nothing can be made below it.
    const std::string file = temp.path + "/plain-file";
    std::ofstream(file) << "x";
    env.Set("XDG_DATA_HOME", file.c_str());
    errno = 0;
    EXPECT_FALSE(platform::EnsureDataFolder());
    EXPECT_EQ(errno, ENOTDIR);

    // A file named like the folder is not the folder.
    const std::string folderIsFile = temp.path + "/folder-file";
    fs::create_directories(folderIsFile);
    std::ofstream(folderIsFile + "/seravin2") << "x";
    env.Set("XDG_CONFIG_HOME", folderIsFile.c_str());
    errno = 0;
    EXPECT_FALSE(platform::EnsureConfigFolder());
    EXPECT_EQ(errno, ENOTDIR);

    // No folder can be named at all.
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", nullptr);
    EXPECT_FALSE(platform::EnsureConfigFolder());
    EXPECT_FALSE(platform::EnsureDataFolder());
}

// What another process finds when it asks for the lock (a copy of the game started meanwhile).
platform::CopyLock LockSeenByAnotherProcess() {
    const pid_t child = fork();
    if (child == 0) {
        platform::ReleaseCopyLock();  // a new process holds nothing: drop what fork copied
        _exit(static_cast<int>(platform::TakeCopyLock()));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return platform::CopyLock::kUnavailable;
    return static_cast<platform::CopyLock>(WEXITSTATUS(status));
}

TEST(UserFolder, OneCopyHoldsTheLockUntilItEnds) {
    ScratchFolder temp;
    ScopedEnv env("XDG_DATA_HOME", temp.path + "/share");
    EXPECT_EQ(LockSeenByAnotherProcess(), platform::CopyLock::kTaken) << "free while nobody holds it";
    ASSERT_EQ(platform::TakeCopyLock(), platform::CopyLock::kTaken);
    EXPECT_TRUE(fs::is_regular_file(temp.path + "/share/seravin2/running.lock"));
    EXPECT_EQ(platform::TakeCopyLock(), platform::CopyLock::kTaken) << "the holder asks again";
    EXPECT_EQ(LockSeenByAnotherProcess(), platform::CopyLock::kHeldByAnother);
    platform::ReleaseCopyLock();
    EXPECT_EQ(LockSeenByAnotherProcess(), platform::CopyLock::kTaken);
}

TEST(UserFolder, NoLockWhereNoLockFileCanBeMade) {
    ScratchFolder temp;
    ScopedEnv env("XDG_DATA_HOME", temp.path);
    // A named pipe in place of the lock file must not block the start.
    fs::create_directories(temp.path + "/seravin2");
    ASSERT_EQ(mkfifo((temp.path + "/seravin2/running.lock").c_str(), 0600), 0);
    EXPECT_EQ(platform::TakeCopyLock(), platform::CopyLock::kUnavailable);
    // No data folder at all.
    ScopedEnv none;
    none.Set("XDG_DATA_HOME", nullptr);
    none.Set("HOME", nullptr);
    EXPECT_EQ(platform::TakeCopyLock(), platform::CopyLock::kUnavailable);
}

}  // namespace
