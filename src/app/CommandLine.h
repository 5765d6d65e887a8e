// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The command line, read the way other programs read theirs (getopt_long_only): short options,
// long options with two dashes, and the long options with one dash as earlier versions wrote them.

#include "app/EngineGlobals.h"

#include <string>

// What -f / -w ask of the display; the last of them counts.
enum class DisplayChoice { kAsConfigured, kFullScreen, kWindow };

struct CommandLineOptions {
    char scene[80] = {};     // stored, selects nothing
    bool debugInfo = false;  // physics shapes drawn over every scene
    int level = -1;          // story level index for the current player
    int world = -1;          // world value for the current player
    int layout = -1;         // board layout override
    int gameMode = -1;       // game mode override
    DisplayChoice display = DisplayChoice::kAsConfigured;
    bool noSound = false;  // neither effects nor music this run (the settings file keeps its choice)
    bool noMusic = false;  // no music this run
};

enum class CommandLineAction {
    kRun,
    kHelp,     // print the usage on standard output, exit 0
    kVersion,  // print the version, exit 0
    kError,    // print `error` and the usage on standard error, exit kUsageExitStatus
};
constexpr int kUsageExitStatus = 2;

struct ParsedCommandLine {
    CommandLineOptions options;
    CommandLineAction action = CommandLineAction::kRun;
    std::string error;  // what was wrong, for kError
};

// argv[0] is the program; every argument is taken as it is (never split again). argv is not changed.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
// The option list printed by --help and after an error.
std::string UsageText();
