// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Sends OpenAL's output to a WAV file for one test: writes an alsoft.conf with the wave backend and
// points ALSOFT_CONF at it. Create it before the sound device is opened; read the capture after the
// device is closed (the WAV sizes are written at close). Also a tiny analyser for the capture.

#include <string>
#include <vector>

class WaveCapture {
public:
    explicit WaveCapture(const std::string& name);
    ~WaveCapture();
    WaveCapture(const WaveCapture&) = delete;
    WaveCapture& operator=(const WaveCapture&) = delete;

    const std::string& Path() const { return wavPath; }
    // Reads the capture as mono float samples; false when it is missing or empty.
    bool Read(std::vector<float>& samples, int& sampleRate) const;

    // Root mean square of samples [from, to) seconds.
    static float Rms(const std::vector<float>& samples, int sampleRate, double fromSec, double toSec);
    // Goertzel magnitude of one frequency over [from, to) seconds, normalised to the window length.
    static float ToneLevel(const std::vector<float>& samples, int sampleRate, double hz, double fromSec, double toSec);

private:
    std::string folder;
    std::string wavPath;
    std::string confPath;
    std::string previousConf, previousDrivers;
    bool hadConf = false, hadDrivers = false;
};
