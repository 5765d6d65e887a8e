// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Amplitude shapes over time, in seconds.
#include <cmath>

namespace sounds {

// Attack, decay to the sustain level, hold until `release` seconds before the end, then fall to zero.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double At(double t, double duration) const {
        if (t < 0.0 || t >= duration) return 0.0;
        double level;
        if (t < attack) level = t / attack;
        else if (t < attack + decay) level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else level = sustain;
        const double untilEnd = duration - t;
        if (untilEnd < release) level *= untilEnd / release;
        return level;
    }
};

// A struck sound: a short linear attack, then an exponential fall by 60 dB over `decay60` seconds.
inline double Strike(double t, double attack, double decay60) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-6.907755 * (t - attack) / decay60);
}

// Raised-cosine fade between 0 and 1 for t in [0, 1].
inline double SmoothStep(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(t * 3.14159265358979323846);
}

}  // namespace sounds
