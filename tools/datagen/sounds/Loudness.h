// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Loudness of a sound and its normalisation: every family of sounds is brought to its own loudness so the
// game's volumes give the mix its plan, and a look-ahead limiter keeps the peaks under a ceiling.
#include <cmath>
#include <vector>

#include "AudioBuffers.h"

namespace sounds {

// Loudness in LUFS, as the broadcast loudness standard (ITU-R BS.1770) measures it: K-weighted power of blocks.
// Integrated: the gated mean of the 400 ms blocks over the whole sound (music and speech). MomentaryMax: for
// effects, which are heard as one event, the loudest 100 ms (about the time over which the ear adds up a short
// sound; a 400 ms block would rate a 60 ms click 8 dB under a chime of the same strength).
enum class LoudnessMeasure { Integrated, MomentaryMax };
double MeasureLoudness(const std::vector<const Mono*>& channels, LoudnessMeasure measure);

double PeakDb(const std::vector<const Mono*>& channels);

// Scales the channels to the target loudness, then limits their peaks to the ceiling (dBFS).
void NormaliseLoudness(const std::vector<Mono*>& channels, double targetLufs, LoudnessMeasure measure, double ceilingDb,
    bool loop = false);

// Gain reduction that keeps every peak under the ceiling; the gain slides into and out of each peak. For a loop
// the slides run across the seam, so its two sides get the same gain.
void LimitPeaks(const std::vector<Mono*>& channels, double ceilingDb, bool loop = false, double releaseSeconds = 0.15);

inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace sounds
