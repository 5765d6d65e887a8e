// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A short sound decoded whole into one OpenAL buffer, played by one or more voices (sources sharing the
// buffer). With one voice a new play restarts it; with several, plays overlap, and when every voice is
// busy the one started longest ago is restarted. Needs the owner's OpenAL context to be current.

#include <AL/al.h>
#include <cstdint>
#include <string>

class SoundEffect {
public:
    static constexpr int kMaxVoices = 5;

    SoundEffect() = default;
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // Checks that the file holds sound; false (nothing kept) when it does not. The file is decoded and
    // its `voices` (1..kMaxVoices) sources are made when it is first played, so sounds a run never
    // plays cost neither the decoding nor the memory.
    bool Load(const std::string& path, int voices);
    void Play();
    void SetGain(float gain);
    // Number of voices sounding now.
    int VoicesSounding() const;
    int VoiceCount() const { return voicesWanted; }
    bool Decoded() const { return voiceCount > 0; }

private:
    void Release();
    bool Decode();

    ALuint buffer = 0;
    bool haveBuffer = false;
    ALuint voices[kMaxVoices] = {};
    uint64_t startedAt[kMaxVoices] = {};
    int voiceCount = 0;
    uint64_t playCounter = 0;
    std::string path;
    int voicesWanted = 0;
    bool decodeTried = false;
    float gain = 1.0f;
};
