// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The records of config.dat, savegame.sav and layouts.bin, coded field by field: each field list covers
// its record's memory layout exactly, the file form is little-endian on any machine, and a reader of the
// other byte order sees every field byte-swapped and writes the same bytes back. This test needs no
// engine, so it also builds for a big-endian machine (scripts/test-big-endian runs it there).

#include "app/ConfigRecord.h"
#include "app/RecordBytes.h"
#include "board/rules/LayoutRecord.h"
#include "game/ProfileStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Bytes that differ from their neighbours, so a field taken from the wrong place or at the wrong width
// shows; all within 1..126, so a float made of them is an ordinary number.
Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(1 + (i * 7 + (i / 126) * 5) % 126);
    return bytes;
}

// Every plain field of a record in file order: its width and its bits.
struct Leaf {
    size_t width;
    uint64_t bits;
};

class LeafCollector {
public:
    template <class T>
    void operator()(const T& field) {
        if constexpr (std::is_array_v<T>) {
            for (const auto& element : field) (*this)(element);
        } else if constexpr (std::is_class_v<T>) {
            T::Fields(field, *this);
        } else if constexpr (std::is_floating_point_v<T>) {
            leaves.push_back({sizeof(T), std::bit_cast<uint32_t>(field)});
        } else {
            leaves.push_back({sizeof(T), static_cast<std::make_unsigned_t<T>>(field)});
        }
    }
    std::vector<Leaf> leaves;
};

template <class Record>
std::vector<Leaf> Leaves(const Record& record) {
    LeafCollector collector;
    Record::Fields(record, collector);
    return collector.leaves;
}

uint64_t Swapped(uint64_t bits, size_t width) {
    uint64_t out = 0;
    for (size_t i = 0; i < width; ++i) out |= ((bits >> (8 * i)) & 0xFF) << (8 * (width - 1 - i));
    return out;
}

template <class Record>
class RecordBytesTest : public ::testing::Test {
protected:
    // ProfileStore and LayoutRecord are too large for the stack of every machine.
    std::unique_ptr<Record> Fresh() const { return std::make_unique<Record>(); }
};

using Records = ::testing::Types<ConfigRecord, HallOfFameEntry, PlayerRecord, ProfileStore, LayoutCell, LayoutRecord>;
TYPED_TEST_SUITE(RecordBytesTest, Records);

TYPED_TEST(RecordBytesTest, ReadsAndWritesEveryByteOfItsSize) {
    const Bytes file = Pattern(sizeof(TypeParam));
    auto record = this->Fresh();
    EXPECT_EQ(ReadRecordBytes(file.data(), file.size(), *record), sizeof(TypeParam));
    Bytes back(sizeof(TypeParam) + 8, 0xEE);
    EXPECT_EQ(WriteRecordBytes(*record, back.data(), sizeof(TypeParam)), sizeof(TypeParam));
    EXPECT_TRUE(std::equal(file.begin(), file.end(), back.begin()));
    EXPECT_EQ(back[sizeof(TypeParam)], 0xEE) << "written past the record";
}

// Written in the machine's own order the fields give the record's memory image: the list holds every
// field at its offset with its width, and none twice. On a little-endian machine this is also the file
// form, so the files are byte for byte what the game wrote when it saved its memory image.
TYPED_TEST(RecordBytesTest, FieldListMatchesTheMemoryLayout) {
    const Bytes file = Pattern(sizeof(TypeParam));
    auto record = this->Fresh();
    ReadRecordBytes(file.data(), file.size(), *record);
    Bytes native(sizeof(TypeParam));
    FieldWriter<std::endian::native> writer(native.data(), native.size());
    TypeParam::Fields(*record, writer);
    EXPECT_EQ(writer.Count(), sizeof(TypeParam));
    EXPECT_EQ(std::memcmp(native.data(), record.get(), sizeof(TypeParam)), 0);
}

// A big-endian machine copying the file into memory would see each field byte-swapped; read in that
// order they are, one field at a time, and written back in it they give the same bytes.
TYPED_TEST(RecordBytesTest, ByteSwappedReaderSwapsEachFieldAndWritesTheSameBytes) {
    constexpr std::endian kOther = std::endian::big;
    const Bytes file = Pattern(sizeof(TypeParam));
    auto little = this->Fresh();
    auto swapped = this->Fresh();
    ReadRecordBytes(file.data(), file.size(), *little);
    FieldReader<kOther> reader(file.data(), file.size());
    TypeParam::Fields(*swapped, reader);
    ASSERT_EQ(reader.Count(), sizeof(TypeParam));

    const std::vector<Leaf> a = Leaves(*little), b = Leaves(*swapped);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].bits, Swapped(a[i].bits, a[i].width)) << "field " << i;
        if (a[i].width > 1) {
            EXPECT_NE(a[i].bits, b[i].bits) << "field " << i;
        }
    }

    Bytes back(sizeof(TypeParam));
    FieldWriter<kOther> writer(back.data(), back.size());
    TypeParam::Fields(*swapped, writer);
    EXPECT_EQ(back, file);
}

// The file forms, checked against bytes laid out by hand.

