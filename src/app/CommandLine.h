// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The command line: tokens split at spaces only, options compared exactly.

#include <string>
#include <vector>

struct CommandLineOptions {
    char scene[80] = {};     // stored, selects nothing
    bool debugInfo = false;  // physics shapes drawn over every scene
    int level = -1;          // story level index for the current player
    int world = -1;          // world value for the current player
    int layout = -1;         // board layout override
    int gameMode = -1;       // game mode override
    bool help = false;       // --help: usage on standard output, no window
    bool version = false;    // --version
};

// tokens[0] is the program; the rest are the command line split at space characters.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& tokens);
// Joins argv with spaces and splits it again at spaces only, as the game reads its command line.
std::vector<std::string> TokensFromArgs(int argc, char** argv);

extern CommandLineOptions gOptions;
