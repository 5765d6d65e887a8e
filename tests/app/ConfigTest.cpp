// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/ConfigRecord.h"
#include "app/RememberedWindow.h"
#include "platform/Platform.h"
#include "support/MessageLog.h"
#include "support/TempUserFolder.h"

#include <gtest/gtest.h>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(Config, FirstRunWritesTheDefaultRecord) {
    TempUserFolder folder;
    ConfigRecord record = ReadConfig();  // no file yet: defaults
    ASSERT_TRUE(WriteConfig(record));
    std::vector<unsigned char> bytes = ReadBytes(folder.ConfigFile("config.dat"));
    ASSERT_EQ(bytes.size(), sizeof(ConfigRecord));
    EXPECT_EQ(bytes[0], 0x01);
    const unsigned char settings[] = {0x04, 0x00, 0x01, 0x01};
    const unsigned char volumes[] = {0x64, 0, 0, 0, 0x64, 0, 0, 0};
    const unsigned char reserved[] = {0x02, 0, 0x01, 0, 0x02, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(settings), std::end(settings), bytes.begin() + 2));
    EXPECT_TRUE(std::equal(std::begin(volumes), std::end(volumes), bytes.begin() + 8));
    EXPECT_TRUE(std::equal(std::begin(reserved), std::end(reserved), bytes.begin() + 16));
    // No language chosen yet: the desktop's is followed.
    EXPECT_TRUE(std::all_of(bytes.begin() + 24, bytes.end(), [](unsigned char b) { return b == 0; }));
}

TEST(Config, WindowedRunIsRememberedAndVolumesClamped) {
    TempUserFolder folder;
    ConfigRecord record;
    record.fullScreen = 0;
    record.musicVolume = 40;
    ASSERT_TRUE(WriteConfig(record));
    ConfigRecord back = ReadConfig();
    EXPECT_EQ(back.fullScreen, 0);
    EXPECT_EQ(back.musicVolume, 40);

    std::vector<unsigned char> bytes = ReadBytes(folder.ConfigFile("config.dat"));
    bytes[8] = 0xF4;
    bytes[9] = 0x01;  // effects 500
    bytes[12] = 0xFF;
    bytes[13] = 0xFF;
    bytes[14] = 0xFF;
    bytes[15] = 0xFF;  // music -1
    WriteBytes(folder.ConfigFile("config.dat"), bytes);
    back = ReadConfig();
    EXPECT_EQ(back.effectsVolume, 100);
    EXPECT_EQ(back.musicVolume, 0);
}

// The accessibility options follow the first 24 bytes: a file written before them reads with them off,
// and they are kept with the others.
TEST(Config, AccessibilityOptionsAreAppendedAndOldFilesStayReadable) {
    TempUserFolder folder;
    ConfigRecord old;
    old.musicVolume = 30;
    std::vector<unsigned char> bytes(24);
    std::memcpy(bytes.data(), &old, 24);
    WriteBytes(platform::UserFilePath("config.dat"), bytes);
    ConfigRecord back = ReadConfig();
    EXPECT_EQ(back.musicVolume, 30);
    EXPECT_EQ(back.reduceFlashes, 0);
    EXPECT_EQ(back.muted, 0);

    back.reduceFlashes = 1;
    back.muted = 1;
    ASSERT_TRUE(WriteConfig(back));
    bytes = ReadBytes(platform::UserFilePath("config.dat"));
    ASSERT_EQ(bytes.size(), sizeof(ConfigRecord));
    EXPECT_EQ(bytes[24], 1);
    EXPECT_EQ(bytes[25], 1);
    bytes[24] = 7;  // any other number reads as on
    WriteBytes(platform::UserFilePath("config.dat"), bytes);
    back = ReadConfig();
    EXPECT_EQ(back.reduceFlashes, 1);
    EXPECT_EQ(back.muted, 1);
}

TEST(Config, ShortFileKeepsDefaultsBeyondItsEnd) {
    TempUserFolder folder;
    WriteBytes(folder.ConfigFile("config.dat"), {0x00, 0x00, 0x05, 0x00, 0x00});
    ConfigRecord back = ReadConfig();
    EXPECT_EQ(back.fullScreen, 0);
    EXPECT_EQ(back.driverType, 5);
    EXPECT_EQ(back.musicOn, 0);
    EXPECT_EQ(back.effectsOn, 1);  // not covered: default
    EXPECT_EQ(back.effectsVolume, 100);
    EXPECT_EQ(back.reserved1, 2);
}

