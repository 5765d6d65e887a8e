// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A small stereo room: parallel damped combs into series allpasses per channel, slightly detuned between the two
// sides so the tail is wide.
#include <vector>

#include "AudioBuffers.h"

namespace sounds {

class Reverb {
public:
    // roomSize 0..1 sets the tail length, damping 0..1 how fast its treble fades.
    Reverb(double roomSize, double damping);
    // Adds the reverberated signal (`wet` of it) to both channels of the mix, in place.
    void Process(Stereo& mix, float wet);
    // Reverb of a mono effect; the tail grows the sound by `tailSeconds`.
    void ProcessMono(Mono& sound, float wet, double tailSeconds);

private:
    struct Comb {
        std::vector<float> line;
        size_t index = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t index = 0;
    };
    float Run(float input, std::vector<Comb>& combs, std::vector<Allpass>& allpasses);
    std::vector<Comb> combsL_, combsR_;
    std::vector<Allpass> allpassL_, allpassR_;
    float feedback_, damp_;
};

}  // namespace sounds
