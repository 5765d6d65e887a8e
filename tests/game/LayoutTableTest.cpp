// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/LayoutTable.h"

#include "../support/MessageLog.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// SERAVIN_FIXTURES has to be a string literal macro, because the folder is joined to it at compile
// time.
const std::string kFixtures = SERAVIN_FIXTURES "/board/";

// An image in which every 32-bit value holds its own position in the file.
std::vector<int32_t> NumberedImage(size_t values) {
    std::vector<int32_t> image(values);
    // Positions count 32-bit values, not bytes: the value at byte 3548 is 887. A field read from
    // the wrong offset therefore shows which offset it came from.
    for (size_t i = 0; i < values; ++i) image[i] = static_cast<int32_t>(i);
    return image;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own zeroed table,
// scratch folder and message log. The engine is declared first, so it is destroyed after the
// members that follow it.
class LayoutTableTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test reads files without a
    // device.
    void SetUp() override { ASSERT_NE(engine.device, nullptr); }
    NullEngine engine;
    ScratchFolder folder;
    MessageLog messages;
    // 1 MB: not on the stack.
    std::unique_ptr<LayoutTable> table = std::make_unique<LayoutTable>();
};

// Uses EXPECT rather than ASSERT so that one wrong layer doesn't hide the other three.
void ExpectCell(const LayoutCell& cell, int back, int middle, int front, int frontunder) {
    EXPECT_EQ(cell.back, back);
    EXPECT_EQ(cell.middle, middle);
    EXPECT_EQ(cell.front, front);
    EXPECT_EQ(cell.frontunder, frontunder);
}

}  // namespace

TEST_F(LayoutTableTest, StartsZeroFilled) {
    const std::vector<char> zero(sizeof(LayoutRecord), 0);
    // Compares whole records as raw bytes, so the header and all cells are covered, middle
    // included: it is 0 here, while a cell read from XML without a middle gets -1.
    for (int i = 0; i < LayoutTable::kRecordCount; ++i)
        ASSERT_EQ(std::memcmp(table->Record(i), zero.data(), zero.size()), 0) << i;
    // Valid indices run from 0 to 299; the neighbours on both sides give null instead of a pointer
    // outside the table.
    EXPECT_EQ(table->Record(-1), nullptr);
    EXPECT_EQ(table->Record(300), nullptr);
    // 300 records of 3548 bytes each: a 12-byte header and 17 * 13 cells of 16 bytes.
    EXPECT_EQ(LayoutTable::kFileSize, 1064400u);
}

TEST_F(LayoutTableTest, BinaryCellsLieColumnByColumn) {
    const std::vector<int32_t> image = NumberedImage(LayoutTable::kFileSize / 4);
    ASSERT_TRUE(WriteBytes(folder.File("layouts.bin"), image.data(), LayoutTable::kFileSize));
    ASSERT_TRUE(table->LoadBinary(folder.File("layouts.bin").c_str()));

    for (int index : {0, 1, 150, 299}) {
        const LayoutRecord* record = table->Record(index);
        // The record's first value, since a record is 3548 / 4 = 887 values long. Record 299
        // starts at 265213.
        const int base = index * 3548 / 4;
        EXPECT_EQ(record->gamemode, base);
        EXPECT_EQ(record->count, base + 1);
        EXPECT_EQ(record->totaltime, base + 2);
        for (int c : {0, 5, 16})
            for (int r : {0, 7, 12}) {
                // Skips the header, then whole columns of 13 * 16 = 208 bytes, then rows. For
                // record 1, column 5, row 7 that is 887 + (12 + 1040 + 112) / 4 = 1178, so the
                // four layers hold 1178 to 1181.
                const int at = base + (12 + 208 * c + 16 * r) / 4;
                ExpectCell(record->Cell(c, r), at, at + 1, at + 2, at + 3);
            }
    }
}

