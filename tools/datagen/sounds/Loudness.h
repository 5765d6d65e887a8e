// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Loudness of a sound and its normalisation: every category of sounds is brought to one loudness so the game's
// fixed volumes balance, and a look-ahead limiter keeps the peaks under a ceiling without clipping.
#include <cmath>
#include <vector>

#include "AudioBuffers.h"

namespace sounds {

// Gated loudness in dB relative to full scale: the mean power of the 50 ms blocks (weighted by a gentle
// high-pass so that sub-bass counts for less, as it does to the ear) that are within 30 dB of the loudest block.
double MeasureLoudness(const std::vector<const Mono*>& channels);

double PeakDb(const std::vector<const Mono*>& channels);

// Scales the channels to the target loudness, then limits their peaks to the ceiling (dBFS).
void NormaliseLoudness(const std::vector<Mono*>& channels, double targetDb, double ceilingDb, bool loop = false);

// Gain reduction that keeps every peak under the ceiling; the gain slides into and out of each peak. For a loop
// the slides run across the seam, so its two sides get the same gain.
void LimitPeaks(const std::vector<Mono*>& channels, double ceilingDb, bool loop = false);

inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace sounds
