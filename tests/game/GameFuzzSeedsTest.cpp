// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The seeds of the whole-game fuzz targets (tests/fuzz/GameTargets.h), every build: each save of
// tests/fuzz/seeds/saveplayed played by the game for some frames, each screen file of
// tests/fuzz/seeds/screens through its real screen. Seeds that once found a fault stay among them.

#include "fuzz/GameTargets.h"
#include "support/MessageLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kGameFolder = SERAVIN_BINARY_DIR "/game";

std::vector<std::string> SeedFiles(const char* folder) {
    std::vector<std::string> files;
    for (const auto& entry :
        std::filesystem::directory_iterator(std::string(SERAVIN_SOURCE_DIR "/tests/fuzz/seeds/") + folder))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadSeed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using Body = void (*)(const std::string&, const uint8_t*, size_t);

void RunSeeds(const char* folder, Body body) {
    if (!std::filesystem::exists(kGameFolder + "/data/data.pk"))
        GTEST_SKIP() << "the default data has not been generated";
    MessageLog messages;  // the damaged files' boxes are recorded, never shown
    const std::vector<std::string> seeds = SeedFiles(folder);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        SCOPED_TRACE(seed);
        const std::string bytes = ReadSeed(seed);
        body(kGameFolder, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        messages.Clear();
    }
}

}  // namespace

TEST(GameFuzzSeeds, SavesArePlayedWithoutFaults) { RunSeeds("saveplayed", &gamefuzz::SavePlayed); }

TEST(GameFuzzSeeds, ScreenFilesGoThroughTheirScreensWithoutFaults) { RunSeeds("screens", &gamefuzz::Screens); }
