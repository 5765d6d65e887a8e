// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Building blocks of the sound effects: tones with moving pitch, noise bursts, filter sweeps, struck bodies, and
// small helpers to place, shape and finish a sound.
#include <functional>

#include "AudioBuffers.h"
#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"
#include "PhysicalModels.h"
#include "Random.h"

namespace sounds {

using Curve = std::function<double(double t)>;  // a value over time in seconds

// A tone whose frequency and amplitude follow the curves.
Mono Tone(Oscillator::Wave wave, double seconds, const Curve& hz, const Curve& amplitude);

// White noise through a filter whose centre moves along `hz`, shaped by `amplitude`.
Mono FilteredNoise(
    Biquad::Shape shape, double seconds, const Curve& hz, double q, const Curve& amplitude, Random& random);

// A glide between two values: exponential in between, held outside [0, seconds].
Curve Glide(double from, double to, double seconds);
Curve Constant(double value);
// Strike envelope as a curve (see Strike).
Curve Struck(double attack, double decay60);
// Rises over `attack`, holds, and falls over `release` to end at `seconds`.
Curve Swell(double attack, double release, double seconds);

// Sparse crackle: `count` tiny clicks scattered over `seconds`, each a short filtered burst.
Mono Crackle(double seconds, int count, double lowHz, double highHz, Random& random, double grainDecay = 0.01);

void Gain(Mono& sound, float gain);
void Saturate(Mono& sound, float drive);  // soft clipping by tanh, normalised back to the same small-signal gain
void FadeOut(Mono& sound, double seconds);
// Trims trailing near-silence, then fades the last few milliseconds so the sound ends at zero.
void Finish(Mono& sound);
// Mixes `source` into `target` at time `seconds`.
void Place(Mono& target, const Mono& source, double seconds, float gain = 1.0f);

}  // namespace sounds
