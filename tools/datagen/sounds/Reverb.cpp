// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Reverb.h"

namespace sounds {

namespace {
// Delays in samples. They all differ, so the echoes of the parallel combs do not fall on the same
// instants and ring as one note.
const int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int kAllpassLengths[] = {556, 441, 341, 225};
// Extra samples in each right-hand line: the first comb is 1116 long on the left and 1139 on the
// right.
const int kSpread = 23;
}  // namespace

Reverb::Reverb(double roomSize, double damping) {
    // Room sizes 0..1 give 0.7..0.98. It must stay below 1, or the combs would never die away.
    feedback_ = float(0.7 + 0.28 * roomSize);
    damp_ = float(0.2 + 0.6 * damping);
    for (int length : kCombLengths) {
        combsL_.push_back({std::vector<float>(size_t(length), 0.0f)});
        combsR_.push_back({std::vector<float>(size_t(length + kSpread), 0.0f)});
    }
    for (int length : kAllpassLengths) {
        allpassL_.push_back({std::vector<float>(size_t(length), 0.0f)});
        allpassR_.push_back({std::vector<float>(size_t(length + kSpread), 0.0f)});
    }
}

// Advances one channel by one sample. The lines keep their state between calls, so each channel
// needs its own set.
float Reverb::Run(float input, std::vector<Comb>& combs, std::vector<Allpass>& allpasses) {
    float out = 0.0f;
    for (Comb& c : combs) {
        const float y = c.line[c.index];
        // A one-pole low-pass inside the loop: each pass round the comb loses more treble, while
        // the lowest frequencies fade by feedback_ alone.
        c.store = y * (1.0f - damp_) + c.store * damp_;
        c.line[c.index] = input + c.store * feedback_;
        if (++c.index == c.line.size()) c.index = 0;
        out += y;
    }
    for (Allpass& a : allpasses) {
        const float buffered = a.line[a.index];
        a.line[a.index] = out + buffered * 0.5f;
        out = buffered - out;
        if (++a.index == a.line.size()) a.index = 0;
    }
    return out;
}

void Reverb::Process(Stereo& mix, float wet) {
    const float scale = wet * 0.015f;  // the eight combs add up; this keeps the tail near the dry level at wet 1
    for (size_t n = 0; n < mix.Frames(); ++n) {
        const float in = (mix.left[n] + mix.right[n]) * 0.5f;
        const float l = Run(in, combsL_, allpassL_), r = Run(in, combsR_, allpassR_);
        mix.left[n] += l * scale;
        mix.right[n] += r * scale;
    }
}

void Reverb::ProcessMono(Mono& sound, float wet, double tailSeconds) {
    // The added silence must be there before the loop, which feeds it through so the combs can
    // ring out.
    sound.resize(sound.size() + SecondsToFrames(tailSeconds), 0.0f);
    const float scale = wet * 0.015f;
    for (float& s : sound) s += Run(s, combsL_, allpassL_) * scale;
}

}  // namespace sounds
