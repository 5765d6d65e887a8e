// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "WaveCapture.h"

#include <sndfile.h>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Makes OpenAL Soft write its output to a wav file and measures the result. The constructor writes
// a configuration and points the environment at it, so it must run before the library reads its
// settings; the destructor restores the environment and deletes the folder. Read loads the file as
// mono samples, which Rms and ToneLevel then measure over a span of seconds.
WaveCapture::WaveCapture(const std::string& name) {
    char pattern[] = "/tmp/seravin-wave-XXXXXX";
    const char* made = mkdtemp(pattern);
    folder = made ? made : "/tmp";
    wavPath = folder + "/" + name + ".wav";
    confPath = folder + "/alsoft.conf";
    if (FILE* f = fopen(confPath.c_str(), "w")) {
        fprintf(f, "[general]\ndrivers=wave\nsample-type=int16\nchannels=mono\nfrequency=44100\n[wave]\nfile=%s\n",
            wavPath.c_str());
        fclose(f);
    }
    if (const char* v = getenv("ALSOFT_CONF")) {
        // The flag keeps a variable that was set but empty apart from one that was not set.
        hadConf = true;
        previousConf = v;
    }
    if (const char* v = getenv("ALSOFT_DRIVERS")) {
        hadDrivers = true;
        previousDrivers = v;
    }
    setenv("ALSOFT_CONF", confPath.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");  // would override the drivers line of the conf
}

WaveCapture::~WaveCapture() {
    if (hadConf) setenv("ALSOFT_CONF", previousConf.c_str(), 1);
    else unsetenv("ALSOFT_CONF");
    if (hadDrivers) setenv("ALSOFT_DRIVERS", previousDrivers.c_str(), 1);
    std::error_code ec;
    // When mkdtemp failed, the folder is the shared /tmp itself, which must not be deleted.
    if (folder != "/tmp") std::filesystem::remove_all(folder, ec);
}

bool WaveCapture::Read(std::vector<float>& samples, int& sampleRate) const {
    SF_INFO info{};
    SNDFILE* f = sf_open(wavPath.c_str(), SFM_READ, &info);
    if (!f) return false;
    std::vector<float> frames(static_cast<size_t>(info.frames) * info.channels);
    sf_count_t got = sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    // Sized by the frames really read, which may be fewer than the header promised. Channels are
    // averaged: a frame of 0.2 and 0.6 becomes 0.4.
    samples.assign(static_cast<size_t>(got), 0.0f);
    for (sf_count_t i = 0; i < got; ++i) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c) sum += frames[static_cast<size_t>(i * info.channels + c)];
        samples[static_cast<size_t>(i)] = sum / static_cast<float>(info.channels);
    }
    sampleRate = info.samplerate;
    return got > 0;
}

// Covers samples a up to but not including b: 0.5 to 1 second at 44100 Hz is 22050 to 44099. The
// end is cut to the data, and an empty span gives 0.
float WaveCapture::Rms(const std::vector<float>& s, int rate, double fromSec, double toSec) {
    size_t a = static_cast<size_t>(std::max(0.0, fromSec) * rate), b = static_cast<size_t>(toSec * rate);
    if (b > s.size()) b = s.size();
    if (a >= b) return 0.0f;
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
}

// Goertzel filter for a single frequency, scaled to amplitude: a sine of amplitude 0.5 over whole
// cycles of n samples has magnitude 0.5 * n / 2, so the result is 0.5.
float WaveCapture::ToneLevel(const std::vector<float>& s, int rate, double hz, double fromSec, double toSec) {
    size_t a = static_cast<size_t>(std::max(0.0, fromSec) * rate), b = static_cast<size_t>(toSec * rate);
    if (b > s.size()) b = s.size();
    if (a >= b) return 0.0f;
    double w = 2.0 * M_PI * hz / rate, coeff = 2.0 * std::cos(w), q1 = 0, q2 = 0;
    for (size_t i = a; i < b; ++i) {
        double q0 = coeff * q1 - q2 + s[i];
        q2 = q1;
        q1 = q0;
    }
    double power = q1 * q1 + q2 * q2 - coeff * q1 * q2;
    // Rounding can leave the power slightly below zero, which would make the root NaN.
    return static_cast<float>(2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(b - a));
}
