// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// No progress is lost without a word: a save file that exists but cannot be read is kept and nothing is
// saved over it, a failed save is told once, and what an interrupted save left behind is removed.

#include "app/ConfigRecord.h"
#include "game/GameApp.h"
#include "game/GameHost.h"
#include "game/ShellTestEnv.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <filesystem>

namespace {

class SaveFailureTest : public ShellTest {
protected:
    std::string UserFile(const std::string& name) { return user.Root() + "/larkmoor/seravin2/" + name; }
    void StartLoaded() {
        PrepareFolder();
        ASSERT_TRUE(platform::EnsureUserFolder());
        Start();
        host->LoadProfiles();
    }
    int CountContaining(const std::string& part) const {
        int n = 0;
        for (const auto& m : messages.Messages()) n += m.text.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace

// A save the game cannot read (here: a folder stands where the file should be, the read fails) was taken
// for a missing one and saved over with a fresh store at the first screen switch.
TEST_F(SaveFailureTest, AnUnreadableSaveIsKeptAndNothingIsSavedOverIt) {
    ASSERT_TRUE(platform::EnsureUserFolder());
    std::filesystem::create_directory(UserFile("savegame.sav"));
    ASSERT_TRUE(WriteText(UserFile("savegame.sav") + "/keep", "the player's"));
    StartLoaded();
    EXPECT_TRUE(host->savingDisabled);
    ASSERT_EQ(CountContaining("savegame.sav"), 1);
    EXPECT_NE(messages.Messages()[0].text.find("cannot be read"), std::string::npos);
    EXPECT_FALSE(App().SaveGame());
    EXPECT_FALSE(App().SaveGame());
    Stop();
    EXPECT_EQ(CountContaining("savegame.sav"), 1) << "told once, and no failed save told on top";
    EXPECT_TRUE(std::filesystem::is_directory(UserFile("savegame.sav")));
    EXPECT_TRUE(std::filesystem::exists(UserFile("savegame.sav") + "/keep"));
}

TEST_F(SaveFailureTest, AMissingSaveIsAFirstStart) {
    StartLoaded();
    EXPECT_FALSE(host->savingDisabled);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(App().SaveGame());
    EXPECT_EQ(std::filesystem::file_size(UserFile("savegame.sav")), sizeof(ProfileStore));
}

// A save that cannot be written (the temporary file cannot be made) is told once, however often the
// game tries, and the previous save stays as it was.
TEST_F(SaveFailureTest, AFailedSaveIsToldOnceAndThePreviousFileStays) {
    ASSERT_TRUE(platform::EnsureUserFolder());
    ProfileStore previous;
    previous.SelectPlayer(2, "Ann");
    ASSERT_TRUE(previous.SaveTo(UserFile("savegame.sav")));
    const std::vector<unsigned char> before = ReadBytes(UserFile("savegame.sav"));
    StartLoaded();
    ASSERT_EQ(host->profiles.currentPlayer, 2);
    std::filesystem::create_directory(UserFile("savegame.sav.tmp" + std::to_string(getpid())));
    EXPECT_FALSE(App().SaveGame());
    EXPECT_FALSE(App().SaveGame());
    Stop();
    ASSERT_EQ(CountContaining("could not be saved"), 1);
    EXPECT_NE(messages.Messages()[0].text.find("savegame.sav"), std::string::npos);
    EXPECT_EQ(ReadBytes(UserFile("savegame.sav")), before);
}

TEST_F(SaveFailureTest, AFailedSettingsWriteIsTold) {
    ASSERT_TRUE(platform::EnsureUserFolder());
    ConfigRecord record;
    record.musicVolume = 33;
    ASSERT_TRUE(WriteConfigAtExit(record));
    EXPECT_TRUE(messages.Messages().empty());
    std::filesystem::create_directory(UserFile("config.dat.tmp" + std::to_string(getpid())));
    record.musicVolume = 77;
    EXPECT_FALSE(WriteConfigAtExit(record));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("config.dat"), std::string::npos);
    EXPECT_EQ(ReadConfig().musicVolume, 33);
}

TEST_F(SaveFailureTest, LeftoversOfAnInterruptedSaveAreRemovedAtTheNextStart) {
    ASSERT_TRUE(platform::EnsureUserFolder());
    // 999999999 names no running process; pid 1 always runs (another game's file would be its own).
    for (const char* name :
        {"savegame.sav.tmp999999999", "config.dat.tmp999999999", "savegame.sav.tmp1", "savegame.sav.notes"})
        ASSERT_TRUE(WriteText(UserFile(name), "left over"));
    StartLoaded();
    EXPECT_FALSE(std::filesystem::exists(UserFile("savegame.sav.tmp999999999")));
    EXPECT_FALSE(std::filesystem::exists(UserFile("config.dat.tmp999999999")));
    EXPECT_TRUE(std::filesystem::exists(UserFile("savegame.sav.tmp1")));
    EXPECT_TRUE(std::filesystem::exists(UserFile("savegame.sav.notes")));
}

// SIGTERM and SIGHUP end the game as closing its window does: the loop ends at its next pass and the
// save is written on the way out (before, the signal killed the game and the progress was lost).
TEST_F(SaveFailureTest, TerminationSignalsEndTheGameAsACloseDoes) {
    platform::InstallTerminationHandlers();
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(UserFile("savegame.sav"));
        StartLoaded();
        host->profiles.SelectPlayer(1, "Ann");
        ASSERT_TRUE(runner->Step(2));
        std::raise(signal);
        EXPECT_FALSE(runner->Step(3));
        Stop();
        ProfileStore saved;
        ASSERT_TRUE(saved.LoadFrom(UserFile("savegame.sav")));
        EXPECT_STREQ(saved.players[1].name, "Ann");
        platform::ClearTerminationRequest();
    }
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}
