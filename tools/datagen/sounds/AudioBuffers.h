// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Sample buffers the sound generator works in: 44.1 kHz float, mono for effects and voices, stereo for music.
#include <cmath>
#include <cstddef>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline size_t SecondsToFrames(double seconds) { return seconds <= 0.0 ? 0 : size_t(seconds * kSampleRate + 0.5); }

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
    explicit Stereo(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t Frames() const { return left.size(); }
};

// Adds `source` into `target` from frame `at`, scaled by gain; the target grows when the source runs past its end.
inline void MixInto(Mono& target, const Mono& source, size_t at, float gain = 1.0f) {
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * gain;
}

// Equal-power panning of a mono sound into a stereo mix; pan -1 is left, +1 right. With `wrap` set the mix is a
// loop and whatever runs past its end comes back at its start.
inline void PanInto(Stereo& target, const Mono& source, size_t at, float gain, float pan, bool wrap) {
    const double angle = (pan + 1.0) * 0.25 * kPi;
    const float gl = gain * float(std::cos(angle)), gr = gain * float(std::sin(angle));
    const size_t n = target.Frames();
    if (n == 0) return;
    for (size_t i = 0; i < source.size(); ++i) {
        size_t k = at + i;
        if (k >= n) {
            if (!wrap) break;
            k %= n;
        }
        target.left[k] += source[i] * gl;
        target.right[k] += source[i] * gr;
    }
}

}  // namespace sounds
