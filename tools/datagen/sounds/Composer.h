// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Writing parts for the sequencer from a key and a chord progression: held chords, arpeggios, bass lines, drum
// patterns and seeded melodies whose strong beats land on chord tones.
#include <string>
#include <vector>

#include "Sequencer.h"

namespace sounds {

struct Key {
    int tonic;               // MIDI note of the key's first degree
    std::vector<int> scale;  // seven semitone offsets from the tonic
    // Pitch of a scale step counted from the tonic; steps below 0 or above 6 reach other octaves.
    int Pitch(int step) const;
};

Key MajorKey(int tonic);
Key MinorKey(int tonic);          // natural minor
Key HarmonicMinorKey(int tonic);  // raised seventh, for tension
Key DorianKey(int tonic);

// A progression is one chord per bar, written as the scale degree of its root (0 = I, 5 = vi, ...).
using Progression = std::vector<int>;

// The chord of the bar at `beat`.
int ChordAt(const Progression& progression, int beatsPerBar, double beat);

// Triads held for each bar, voiced around `octaveStep` (a scale step), for `bars` bars from `startBar`.
void AddChords(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar, int bars,
    int octaveStep, float velocity = 1.0f);

// Broken chords: `pattern` lists chord-tone indices (0 root, 1 third, 2 fifth, 3 root above, ...), one per `step`
// beats, repeated through each bar.
void AddArpeggio(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar, int bars,
    int octaveStep, const std::vector<int>& pattern, double step, double noteBeats);

// A bass line: for each (beat in bar, chord-tone index) of `pattern` a note of `noteBeats`.
struct BassHit {
    double beat;
    int tone;
};
void AddBass(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar, int bars,
    int octaveStep, const std::vector<BassHit>& pattern, double noteBeats);

// A drum part from a text pattern per bar: 'X' a full hit, 'x' a softer one, '.' none; each character is `step`
// beats.
void AddDrums(
    Part& part, const std::string& pattern, double step, int beatsPerBar, int startBar, int bars, int pitch = 60);

// A melody of phrases of `phraseBars` bars following `form` (such as "AABA"): equal letters repeat the same
// rhythm and contour over their own chords, a space is a phrase of rest. Pitches stay between the scale steps low and high.
void AddMelody(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar,
    const std::string& form, int phraseBars, int low, int high, const std::string& seed, double busyness);

}  // namespace sounds
