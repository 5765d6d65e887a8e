// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The voices of the game's music. Each renders one note, its release tail included.
#include "AudioBuffers.h"
#include "Random.h"

namespace sounds {

enum class Instrument {
    Harp,       // plucked string with a long ring
    Pizzicato,  // plucked string, short
    Marimba,    // struck wooden bar
    Glocken,    // small bright bell
    Celesta,    // soft bell of nearly harmonic partials
    Flute,      // breathy sine-like lead with vibrato
    Pad,        // detuned saws under a low-pass, slow swell
    Strings,    // brighter bowed ensemble
    Brass,      // saw whose filter opens with the attack
    Choir,      // vowel-shaped ensemble
    Bass,       // round plucked bass
    Kick,       // soft bass drum
    Rim,        // wooden rim click
    Shaker,     // short high noise
    Brush,      // soft snare
    Timpani,    // tuned drum
};

inline double MidiToHz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// `seconds` is how long the note is held; the result is longer by the instrument's release.
Mono RenderNote(Instrument instrument, double hz, double seconds, Random& random);

}  // namespace sounds
