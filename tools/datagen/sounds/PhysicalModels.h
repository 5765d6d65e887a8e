// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Simple physical models: a plucked string (a delay line with a damped feedback loop) and struck bodies made of
// decaying resonant modes (wood, glass, metal, bells).
#include <vector>

#include "AudioBuffers.h"
#include "Random.h"

namespace sounds {

// A plucked string of the given pitch. `brightness` (0..1) sets how much treble the pluck keeps; `decay60` is the
// time in seconds for the note to fall by 60 dB.
Mono PluckString(double hz, double seconds, double brightness, double decay60, Random& random);

struct Mode {
    double ratio;    // frequency relative to the fundamental
    double gain;     // relative amplitude
    double decay60;  // seconds to fall by 60 dB
};

// A body struck once: the sum of its modes, each a decaying sine, with a short mallet attack.
Mono StrikeModes(double hz, const std::vector<Mode>& modes, double seconds, double attack = 0.001);

// Mode sets of the bodies the game's sounds are made of.
std::vector<Mode> BellModes(double decay60);
std::vector<Mode> GlassModes(double decay60);
std::vector<Mode> WoodModes(double decay60);
std::vector<Mode> MetalModes(double decay60);

}  // namespace sounds
