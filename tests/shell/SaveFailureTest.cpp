// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// No progress is lost without a word: a save file that exists but cannot be read (or is no file at all)
// is kept and nothing is saved over it, a failed save is told once and says what failed, what an
// interrupted save left behind is removed, and the ending signals end the game with the save written.

#include "app/ConfigRecord.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "shell/ShellTestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>

namespace {

class SaveFailureTest : public ShellTest {
protected:
    std::string UserFile(const std::string& name) { return user.DataFile(name); }
    void StartLoaded() {
        PrepareFolder();
        ASSERT_TRUE(platform::EnsureDataFolder());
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
    ASSERT_TRUE(platform::EnsureDataFolder());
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

// A named pipe as the save blocked the start in open() for ever (and SIGTERM no longer ended it). It is
// read as unreadable without waiting, kept, and nothing is saved over it.
TEST_F(SaveFailureTest, ANamedPipeAsTheSaveIsKeptAndNeverWaitedOn) {
    ASSERT_TRUE(platform::EnsureDataFolder());
    ASSERT_EQ(mkfifo(UserFile("savegame.sav").c_str(), 0600), 0);
    StartLoaded();
    EXPECT_TRUE(host->savingDisabled);
    ASSERT_EQ(CountContaining("savegame.sav"), 1);
    EXPECT_NE(messages.Messages()[0].text.find("it is not a regular file"), std::string::npos)
        << messages.Messages()[0].text;
    EXPECT_FALSE(App().SaveGame());
    Stop();
    EXPECT_EQ(CountContaining("savegame.sav"), 1);
    EXPECT_TRUE(std::filesystem::is_fifo(UserFile("savegame.sav")));
}

// A save that cannot be written (the temporary file cannot be made) is told once, however often the
// game tries, and the previous save stays as it was.
TEST_F(SaveFailureTest, AFailedSaveIsToldOnceAndThePreviousFileStays) {
    ASSERT_TRUE(platform::EnsureDataFolder());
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
    EXPECT_NE(messages.Messages()[0].text.find("The previous save is kept."), std::string::npos);
    EXPECT_EQ(ReadBytes(UserFile("savegame.sav")), before);
}

// With no folder to save in, the message said "No such file or directory. The previous save is kept."
// when there was no previous save: it says which folder could not be made, and claims no previous save.
TEST_F(SaveFailureTest, AFolderThatCannotBeMadeIsNamedAndNoPreviousSaveClaimed) {
    StartLoaded();
    std::filesystem::remove_all(user.DataHome());
    ASSERT_TRUE(WriteText(user.DataHome(), "a file where the data home should be"));
    EXPECT_FALSE(App().SaveGame());
    Stop();
    ASSERT_EQ(CountContaining("could not be saved"), 1);
    const std::string text = messages.Messages()[0].text;
    EXPECT_NE(text.find("the folder " + user.DataHome() + "/seravin2 could not be created"), std::string::npos) << text;
    EXPECT_EQ(text.find("previous"), std::string::npos) << text;
}

TEST_F(SaveFailureTest, AFailedSettingsWriteIsTold) {
    ASSERT_TRUE(platform::EnsureConfigFolder());
    ConfigRecord record;
    record.musicVolume = 33;
    ASSERT_TRUE(WriteConfigAtExit(record));
    EXPECT_TRUE(messages.Messages().empty());
    std::filesystem::create_directory(user.ConfigFile("config.dat.tmp" + std::to_string(getpid())));
    record.musicVolume = 77;
    EXPECT_FALSE(WriteConfigAtExit(record));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("config.dat"), std::string::npos);
    EXPECT_EQ(ReadConfig().musicVolume, 33);
}

// Every temporary file of the game's own saves goes at the next start, whichever process number it
// carries: config.dat.tmp123 and savegame.sav.tmp1 stayed, taken for the files of running processes.
TEST_F(SaveFailureTest, LeftoversOfAnInterruptedSaveAreRemovedAtTheNextStart) {
    ASSERT_TRUE(platform::EnsureDataFolder());
    ASSERT_TRUE(platform::EnsureConfigFolder());
    const std::string leftovers[] = {UserFile("savegame.sav.tmp999999999"), UserFile("savegame.sav.tmp1"),
        user.ConfigFile("config.dat.tmp123"), user.ConfigFile("config.dat.tmp1"),
        UserFile("savegame.sav.tmp" + std::to_string(getpid()))};
    const std::string others[] = {UserFile("savegame.sav.notes"), UserFile("savegame.sav.tmp"),
        UserFile("savegame.sav.tmp12x"), UserFile("other.sav.tmp5"), user.ConfigFile("config.dat.bak")};
    for (const std::string& name : leftovers) ASSERT_TRUE(WriteText(name, "left over"));
    for (const std::string& name : others) ASSERT_TRUE(WriteText(name, "the player's"));
    StartLoaded();
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

// SIGTERM, SIGHUP, SIGINT and SIGQUIT end the game as closing its window does: the loop ends at its
// next pass and the save is written on the way out (before, Ctrl+C in the terminal killed the game and
// the progress was lost).
TEST_F(SaveFailureTest, TerminationSignalsEndTheGameAsACloseDoes) {
    platform::InstallTerminationHandlers();
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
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
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) std::signal(signal, SIG_DFL);
}
