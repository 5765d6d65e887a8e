// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Bounded fuzz runs of every loader a damaged file reaches, with the bodies the libFuzzer targets use
// (tests/fuzz/LoaderTargets.h): mutations of the seed files and random bytes, from a fixed seed so a
// failure repeats. They run with the other unit tests, under the sanitizers too. SERAVIN_FUZZ_ITERATIONS
// runs longer by hand.

#include "fuzz/LoaderTargets.h"
#include "game/FuzzInput.h"
#include "support/MessageLog.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Body = void (*)(const uint8_t*, size_t);

std::vector<std::string> Seeds(const char* folder) {
    std::vector<std::string> seeds;
    for (const auto& entry :
        std::filesystem::directory_iterator(std::string(SERAVIN_SOURCE_DIR "/tests/fuzz/seeds/") + folder)) {
        const std::vector<unsigned char> bytes = ReadBytes(entry.path().string());
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

struct Target {
    const char* name;
    Body body;
    int iterations;
    const char* alphabet;  // what insertions draw from (null: any byte)
};

class LoaderFuzz : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override {
        ASSERT_NE(engine.device, nullptr);
        previousImages = gImageManager;
        gImageManager = &images;
    }
    void TearDown() override {
        loaderfuzz::RemoveScratchFiles();
        gImageManager = previousImages;
    }

    NullEngine engine;
    ImageManager images;
    MessageLog messages;
    ImageManager* previousImages = nullptr;
};

}  // namespace

TEST_P(LoaderFuzz, DamagedFilesNeitherCrashNorLoadIntoSomethingTheGameCannotRun) {
    const Target& target = GetParam();
    std::vector<std::string> seeds = Seeds(target.name);
    if (target.body == &loaderfuzz::LayoutsBinary) seeds.push_back(std::string(LayoutTable::kFileSize, '\x07'));
    ASSERT_FALSE(seeds.empty());
    FuzzInput input(20261218);
    const int iterations = FuzzIterations(target.iterations);
    for (const std::string& seed : seeds) target.body(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    for (int i = 0; i < iterations; ++i) {
        const std::string bytes = input.OneIn(8)
            ? input.RandomBytes(512)
            : input.Mutate(seeds[static_cast<size_t>(input.Below(static_cast<int>(seeds.size())))], target.alphabet);
        target.body(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        messages.Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Loaders, LoaderFuzz,
    ::testing::Values(Target{"config", &loaderfuzz::Config, 3000, nullptr},
        Target{"layoutsbin", &loaderfuzz::LayoutsBinary, 100, nullptr},
        Target{"scene", &loaderfuzz::Scene, 20000, "<>/=\" abcdefgilmnoprstxy0123456789-."},
        Target{"texts", &loaderfuzz::Texts, 20000, "<>/=\" abcdefgilmnoprstxy0123456789-."},
        Target{"pack", &loaderfuzz::Pack, 30000, nullptr}, Target{"picture", &loaderfuzz::Picture, 20000, nullptr},
        Target{"sound", &loaderfuzz::Sound, 3000, nullptr}),
    [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });
