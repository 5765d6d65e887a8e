// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/CommandLine.h"

#include <getopt.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Turns the argument list into a ParsedCommandLine by looping over getopt_long_only, with each
// return code choosing the option to store or the action to set. The codes here start at 256,
// above every character code, so a long option without a letter cannot be mistaken for a short one
// in that switch. A bad number, a missing value, an unknown option or a leftover argument ends the
// parse at once with kError and a message. Parsing prints nothing: the result carries the action
// and the error text to the caller.
enum LongOnly : int {
    kNoSound = 256,
    kNoMusic,
    kLevel,
    kWorld,
    kLayout,
    kGameMode,
    kDebugInfo,
    kScene,
};

// The null third field makes getopt return the fourth as its result, so -h and --help arrive at
// the same case. Error texts take the option's name from here by index, and the all-null entry
// marks the end for getopt.
const option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {"fullscreen", no_argument, nullptr, 'f'},
    {"window", no_argument, nullptr, 'w'},
    {"no-sound", no_argument, nullptr, kNoSound},
    {"no-music", no_argument, nullptr, kNoMusic},
    {"level", required_argument, nullptr, kLevel},
    {"world", required_argument, nullptr, kWorld},
    {"layout", required_argument, nullptr, kLayout},
    {"game-mode", required_argument, nullptr, kGameMode},
    {"gamemode", required_argument, nullptr, kGameMode},  // the earlier spelling
    {"debuginfo", no_argument, nullptr, kDebugInfo},
    {"scene", required_argument, nullptr, kScene},
    {nullptr, 0, nullptr, 0},
};
// '+': the first argument that is no option ends the options (and is refused); ':': a missing value is
// told apart from an unknown option.
const char kShortOptions[] = "+:hvfw";

// Accepts decimal text with an optional sign, and leaves value untouched on failure. "12x" fails
// because end stops at the x, and "abc" because end never leaves the start.
bool ParseWholeNumber(const char* text, int& value) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // Where long is 64 bits, 3000000000 converts without setting errno, so the int limits must be
    // tested before the cast.
    if (errno != 0 || *end != '\0' || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

// Written by hand, apart from kLongOptions: a new option needs an entry in both. The --gamemode
// spelling is accepted but not listed.
std::string UsageText() {
    return "Usage: seravin2 [options]\n"
           "  -f, --fullscreen    start in full screen\n"
           "  -w, --window        start in a window\n"
           "      --no-sound      play neither sound effects nor music\n"
           "      --no-music      play no music\n"
           "      --level N       start the current player at story level N\n"
           "      --world N       set the current player's world value to N\n"
           "      --layout N      play board layout N on the match-3 screens\n"
           "      --game-mode N   force game mode N (0 normal, 1 puzzle, 2 dig, 3 move count, 4 cage)\n"
           "      --debuginfo     draw the physics shapes over every scene\n"
           "      --scene NAME    accepted for old shortcuts; selects nothing\n"
           "  -h, --help          print this text and exit\n"
           "  -v, --version       print the version and exit\n"
           "Long options may also be written with one dash (-level 3), as earlier versions read them.\n"
           "Alt+Enter or F11 switches between full screen and a window; Alt+F4 quits.\n";
}

// getopt keeps its position in process-wide variables, so two calls must not overlap.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    CommandLineOptions& o = parsed.options;
    // getopt reorders what it is given: it works on a copy of the argument list.
    std::vector<char*> args;
    args.push_back(const_cast<char*>(argc > 0 && argv[0] ? argv[0] : "seravin2"));
    for (int i = 1; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
    // getopt expects a null after the last argument, as in main's argv; count leaves it out.
    args.push_back(nullptr);
    const int count = static_cast<int>(args.size()) - 1;

    // Returns a copy of parsed, with the options stored before the error still in it.
    auto fail = [&](const std::string& error) {
        parsed.action = CommandLineAction::kError;
        parsed.error = error;
        return parsed;
    };
    int longIndex = 0;
    // Relies on optarg and longIndex from the latest getopt call. "-level 3x" is reported as
    // --level, the table's name for the option.
    auto number = [&](int& target) {
        if (ParseWholeNumber(optarg, target)) return true;
        parsed.error =
            std::string("--") + kLongOptions[longIndex].name + " needs a whole number, not \"" + optarg + "\"";
        return false;
    };

    opterr = 0;  // the messages are ours
    // Zero, unlike one, makes the GNU getopt also forget a half-read group such as -fw.
    optind = 0;  // start afresh, whatever was parsed before
    for (;;) {
        longIndex = 0;
        const int c = getopt_long_only(count, args.data(), kShortOptions, kLongOptions, &longIndex);
        if (c == -1) break;
        switch (c) {
        case 'h': parsed.action = CommandLineAction::kHelp; break;
        case 'v':
            // Help wins over version in either order, though a later error still replaces both.
            if (parsed.action != CommandLineAction::kHelp) parsed.action = CommandLineAction::kVersion;
            break;
        case 'f': o.display = DisplayChoice::kFullScreen; break;
        case 'w': o.display = DisplayChoice::kWindow; break;
        case kNoSound: o.noSound = true; break;
        case kNoMusic: o.noMusic = true; break;
        case kDebugInfo: o.debugInfo = true; break;
        case kScene:
            std::memset(o.scene, 0, sizeof o.scene);
            // Copies at most 79 bytes, so the last one stays zero and a longer name is cut.
            std::strncpy(o.scene, optarg, sizeof o.scene - 1);
            break;
        case kLevel:
            // Any int passes, and "--level -1" equals the default, as if the option were absent.
            if (!number(o.level)) return fail(parsed.error);
            break;
        case kWorld:
            if (!number(o.world)) return fail(parsed.error);
            break;
        case kLayout:
            if (!number(o.layout)) return fail(parsed.error);
            break;
        case kGameMode:
            if (!number(o.gameMode)) return fail(parsed.error);
            break;
        // optind is already past the option, so the entry before it is the option as typed.
        case ':': return fail(std::string(args[optind - 1]) + " needs a value");
        default: {
            // An unknown option: a short one is named by optopt, a long one is the argument itself.
            if (optopt != 0) return fail(std::string("unknown option -") + static_cast<char>(optopt));
            const int at = optind - 1;
            return fail(std::string("unknown option ") + (at > 0 && at < count ? args[at] : "?"));
        }
        }
    }
    // "seravin2 -f foo" stops at foo and is refused here.
    if (optind < count) return fail(std::string("unexpected argument \"") + args[optind] + "\"");
    return parsed;
}
