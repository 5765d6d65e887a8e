// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "support/ScopedEnv.h"
#include "support/TestEnv.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct FolderCase {
    const char* appData;
    const char* dataHome;
    const char* home;
    const char* expectedBase;  // empty: no folder can be named
};

TEST(UserFolder, FollowsAppDataThenDataHomeThenHome) {
    const FolderCase cases[] = {
        {"/a/roaming", "/x/data", "/h/user", "/a/roaming"},
        {"/a/roaming/", nullptr, nullptr, "/a/roaming"},
        {nullptr, "/x/data", "/h/user", "/x/data"},
        {"", "/x/data", "/h/user", "/x/data"},
        {nullptr, nullptr, "/h/user", "/h/user/.local/share"},
        {nullptr, "", "/h/user/", "/h/user/.local/share"},
        {nullptr, "relative/data", "/h/user", "/h/user/.local/share"},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "", ""},
    };
    for (const FolderCase& c : cases) {
        ScopedEnv env;
        env.Set("APPDATA", c.appData);
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("HOME", c.home);
        std::string base = c.expectedBase;
        SCOPED_TRACE(std::string("APPDATA=") + (c.appData ? c.appData : "(unset)") +
                     " XDG_DATA_HOME=" + (c.dataHome ? c.dataHome : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(platform::AppDataFolder(), base);
        EXPECT_EQ(platform::UserFolder(), base.empty() ? "" : base + "/larkmoor/seravin2");
        EXPECT_EQ(platform::UserFilePath("config.dat"), base.empty() ? "" : base + "/larkmoor/seravin2/config.dat");
    }
}

TEST(UserFolder, EnsureCreatesBothLevelsAndAcceptsAnExistingFolder) {
    ScratchFolder temp;
    ASSERT_FALSE(temp.path.empty());
    ScopedEnv env;
    // The data folder of a fresh account may be missing too.
    std::string appData = temp.path + "/fresh/share";
    env.Set("APPDATA", appData.c_str());

    ASSERT_TRUE(platform::EnsureUserFolder());
    EXPECT_TRUE(fs::is_directory(appData + "/larkmoor/seravin2"));

    {
        std::ofstream file(platform::UserFilePath("config.dat"), std::ios::binary);
        file << "kept";
    }
    EXPECT_TRUE(platform::EnsureUserFolder());
    EXPECT_EQ(fs::file_size(platform::UserFilePath("config.dat")), 4u);
}

TEST(UserFolder, EnsureFailsWhereNoFolderCanBeMade) {
    ScratchFolder temp;
    ASSERT_FALSE(temp.path.empty());
    ScopedEnv env;

    // The application-data folder is a file.
    std::string file = temp.path + "/plain-file";
    std::ofstream(file) << "x";
    env.Set("APPDATA", file.c_str());
    EXPECT_FALSE(platform::EnsureUserFolder());

    // "larkmoor" is a file: its sub-folder cannot be made.
    std::string parentIsFile = temp.path + "/company-file";
    fs::create_directory(parentIsFile);
    std::ofstream(parentIsFile + "/larkmoor") << "x";
    env.Set("APPDATA", parentIsFile.c_str());
    EXPECT_FALSE(platform::EnsureUserFolder());

    // A file named like the folder is not the folder.
    std::string folderIsFile = temp.path + "/folder-file";
    fs::create_directories(folderIsFile + "/larkmoor");
    std::ofstream(folderIsFile + "/larkmoor/seravin2") << "x";
    env.Set("APPDATA", folderIsFile.c_str());
    EXPECT_FALSE(platform::EnsureUserFolder());

    // No folder can be named at all.
    env.Set("APPDATA", nullptr);
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", nullptr);
    EXPECT_FALSE(platform::EnsureUserFolder());
}

}  // namespace
