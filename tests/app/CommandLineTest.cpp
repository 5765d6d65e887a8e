// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

CommandLineOptions Parse(const std::string& line) {
    std::vector<std::string> tokens{"seravin2"};
    std::string current;
    for (char c : line + " ") {
        if (c == ' ') { if (!line.empty()) tokens.push_back(current); current.clear(); }
        else current += c;
    }
    if (line.empty()) tokens.resize(1);
    return ParseCommandLine(tokens);
}

struct Case {
    const char* line;
    int level, world, layout, gameMode;
    bool debugInfo;
    const char* scene;
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, ReadsOptionsAsTheGameDoes) {
    const Case& c = GetParam();
    CommandLineOptions o = Parse(c.line);
    EXPECT_EQ(o.level, c.level) << c.line;
    EXPECT_EQ(o.world, c.world) << c.line;
    EXPECT_EQ(o.layout, c.layout) << c.line;
    EXPECT_EQ(o.gameMode, c.gameMode) << c.line;
    EXPECT_EQ(o.debugInfo, c.debugInfo) << c.line;
    EXPECT_STREQ(o.scene, c.scene) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineCases, ::testing::Values(
    Case{"", -1, -1, -1, -1, false, ""},
    Case{"-level 7", 7, -1, -1, -1, false, ""},               // last two tokens: takes effect
    Case{"-world 3 -level", -1, 3, -1, -1, false, ""},        // -level as the very last token: nothing
    Case{"-level -world 5", 0, 5, -1, -1, false, ""},         // the number is read, not skipped: atoi("-world")
    Case{"-layout 12abc -gamemode 4", -1, -1, 12, 4, false, ""},
    Case{"-debuginfo", -1, -1, -1, -1, true, ""},
    Case{"-Level 7 -DEBUGINFO", -1, -1, -1, -1, false, ""},   // case-sensitive
    Case{"-scene -level 2", -1, -1, -1, -1, false, "-level"}, // -scene skips its argument
    Case{"-scene", -1, -1, -1, -1, false, ""},
    Case{"stray -gamemode  2", -1, -1, -1, 0, false, ""}));   // two spaces: an empty token follows

TEST(CommandLine, SceneNameKeepsSeventyNineCharacters) {
    CommandLineOptions o = Parse("-scene " + std::string(100, 'x'));
    EXPECT_EQ(std::string(o.scene), std::string(79, 'x'));
}

TEST(CommandLine, ArgumentsAreSplitAtSpacesOnly) {
    char a0[] = "seravin2", a1[] = "-level 4", a2[] = "-world\t2";
    char* argv[] = {a0, a1, a2};
    std::vector<std::string> tokens = TokensFromArgs(3, argv);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[1], "-level");
    EXPECT_EQ(tokens[2], "4");
    EXPECT_EQ(tokens[3], "-world\t2");
    EXPECT_EQ(ParseCommandLine(tokens).level, 4);
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_TRUE(Parse("--help").help);
    EXPECT_TRUE(Parse("--version").version);
    EXPECT_FALSE(Parse("-help").help);
}

}  // namespace