TEST_F(LayoutTableTest, BinaryComesFromThePackArchiveFirst) {
    // The pack holds the numbered image; a loose file of the same name holds zeros.
    const std::vector<int32_t> image = NumberedImage(LayoutTable::kFileSize / 4);
    std::filesystem::create_directory(folder.File("data"));
    ASSERT_TRUE(WriteBytes(folder.File("data/layouts.bin"), image.data(), LayoutTable::kFileSize));
    ASSERT_EQ(std::system(("cd '" + folder.path + "' && zip -q data/data.pk data/layouts.bin").c_str()), 0);
    const std::vector<char> zeros(LayoutTable::kFileSize, 0);
    // Must come after the zip command: it overwrites the very file that was packed, so done
    // earlier the pack would hold zeros too.
    ASSERT_TRUE(WriteBytes(folder.File("data/layouts.bin"), zeros.data(), zeros.size()));

    irr::io::IFileSystem* files = engine.device->getFileSystem();
    const irr::io::path previous = files->getWorkingDirectory();
    // The pack and the default path of LoadBinary are found relative to the working directory.
    ASSERT_TRUE(files->changeWorkingDirectoryTo(folder.path.c_str()));
    ASSERT_TRUE(files->addFileArchive("data/data.pk", true, false));
    const bool loaded = table->LoadBinary();
    // Goes back before the result is asserted, because a failed ASSERT leaves the test at once and
    // later tests would run in the scratch folder.
    files->changeWorkingDirectoryTo(previous);
    ASSERT_TRUE(loaded);
    // Record 1 tells the sources apart, 887 against 0; the first value of record 0 is 0 in both.
    EXPECT_EQ(table->Record(1)->gamemode, 3548 / 4);
}

TEST_F(LayoutTableTest, ShortOrMissingBinaryIsAnError) {
    std::vector<int32_t> image = NumberedImage(LayoutTable::kFileSize / 4 + 100);
    // One byte short is enough to be refused. The check below looks at count because its numbered
    // value would be 1, whereas gamemode would be 0 either way.
    ASSERT_TRUE(WriteBytes(folder.File("short.bin"), image.data(), LayoutTable::kFileSize - 1));
    EXPECT_FALSE(table->LoadBinary(folder.File("short.bin").c_str()));
    EXPECT_EQ(table->Record(0)->count, 0);  // nothing of the short file was taken
    EXPECT_FALSE(table->LoadBinary(folder.File("none.bin").c_str()));

    ASSERT_TRUE(WriteBytes(folder.File("long.bin"), image.data(), image.size() * 4));
    EXPECT_TRUE(table->LoadBinary(folder.File("long.bin").c_str()));
    // The last cell's last layer holds the last value of a full table, 266099; the 100 extra
    // values behind it are ignored.
    EXPECT_EQ(table->Record(299)->Cell(16, 12).frontunder, static_cast<int32_t>(LayoutTable::kFileSize / 4 - 1));
}

TEST_F(LayoutTableTest, BinaryRoundTrip) {
    ASSERT_TRUE(table->ReadXml((kFixtures + "layouts.xml").c_str()));
    const std::string path = folder.File("out/layouts.bin");
    EXPECT_FALSE(table->WriteBinary(path.c_str()));  // no such folder
    std::filesystem::create_directory(folder.File("out"));
    ASSERT_TRUE(table->WriteBinary(path.c_str()));
    EXPECT_EQ(ReadBytes(path).size(), 1064400u);

    auto loaded = std::make_unique<LayoutTable>();
    ASSERT_TRUE(loaded->LoadBinary(path.c_str()));
    // One comparison spans all records, which relies on them lying in memory back to back from
    // record 0.
    EXPECT_EQ(std::memcmp(loaded->Record(0), table->Record(0), LayoutTable::kFileSize), 0);
}

TEST_F(LayoutTableTest, XmlLayoutsFillTheRecordsOfTheirPosition) {
    table->Record(0)->gamemode = 77;  // the first child is not a layout: record 0 keeps this
    ASSERT_TRUE(table->ReadXml((kFixtures + "layouts.xml").c_str()));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(table->Record(0)->gamemode, 77);
    ExpectCell(table->Record(0)->Cell(0, 0), 0, 0, 0, 0);

    const LayoutRecord* timed = table->Record(1);
    EXPECT_EQ(timed->gamemode, 3);
    EXPECT_EQ(timed->count, 0);  // missing attribute
    EXPECT_EQ(timed->totaltime, 90000);
    // A listed cell without a middle gets -1 there, while its other absent layers become 0.
    ExpectCell(timed->Cell(0, 0), 1, -1, 0, 0);
    ExpectCell(timed->Cell(16, 12), 1, -1, 0, 0);

    const LayoutRecord* dig = table->Record(2);
    EXPECT_EQ(dig->gamemode, 2);
    EXPECT_EQ(dig->count, 25);
    EXPECT_EQ(dig->totaltime, 0);
    ExpectCell(dig->Cell(0, 0), 0, -1, 3, 0);  // a lone front cell
    ExpectCell(dig->Cell(1, 0), 2, 13, 4, 5);  // any capitals, an unknown layer ignored
    ExpectCell(dig->Cell(16, 12), 6, 17, 5, 7);
    ExpectCell(dig->Cell(2, 0), 1, 2, 0, 0);

    EXPECT_EQ(table->Record(3)->gamemode, 0);
}

