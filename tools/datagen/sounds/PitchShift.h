// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Lowers the pitch of speech while keeping its length and its vowels (the spectral envelope): each pitch period
// is cut out with a window and laid down again at the wider spacing of the lower pitch.
#include "AudioBuffers.h"

namespace sounds {

// `factor` below 1 lowers the voice (0.9 is nearly two semitones). Unvoiced stretches are copied unchanged.
Mono LowerPitch(const Mono& speech, int sampleRate, double factor);

}  // namespace sounds
