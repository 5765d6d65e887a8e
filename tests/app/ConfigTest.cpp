#include "app/ConfigRecord.h"
#include "platform/Platform.h"
#include "support/TempUserFolder.h"

#include <gtest/gtest.h>
#include <cstring>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(Config, FirstRunWritesTheDefaultRecord) {
    TempUserFolder folder;
    ConfigRecord record = ReadConfig();  // no file yet: defaults
    ASSERT_TRUE(WriteConfig(record));
    std::vector<unsigned char> bytes = ReadBytes(platform::UserFilePath("config.dat"));
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(bytes[0], 0x01);
    const unsigned char settings[] = {0x04, 0x00, 0x01, 0x01};
    const unsigned char volumes[] = {0x64, 0, 0, 0, 0x64, 0, 0, 0};
    const unsigned char reserved[] = {0x02, 0, 0x01, 0, 0x02, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(settings), std::end(settings), bytes.begin() + 2));
    EXPECT_TRUE(std::equal(std::begin(volumes), std::end(volumes), bytes.begin() + 8));
    EXPECT_TRUE(std::equal(std::begin(reserved), std::end(reserved), bytes.begin() + 16));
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

    std::vector<unsigned char> bytes = ReadBytes(platform::UserFilePath("config.dat"));
    bytes[8] = 0xF4; bytes[9] = 0x01;                  // effects 500
    bytes[12] = 0xFF; bytes[13] = 0xFF; bytes[14] = 0xFF; bytes[15] = 0xFF;  // music -1
    WriteBytes(platform::UserFilePath("config.dat"), bytes);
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
    ASSERT_EQ(bytes.size(), 28u);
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
    WriteBytes(platform::UserFilePath("config.dat"), {0x00, 0x00, 0x05, 0x00, 0x00});
    ConfigRecord back = ReadConfig();
    EXPECT_EQ(back.fullScreen, 0);
    EXPECT_EQ(back.driverType, 5);
    EXPECT_EQ(back.musicOn, 0);
    EXPECT_EQ(back.effectsOn, 1);      // not covered: default
    EXPECT_EQ(back.effectsVolume, 100);
    EXPECT_EQ(back.reserved1, 2);
}

// 24 zero bytes named the null driver: an invisible game that never ended. Numbers naming no display
// are read as the default (OpenGL); the ones that do name one are kept.
TEST(Config, ADriverNumberNamingNoDisplayIsReadAsTheDefault) {
    TempUserFolder folder;
    ASSERT_TRUE(platform::EnsureUserFolder());
    struct Case { int16_t stored, read; } cases[] = {{0, 4}, {-1, 4}, {6, 4}, {300, 4}, {-32768, 4},
                                                    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes(24, 0);
        bytes[2] = static_cast<unsigned char>(c.stored & 0xFF);
        bytes[3] = static_cast<unsigned char>((c.stored >> 8) & 0xFF);
        WriteBytes(platform::UserFilePath("config.dat"), bytes);
        EXPECT_EQ(ReadConfig().driverType, c.read) << c.stored;
    }
}

TEST(Config, FailedWriteLeavesTheOldFile) {
    TempUserFolder folder;
    ConfigRecord record;
    record.musicVolume = 33;
    ASSERT_TRUE(WriteConfig(record));
    // A folder squatting on the temporary file's name makes the new write fail before the rename.
    std::string path = platform::UserFilePath("config.dat");
    std::filesystem::create_directory(path + ".tmp" + std::to_string(getpid()));
    record.musicVolume = 77;
    EXPECT_FALSE(WriteConfig(record));
    EXPECT_EQ(ReadConfig().musicVolume, 33);
    EXPECT_EQ(std::filesystem::file_size(path), sizeof(ConfigRecord));
}

TEST(Config, NoApplicationDataFolderWritesNothing) {
    TempUserFolder folder(TempUserFolder::kNoFolder);
    EXPECT_FALSE(WriteConfig(ConfigRecord{}));
    EXPECT_EQ(ReadConfig().fullScreen, 1);
}

}  // namespace