uint32_t Le32(const Bytes& bytes, size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
        uint32_t{bytes[at + 3]} << 24;
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "seravin-records-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    std::string File(const char* name) const { return path + "/" + name; }
    std::string path;
};

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecordFiles, ConfigFieldsAreReadLittleEndian) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const Bytes file = {0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00,
        0x34, 0x12, 0xFE, 0xFF, 0x00, 0x80, 0x01, 0x00, 0x01, 0x01, 0x00, 0x00, 'p', 't', '_', 'B', 'R', 0x00, 0x00,
        0x00};
    std::ofstream(folder.File("config.dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    ConfigRecord record;
    ASSERT_TRUE(ReadConfigFile(folder.File("config.dat"), record));
    EXPECT_EQ(record.fullScreen, 0);
    EXPECT_EQ(record.driverType, 3);
    EXPECT_EQ(record.musicOn, 1);
    EXPECT_EQ(record.effectsOn, 0);
    EXPECT_EQ(record.effectsVolume, 42);
    EXPECT_EQ(record.musicVolume, 7);
    EXPECT_EQ(record.reserved1, 0x1234);
    EXPECT_EQ(record.reserved2, -2);
    EXPECT_EQ(record.reserved3, -32768);
    EXPECT_EQ(record.reserved4, 1);
    EXPECT_EQ(record.reduceFlashes, 1);
    EXPECT_EQ(record.muted, 1);
    EXPECT_EQ(record.Language(), "pt_BR");

    // Fields appended later keep their defaults; the bytes the file had come back as they were.
    Bytes written(sizeof(ConfigRecord));
    WriteRecordBytes(record, written.data(), written.size());
    ASSERT_GE(written.size(), file.size());
    EXPECT_EQ(Bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(file.size())), file);
}

// A short file covers the first bytes of a field, as when the file was the record's memory image.
TEST(RecordFiles, ShortConfigOverlaysTheDefaultsBytes) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const Bytes file = {0x01, 0x00, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x05};  // ends in effectsVolume
    std::ofstream(folder.File("config.dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    ConfigRecord record;
    ASSERT_TRUE(ReadConfigFile(folder.File("config.dat"), record));
    EXPECT_EQ(record.driverType, 2);
    EXPECT_EQ(record.musicOn, 0);
    EXPECT_EQ(record.effectsVolume, 5);  // 0x05 over the default's 0x64: 5
    EXPECT_EQ(record.musicVolume, 100);  // not covered
}

TEST(RecordFiles, SaveGameIsWrittenAndReadLittleEndian) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    auto store = std::make_unique<ProfileStore>();
    store->currentPlayer = 1;
    PlayerRecord& player = store->players[1];
    player.SetName("Ann");
    player.money = 0x01020304;
    player.satisfaction = 50.5f;  // 0x424A0000
    player.creationTime = 0xA1B2C3D4u;
    player.deferredCount = 1;
    player.deferred[0] = 0x0123;
    player.shopPage = 6;
    ASSERT_TRUE(store->SaveTo(folder.File("savegame.sav")));

    const Bytes bytes = ReadFileBytes(folder.File("savegame.sav"));
    ASSERT_EQ(bytes.size(), 2012u);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x00);
    const size_t slot = 4 + 412;
    EXPECT_EQ(Le32(bytes, slot + 24), 0x01020304u);
    EXPECT_EQ(Le32(bytes, slot + 36), 0x424A0000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[slot + 134])), "Ann");
    EXPECT_EQ(Le32(bytes, slot + 160), 0xA1B2C3D4u);
    EXPECT_EQ(Le32(bytes, slot + 180), 0x0123u);
    EXPECT_EQ(Le32(bytes, slot + 184), 0xFFFFFFFFu);  // -1 past the deferred count
    EXPECT_EQ(Le32(bytes, slot + 408), 6u);
    EXPECT_EQ(Le32(bytes, 1652), 10000u);  // the hall of fame's best default score
    EXPECT_EQ(Le32(bytes, 1652 + 36 * 9 + 4), 9u);

    auto loaded = std::make_unique<ProfileStore>();
    ASSERT_TRUE(loaded->LoadFrom(folder.File("savegame.sav")));
    EXPECT_EQ(loaded->currentPlayer, 1);
    EXPECT_EQ(loaded->players[1].money, 0x01020304);
    EXPECT_EQ(loaded->players[1].satisfaction, 50.5f);
    EXPECT_EQ(loaded->players[1].creationTime, 0xA1B2C3D4u);
    EXPECT_EQ(loaded->players[1].CurrentDeferred(), 0x0123);
    EXPECT_EQ(loaded->hallOfFame[0].score, 10000);
}

TEST(RecordFiles, LayoutFieldsAreLittleEndian) {
    auto layout = std::make_unique<LayoutRecord>();
    layout->gamemode = CodeValue(GameMode::kMoveCount);
    layout->count = 0x0A0B0C0D;
    layout->Cell(16, 12).frontunder = -2;
    Bytes bytes(sizeof(LayoutRecord));
    ASSERT_EQ(WriteRecordBytes(*layout, bytes.data(), bytes.size()), 3548u);
    EXPECT_EQ(Le32(bytes, 0), 3u);
    EXPECT_EQ(Le32(bytes, 4), 0x0A0B0C0Du);
    EXPECT_EQ(Le32(bytes, 3548 - 4), 0xFFFFFFFEu);  // the last cell's last field
}

}  // namespace
