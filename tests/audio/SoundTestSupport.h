// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Helpers for the sound tests: sound files written on the spot (tones at known frequencies, so a capture
// can be checked with a Goertzel filter), a throw-away folder for them, and a way to run a test in a
// fresh process. The sound library reads its configuration (the output driver, the capture file) once
// per process, so every test that depends on that configuration runs in a process of its own.

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <sndfile.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace soundtest {

// One stretch of a test sound: a sine of `hz` (0: silence) for `seconds`.
struct Tone {
    double hz;
    double seconds;
};

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

// Writes the tones one after the other at amplitude 0.5. The phase runs on across stretches.
inline bool WriteToneFile(
    const std::string& path, int format, const std::vector<Tone>& tones, int channels = 1, int rate = 44100) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<float> frame(static_cast<size_t>(channels));
    double phase = 0.0;
    for (const Tone& t : tones) {
        long frames = std::lround(t.seconds * rate);
        for (long i = 0; i < frames; ++i) {
            float v = t.hz > 0 ? static_cast<float>(0.5 * std::sin(phase)) : 0.0f;
            phase += 2.0 * M_PI * t.hz / rate;
            for (float& c : frame) c = v;
            sf_writef_float(f, frame.data(), 1);
        }
    }
    sf_close(f);
    return true;
}

// In the fresh process: true, run the test body. Otherwise runs this very test again in a new process
// (with `env` added, e.g. "ALSOFT_DRIVERS=none"), expects it to pass and returns false.
inline bool InFreshProcess(const std::string& env = "") {
    if (std::getenv("SERAVIN_SOUND_CHILD")) return true;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0) {
        ADD_FAILURE() << "cannot find the test program";
        return false;
    }
    self[n] = '\0';
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    std::string command = "SERAVIN_SOUND_CHILD=1 " + env + " '" + self + "' --gtest_filter='" + filter + "'";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << "the test failed in its own process: " << filter;
    return false;
}

// Lets wall time pass the way the game's frame loop does, for a real output device: `tick` (the sound
// manager's Update) every 10 ms.
template <class Tick>
void Pump(double seconds, Tick tick) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace soundtest
