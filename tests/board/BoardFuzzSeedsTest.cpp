// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The seeds of the board's fuzz target (tests/fuzz/BoardTargets.h), every build: each file of
// tests/fuzz/seeds/board drives the rules. Seeds that once found a fault stay among them.

#include "fuzz/BoardTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

TEST(BoardFuzzSeeds, EverySeedPlaysWithoutFaults) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SERAVIN_SOURCE_DIR "/tests/fuzz/seeds/board")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        boardfuzz::BoardRules(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}