// 24 zero bytes named the null driver: an invisible game that never ended. Numbers naming no display
// are read as the default (OpenGL); the ones that do name one are kept.
TEST(Config, ADriverNumberNamingNoDisplayIsReadAsTheDefault) {
    TempUserFolder folder;
    ASSERT_TRUE(platform::EnsureConfigFolder());
    struct Case {
        int16_t stored, read;
    } cases[] = {{0, 4}, {-1, 4}, {6, 4}, {300, 4}, {-32768, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes(24, 0);
        bytes[2] = static_cast<unsigned char>(c.stored & 0xFF);
        bytes[3] = static_cast<unsigned char>((c.stored >> 8) & 0xFF);
        WriteBytes(folder.ConfigFile("config.dat"), bytes);
        EXPECT_EQ(ReadConfig().driverType, c.read) << c.stored;
    }
}

TEST(Config, FailedWriteLeavesTheOldFile) {
    TempUserFolder folder;
    ConfigRecord record;
    record.musicVolume = 33;
    ASSERT_TRUE(WriteConfig(record));
    // A folder squatting on the temporary file's name makes the new write fail before the rename.
    std::string path = folder.ConfigFile("config.dat");
    std::filesystem::create_directory(path + ".tmp" + std::to_string(getpid()));
    record.musicVolume = 77;
    EXPECT_FALSE(WriteConfig(record));
    EXPECT_EQ(ReadConfig().musicVolume, 33);
    EXPECT_EQ(std::filesystem::file_size(path), sizeof(ConfigRecord));
}

TEST(Config, NoConfigurationFolderWritesNothing) {
    TempUserFolder folder(TempUserFolder::kNoFolder);
    EXPECT_FALSE(WriteConfig(ConfigRecord{}));
    EXPECT_EQ(ReadConfig().fullScreen, 1);
}

// Something that is no file where config.dat should be: a named pipe blocked the start in open() for
// ever. Each is read as unreadable without waiting, told once, kept, and never written over.
TEST(Config, ANonFileInPlaceOfTheSettingsIsKeptAndToldOnce) {
    struct Case {
        const char* what;
        bool (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"named pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }},
        {"folder", [](const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }},
        {"link to a device", [](const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0; }},
        {"link to itself", [](const std::string& path) { return symlink(path.c_str(), path.c_str()) == 0; }},
        {"socket",
            [](const std::string& path) {
                const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
                const bool made = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                close(fd);
                return made;
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempUserFolder folder;
        MessageLog messages;
        ASSERT_TRUE(platform::EnsureConfigFolder());
        const std::string path = folder.ConfigFile("config.dat");
        ASSERT_TRUE(c.make(path));
        struct stat before {};
        ASSERT_EQ(lstat(path.c_str(), &before), 0);

        ConfigRecord record = ReadConfig();
        EXPECT_EQ(record.fullScreen, 1);
        EXPECT_EQ(record.driverType, kDefaultDriverType);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_NE(messages.Messages()[0].text.find("config.dat cannot be read"), std::string::npos)
            << messages.Messages()[0].text;

        record.musicVolume = 10;
        EXPECT_FALSE(WriteConfig(record));
        EXPECT_FALSE(WriteConfigAtExit(record));
        EXPECT_EQ(messages.Messages().size(), 1u) << "told once";
        struct stat after {};
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);

        // Once it is gone, the next start writes its settings again.
        std::filesystem::remove(path);
        ReadConfig();
        EXPECT_TRUE(WriteConfig(record));
    }
}

// The message says what failed, and speaks of previous settings only when there are some.
TEST(Config, AFailedWriteSaysWhatFailed) {
    TempUserFolder folder;
    MessageLog messages;
    // Where the configuration folder should be there is a file: it cannot be created.
    std::filesystem::create_directories(folder.ConfigHome());
    std::ofstream(folder.ConfigHome() + "/seravin2") << "in the way";
    EXPECT_FALSE(WriteConfigAtExit(ConfigRecord{}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string text = messages.Messages()[0].text;
    EXPECT_NE(text.find("the folder " + folder.ConfigHome() + "/seravin2 could not be created"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("previous"), std::string::npos) << text;
}

}  // namespace

namespace {

// The window's place rides in the record's last four fields: old files (2, 1, 2, 0 there) remember
// none, a kept place comes back through the file, and a place that no longer fits the desktop is moved
// onto it or, too large for it, dropped.
TEST(Config, TheWindowsPlaceIsKeptInTheLastFieldsAndFittedToTheDesktop) {
    platform::WindowRect place;
    EXPECT_FALSE(RememberedWindow(ConfigRecord{}, place)) << "the defaults remember no window";

    TempUserFolder folder;
    ConfigRecord record;
    RememberWindow(record, {-40, 1200, 900, 600});
    RememberWindow(record, {10, 10, 200, 100});  // smaller than any window: not kept
    ASSERT_TRUE(WriteConfig(record));
    std::vector<unsigned char> bytes = ReadBytes(platform::UserFilePath("config.dat"));
    ASSERT_EQ(bytes.size(), sizeof(ConfigRecord)) << "the same record";
    const unsigned char kept[] = {0xD8, 0xFF, 0xB0, 0x04, 0x84, 0x03, 0x58, 0x02};
    EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), bytes.begin() + 16));
    ASSERT_TRUE(RememberedWindow(ReadConfig(), place));
    EXPECT_EQ(place.x, -40);
    EXPECT_EQ(place.y, 1200);
    EXPECT_EQ(place.width, 900);
    EXPECT_EQ(place.height, 600);

    platform::WindowRect fitted;
    ASSERT_TRUE(FitOnDesktop(place, 1920, 1080, fitted));
    EXPECT_EQ(fitted.x, 0);
    EXPECT_EQ(fitted.y, 480);
    EXPECT_EQ(fitted.width, 900);
    ASSERT_TRUE(FitOnDesktop({300, 100, 900, 600}, 1920, 1080, fitted));
    EXPECT_EQ(fitted.x, 300) << "a place on the desktop stays";
    EXPECT_EQ(fitted.y, 100);
    EXPECT_FALSE(FitOnDesktop(place, 800, 600, fitted)) << "the screen shrank below the window";
}

}  // namespace
