// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A program name goes in front because ParseCommandLine takes an array shaped like main's argv and
// reads its arguments from the second element on. The vector is taken by value, so the insertion
// leaves the caller's row alone. No null pointer is added after the last element: the parser has
// to stop by the count.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "seravin2");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// One row of the table below. The defaults are what a run without options must give, so a row
// states only what its arguments change, and the empty row checks the defaults themselves.
struct Case {
    std::vector<const char*> args;
    CommandLineAction action = CommandLineAction::kRun;
    int level = -1, world = -1, layout = -1, gameMode = -1;
    bool debugInfo = false;
    const char* scene = "";
    DisplayChoice display = DisplayChoice::kAsConfigured;
    bool noSound = false, noMusic = false;
};

// The brackets show where one argument ends and the next begins: {"--scene", "my map -level 3"}
// gives [--scene] [my map -level 3], which bare spaces would blur.
std::string Joined(const std::vector<const char*>& args) {
    std::string line;
    for (const char* a : args) line += std::string(line.empty() ? "" : " ") + "[" + a + "]";
    return line;
}

TEST(CommandLine, ReadsShortLongAndEarlierSpellings) {
    using A = CommandLineAction;
    using D = DisplayChoice;
    // Designated initialisers must follow the order in which Case declares its fields, or the
    // table does not compile. The rows with two actions or displays also fix precedence: "--help
    // -v" stays help, while in "-wf" the letters count from left to right and the f wins.
    const Case cases[] = {
        {.args = {}},
        // The spellings of earlier versions, one dash, stay as they were.
        {.args = {"-level", "7"}, .level = 7},
        {.args = {"-world", "3", "-layout", "12", "-gamemode", "4", "-debuginfo"},
            .world = 3,
            .layout = 12,
            .gameMode = 4,
            .debugInfo = true},
        {.args = {"-scene", "map"}, .scene = "map"},
        // Long options with two dashes, a value apart or after "=".
        {.args = {"--level", "7", "--world=2"}, .level = 7, .world = 2},
        {.args = {"--game-mode", "2", "--layout=-1"}, .gameMode = 2},
        {.args = {"--gamemode=3", "--debuginfo", "--scene=title"}, .gameMode = 3, .debugInfo = true, .scene = "title"},
        {.args = {"--level", "-5"}, .level = -5},
        // A value is taken whole: never split again at its spaces.
        {.args = {"--scene", "my map -level 3"}, .scene = "my map -level 3"},
        // Display and sound for this run; the last display choice counts.
        {.args = {"-f"}, .display = D::kFullScreen},
        {.args = {"--window"}, .display = D::kWindow},
        {.args = {"-f", "-w"}, .display = D::kWindow},
        {.args = {"-wf"}, .display = D::kFullScreen},
        {.args = {"-w", "--fullscreen"}, .display = D::kFullScreen},
        {.args = {"--no-sound"}, .noSound = true},
        {.args = {"--no-music", "-level", "1"}, .level = 1, .noMusic = true},
        {.args = {"-h"}, .action = A::kHelp},
        {.args = {"--help", "-v"}, .action = A::kHelp},
        {.args = {"-help"}, .action = A::kHelp},
        {.args = {"-v"}, .action = A::kVersion},
        {.args = {"--version"}, .action = A::kVersion},
        // Unknown options, missing or wrong values, stray arguments.
        {.args = {"--bogus"}, .action = A::kError},
        {.args = {"-x"}, .action = A::kError},
        {.args = {"-fx"}, .action = A::kError},
        {.args = {"-Level", "7"}, .action = A::kError},  // compared case-sensitively
        {.args = {"-level"}, .action = A::kError},       // a value missing after the last option
        {.args = {"--world", "3", "--level"}, .action = A::kError},
        {.args = {"--level", "abc"}, .action = A::kError},
        {.args = {"--layout", "12abc"}, .action = A::kError},
        {.args = {"--level", "4 5"}, .action = A::kError},
        {.args = {"--level", "99999999999"}, .action = A::kError},
        {.args = {"--level="}, .action = A::kError},
        {.args = {"--help=1"}, .action = A::kError},
        {.args = {"stray"}, .action = A::kError},
        {.args = {"-level", "2", "3"}, .action = A::kError},
        {.args = {"--", "-level"}, .action = A::kError},
    };
    for (const Case& c : cases) {
        // Names the row in any failure of this pass, since all rows share the same checks.
        SCOPED_TRACE(Joined(c.args));
        const ParsedCommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.action, c.action) << parsed.error;
        // Checked both ways: an error must carry a text, and a run, help or version must leave it
        // empty.
        EXPECT_EQ(parsed.error.empty(), c.action != A::kError);
        // Only a run uses the options, and the other rows state none to compare with.
        if (c.action != A::kRun) continue;
        const CommandLineOptions& o = parsed.options;
        EXPECT_EQ(o.level, c.level);
        EXPECT_EQ(o.world, c.world);
        EXPECT_EQ(o.layout, c.layout);
        EXPECT_EQ(o.gameMode, c.gameMode);
        EXPECT_EQ(o.debugInfo, c.debugInfo);
        // Compares the characters; the row holds only a pointer to its text.
        EXPECT_STREQ(o.scene, c.scene);
        EXPECT_EQ(o.display, c.display);
        EXPECT_EQ(o.noSound, c.noSound);
        EXPECT_EQ(o.noMusic, c.noMusic);
    }
}

// The option is quoted with the dashes it was typed with, so -level and --level give different
// texts. main prints the text after the program's name, ahead of the usage.
TEST(CommandLine, ErrorsNameWhatWasWrong) {
    EXPECT_EQ(Parse({"--bogus"}).error, "unknown option --bogus");
    EXPECT_EQ(Parse({"-x"}).error, "unknown option -x");
    EXPECT_EQ(Parse({"-level"}).error, "-level needs a value");
    EXPECT_EQ(Parse({"--level", "abc"}).error, "--level needs a whole number, not \"abc\"");
    EXPECT_EQ(Parse({"stray"}).error, "unexpected argument \"stray\"");
}

// A longer name is cut, not kept whole: of 100 characters the first 79 remain.
TEST(CommandLine, SceneNameKeepsSeventyNineCharacters) {
    const std::string name(100, 'x');
    const ParsedCommandLine parsed = Parse({"-scene", name.c_str()});
    EXPECT_EQ(std::string(parsed.options.scene), std::string(79, 'x'));
}

// Calls ParseCommandLine directly, because Parse would hand it a copy. The vectors compare
// pointers, so moving or replacing an argument shows. The stray word stands before an option since
// that is the order a permuting parser, such as GNU getopt by default, would rearrange.
TEST(CommandLine, TheArgumentsAreLeftAsTheyWere) {
    std::vector<const char*> args = {"seravin2", "stray", "--level", "3"};
    const std::vector<const char*> before = args;
    ParseCommandLine(static_cast<int>(args.size()), args.data());
    EXPECT_EQ(args, before);
}

// Each entry must appear in the usage letter for letter, spacing and value name included. A new
// option has to be added to this list by hand.
TEST(CommandLine, TheUsageListsEveryOption) {
    const std::string usage = UsageText();
    for (const char* option : {"-h, --help", "-v, --version", "-f, --fullscreen", "-w, --window", "--no-sound",
             "--no-music", "--level N", "--world N", "--layout N", "--game-mode N", "--debuginfo", "--scene NAME"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
