// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SoundFile.h"

#include <AL/al.h>

#include <algorithm>

SNDFILE* OpenSoundFile(const std::string& path, SoundFileInfo& info) {
    SF_INFO sf{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &sf);
    if (!file) return nullptr;
    if ((sf.channels != 1 && sf.channels != 2) || sf.frames <= 0 || sf.samplerate <= 0) {
        sf_close(file);
        return nullptr;
    }
    info.channels = sf.channels;
    info.sampleRate = sf.samplerate;
    info.frames = sf.frames;
    info.alFormat = sf.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    return file;
}

long long ReadSoundFrames(SNDFILE* file, short* out, long long frames, int channels, bool loop) {
    long long done = 0;
    bool wrappedWithoutData = false;
    while (done < frames) {
        sf_count_t got = sf_readf_short(file, out + done * channels, frames - done);
        if (got > 0) {
            done += got;
            wrappedWithoutData = false;
            continue;
        }
        // End of the file (or a read error). A loop goes back to the start; a second empty read right
        // after the rewind means the file gives nothing any more, so stop rather than spin.
        if (!loop || wrappedWithoutData) break;
        if (sf_seek(file, 0, SEEK_SET) < 0) break;
        wrappedWithoutData = true;
    }
    return done;
}

bool DecodeWholeSound(SNDFILE* file, const SoundFileInfo& info, std::vector<short>& samples) {
    samples.clear();
    if (!file || info.channels <= 0 || info.sampleRate <= 0) return false;
    const long long cap = kMaxEffectSeconds * info.sampleRate;
    constexpr long long kBlockFrames = 16384;
    // The claimed length only sizes the first guess, never beyond the cap.
    samples.reserve(static_cast<size_t>(std::clamp(info.frames, 0LL, std::min(cap, 4 * kBlockFrames))) *
        static_cast<size_t>(info.channels));
    long long done = 0;
    while (done < cap) {
        const long long want = std::min(kBlockFrames, cap - done);
        samples.resize(static_cast<size_t>((done + want) * info.channels));
        const sf_count_t got = sf_readf_short(file, samples.data() + done * info.channels, want);
        if (got <= 0) break;
        done += got;
    }
    samples.resize(static_cast<size_t>(done * info.channels));
    return done > 0;
}