TEST_F(LayoutTableTest, CellsOutsideTheBoardAreReportedAndNotStored) {
    ASSERT_TRUE(table->ReadXml((kFixtures + "oversize-cells.xml").c_str()));
    // Unlike a wrong layout size, a cell outside the board is only reported, and reading goes on
    // to succeed.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_TRUE(messages.Contains("Bad Width or Height in layout.xml"));
    for (int c = 0; c < 17; ++c)
        for (int r = 0; r < 13; ++r) ASSERT_EQ(table->Record(0)->Cell(c, r).back, 2) << c << "," << r;
    // Column 17 would start at byte 12 + 17 * 208 = 3548, exactly where the next record begins, so
    // a stray cell would show up here.
    ExpectCell(table->Record(1)->Cell(0, 0), 0, 0, 0, 0);  // the next record is untouched
    EXPECT_EQ(table->Record(1)->gamemode, 0);
}

TEST_F(LayoutTableTest, WrongSizeStopsReading) {
    EXPECT_FALSE(table->ReadXml((kFixtures + "bad-width.xml").c_str()));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Contains("Bad width or height in layout.xml"));
    EXPECT_EQ(table->Record(0)->gamemode, 1);  // read before the bad one
    EXPECT_EQ(table->Record(0)->Cell(3, 3).back, 1);
    EXPECT_EQ(table->Record(1)->gamemode, 0);
    EXPECT_EQ(table->Record(2)->gamemode, 0);  // never reached
}

TEST_F(LayoutTableTest, MissingOrEmptyXmlIsAnError) {
    EXPECT_FALSE(table->ReadXml((kFixtures + "none.xml").c_str()));
    ASSERT_TRUE(WriteText(folder.File("empty.xml"), "<layouts></layouts>\n"));
    EXPECT_FALSE(table->ReadXml(folder.File("empty.xml").c_str()));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LayoutTableTest, LayoutsPastTheTableAreIgnored) {
    std::string xml = "<layouts>\n";
    for (int i = 0; i < 300; ++i) xml += "<layout width='17' height='13' gamemode='4'/>\n";
    xml += "<layout width='16' height='13' gamemode='1'/>\n";  // would stop reading if it were read
    xml += "<layout width='17' height='13' gamemode='2'/>\n";
    xml += "</layouts>\n";
    ASSERT_TRUE(WriteText(folder.File("many.xml"), xml));
    EXPECT_TRUE(table->ReadXml(folder.File("many.xml").c_str()));
    EXPECT_TRUE(messages.Messages().empty());
    // Neither extra layout replaced the last record, which would then hold 1 or 2.
    EXPECT_EQ(table->Record(299)->gamemode, 4);
}

TEST_F(LayoutTableTest, UnlistedCellsKeepTheirValuesAndHugeTimesAreHeld) {
    // Set before reading, to show that ReadXml doesn't clear a record first: only cells listed in
    // the file are written.
    table->Record(0)->Cell(5, 5).back = 9;
    ASSERT_TRUE(WriteText(folder.File("time.xml"),
        "<l><layout width='17' height='13' totaltime='2147483647'>"
        "<rows><row><cell><back>4</back></cell></row></rows></layout>"
        "<layout width='17' height='13' totaltime='-2147483647'/></l>"));
    EXPECT_TRUE(table->ReadXml(folder.File("time.xml").c_str()));
    ExpectCell(table->Record(0)->Cell(0, 0), 4, -1, 0, 0);
    EXPECT_EQ(table->Record(0)->Cell(5, 5).back, 9);
    EXPECT_EQ(table->Record(0)->totaltime, 2147483647);
    // The lowest 32-bit value, one below the number in the file. It is written as a subtraction
    // because 2147483648 doesn't fit an int.
    EXPECT_EQ(table->Record(1)->totaltime, -2147483647 - 1);
}
