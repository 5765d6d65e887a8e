// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/CommandLine.h"

#include <cstdlib>
#include <cstring>

CommandLineOptions gOptions;

std::vector<std::string> TokensFromArgs(int argc, char** argv) {
    std::vector<std::string> tokens;
    tokens.emplace_back(argc > 0 ? argv[0] : "seravin2");
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Only spaces separate tokens; an empty argument still counts as one.
        std::string current;
        for (const char* p = arg;; ++p) {
            if (*p == ' ' || *p == '\0') {
                tokens.push_back(current);
                current.clear();
                if (*p == '\0') break;
            } else {
                current += *p;
            }
        }
    }
    return tokens;
}

CommandLineOptions ParseCommandLine(const std::vector<std::string>& tokens) {
    CommandLineOptions o;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        bool hasNext = i + 1 < tokens.size();
        // Numeric options read the next token but do not skip it; as the last token they do nothing.
        auto number = [&](int& target) {
            if (hasNext) target = std::atoi(tokens[i + 1].c_str());
        };
        if (t == "-scene") {
            if (hasNext) {
                std::strncpy(o.scene, tokens[i + 1].c_str(), sizeof o.scene - 1);
                ++i;
            }
        } else if (t == "-debuginfo") {
            o.debugInfo = true;
        } else if (t == "-level") {
            number(o.level);
        } else if (t == "-world") {
            number(o.world);
        } else if (t == "-layout") {
            number(o.layout);
        } else if (t == "-gamemode") {
            number(o.gameMode);
        } else if (t == "--help") {
            o.help = true;
        } else if (t == "--version") {
            o.version = true;
        }
    }
    return o;
}
