// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/LayoutTable.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const std::string kLayoutc = SERAVIN_BINARY_DIR "/tools/layoutc/layoutc";
const std::string kFixtures = SERAVIN_FIXTURES "/board/";

// exitCode keeps -1 when the pipe can't be opened or the tool is ended by a signal, so neither
// case can pass for the 0, 1 or 2 the tests expect.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// The arguments go to a shell as they stand, so callers put each path in single quotes; a path
// that itself holds a single quote would break the command. Error output is joined to standard
// output, which lets a test search one string for messages.
RunResult RunLayoutc(const std::string& arguments) {
    RunResult result;
    std::FILE* pipe = popen((kLayoutc + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    // pclose waits for the tool and gives a wait status, not the exit code: on Linux an exit with
    // 1 arrives as 256, and WEXITSTATUS turns it back into 1.
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace

TEST(Layoutc, TurnsTheXmlFormIntoTheTableImage) {
    ASSERT_TRUE(std::filesystem::exists(kLayoutc)) << "build the layoutc target first";
    ScratchFolder folder;
    const std::string out = folder.File("layouts.bin");
    const RunResult run = RunLayoutc("'" + kFixtures + "layouts.xml' '" + out + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(ReadBytes(out).size(), 1064400u);

    NullEngine engine;
    auto fromXml = std::make_unique<LayoutTable>();
    ASSERT_TRUE(fromXml->ReadXml((kFixtures + "layouts.xml").c_str()));
    auto fromBinary = std::make_unique<LayoutTable>();
    ASSERT_TRUE(fromBinary->LoadBinary(out.c_str()));
    // One comparison from record 0 over kFileSize bytes covers the records behind it too, so it
    // relies on the table keeping them in one contiguous block.
    EXPECT_EQ(std::memcmp(fromBinary->Record(0), fromXml->Record(0), LayoutTable::kFileSize), 0);
    EXPECT_EQ(fromBinary->Record(0)->gamemode, 0);  // the non-layout child: zero-filled
    EXPECT_EQ(fromBinary->Record(1)->totaltime, 90000);
    EXPECT_EQ(fromBinary->Record(2)->Cell(16, 12).middle, 17);
}

TEST(Layoutc, ABadFileWritesNothing) {
    ASSERT_TRUE(std::filesystem::exists(kLayoutc)) << "build the layoutc target first";
    ScratchFolder folder;
    const std::string out = folder.File("layouts.bin");

    RunResult run = RunLayoutc("'" + kFixtures + "bad-width.xml' '" + out + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Bad width or height in layout.xml"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(out));

    run = RunLayoutc("'" + folder.File("none.xml") + "' '" + out + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(out));

    // The input is the one that converts in the test above; only the output's missing folder can
    // make this run fail.
    run = RunLayoutc("'" + kFixtures + "layouts.xml' '" + folder.File("no-folder/layouts.bin") + "'");
    EXPECT_EQ(run.exitCode, 1);

    // Without arguments the exit code is 2, which sets wrong usage apart from the 1 of a failed
    // conversion.
    run = RunLayoutc("");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("usage"), std::string::npos);
}
