// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Random.h"

namespace sounds {

// Turns a key, a chord progression and a bar range into notes appended to a Part, with times in
// beats counted from bar 0. The writers pick a chord by absolute bar number, build scale steps
// from its root, and pass them through Key::Pitch to get MIDI notes; drums skip this and use one
// fixed pitch. Nothing is cleared or sorted, so several calls can layer material in the same Part.
// The progression must not be empty, because the bar number is taken modulo its size.
int Key::Pitch(int step) const {
    // Integer division rounds toward zero, so negative steps need their own floor division to keep
    // the degree within 0 to 6. Step -1 gives octave -1 and degree 6, which in a major key is
    // tonic - 12 + 11, one semitone below the tonic.
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    const int degree = step - octave * 7;
    return tonic + 12 * octave + scale[size_t(degree)];
}

Key MajorKey(int tonic) { return {tonic, {0, 2, 4, 5, 7, 9, 11}}; }
Key MinorKey(int tonic) { return {tonic, {0, 2, 3, 5, 7, 8, 10}}; }
Key HarmonicMinorKey(int tonic) { return {tonic, {0, 2, 3, 5, 7, 8, 11}}; }
Key DorianKey(int tonic) { return {tonic, {0, 2, 3, 5, 7, 9, 10}}; }

int ChordAt(const Progression& progression, int beatsPerBar, double beat) {
    // The small offset keeps a beat that rounding left just under a bar line in the bar it was
    // meant for. Beat 9 in 4/4 is bar 2, which wraps to chord 0 of a two-chord progression.
    const int bar = int(std::floor(beat / beatsPerBar + 1e-9));
    return progression[size_t(bar) % progression.size()];
}

namespace {

// Scale step of a chord tone: 0 root, 1 third, 2 fifth, 3 the root an octave up, and so on.
int ChordStep(int degree, int tone) {
    // Three chord tones make an octave of seven steps, again with floor division for negative
    // tones. Tone 4 is degree + 2 + 7, the third an octave up; tone -1 is degree + 4 - 7, the
    // fifth below the root.
    const int octave = tone >= 0 ? tone / 3 : -((-tone + 2) / 3);
    return degree + 2 * (tone - octave * 3) + 7 * octave;
}

bool IsChordTone(int step, int degree) {
    // The remainder of a negative number is negative in C++, hence the added 7 and second modulo.
    // Step -3 over degree 0 becomes 4, a fifth.
    const int relative = ((step - degree) % 7 + 7) % 7;
    return relative == 0 || relative == 2 || relative == 4;
}

}  // namespace

void AddChords(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar, int bars,
    int octaveStep, float velocity) {
    for (int bar = startBar; bar < startBar + bars; ++bar) {
        // The chord follows the absolute bar, not the offset from startBar, so parts entering at
        // different bars stay in harmony. With four chords, a part starting at bar 6 begins on
        // chord index 2.
        const int degree = progression[size_t(bar) % progression.size()];
        // Keep the voicing close to octaveStep: lift roots that sit low, drop those that sit high.
        int root = octaveStep + degree;
        // For degrees 0 to 6 this leaves the root within three steps of octaveStep: degree 3 stays
        // at +3, degree 5 becomes -2.
        if (degree > 3) root -= 7;
        for (int tone = 0; tone < 3; ++tone)
            part.notes.push_back({double(bar * beatsPerBar), beatsPerBar - 0.05, key.Pitch(root + 2 * tone), velocity});
    }
}

void AddArpeggio(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar, int bars,
    int octaveStep, const std::vector<int>& pattern, double step, double noteBeats) {
    // Rounding matters when the step has no exact binary form; truncation could lose the last note
    // of the bar. Step 0.25 in 4/4 gives 16 notes.
    const int steps = int(std::lround(beatsPerBar / step));
    for (int bar = startBar; bar < startBar + bars; ++bar) {
        const int degree = progression[size_t(bar) % progression.size()];
        int root = octaveStep + degree;
        if (degree > 3) root -= 7;
        for (int i = 0; i < steps; ++i) {
            // The index restarts with each bar, so three tones over eight steps play 0 1 2 0 1 2 0
            // 1 and then begin again at 0. The pattern must have at least one entry.
            const int tone = pattern[size_t(i) % pattern.size()];
            if (tone < -50) continue;  // a rest in the pattern
            const float accent = i == 0 ? 1.0f : (i % 2 == 0 ? 0.85f : 0.7f);
            part.notes.push_back({bar * beatsPerBar + i * step, noteBeats, key.Pitch(ChordStep(root, tone)), accent});
        }
    }
}

void AddBass(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar, int bars,
    int octaveStep, const std::vector<BassHit>& pattern, double noteBeats) {
    for (int bar = startBar; bar < startBar + bars; ++bar) {
        const int degree = progression[size_t(bar) % progression.size()];
        // Bass roots are not folded down an octave as in AddChords, so degree 5 sounds five steps
        // above octaveStep. Only a hit at exactly beat 0 gets the full accent.
        for (const BassHit& hit : pattern)
            part.notes.push_back({bar * beatsPerBar + hit.beat, noteBeats,
                key.Pitch(ChordStep(octaveStep + degree, hit.tone)), hit.beat == 0.0 ? 1.0f : 0.8f});
    }
}

void AddDrums(Part& part, const std::string& pattern, double step, int beatsPerBar, int startBar, int bars, int pitch) {
    const double barBeats = beatsPerBar;
    for (int bar = startBar; bar < startBar + bars; ++bar) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const double at = i * step;
            // Characters past the bar are ignored: 16 characters of 0.25 beats fill 4/4, while 3/4
            // plays the first 12. A shorter pattern is not repeated and leaves the rest of the bar
            // silent.
            if (at >= barBeats - 1e-9) break;  // a pattern is one bar
            const char c = pattern[i];
            if (c == 'X' || c == 'x') part.notes.push_back({bar * barBeats + at, step, pitch, c == 'X' ? 1.0f : 0.55f});
        }
    }
}

void AddMelody(Part& part, const Key& key, const Progression& progression, int beatsPerBar, int startBar,
    const std::string& form, int phraseBars, int low, int high, const std::string& seed, double busyness) {
    // Rhythms of one bar in beats; the busier ones come later in the list.
    static const std::vector<std::vector<double>> kRhythms4 = {{4}, {2, 2}, {3, 1}, {2, 1, 1}, {1, 1, 2}, {1.5, 0.5, 2},
        {1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2}, {1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 0.5, 0.5, 1, 1}};
    static const std::vector<std::vector<double>> kRhythms3 = {{3}, {2, 1}, {1, 1, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}};
    // The durations in each list add up to a full bar of 4 or 3 beats; a new rhythm must do the
    // same, or notes spill over or leave a gap.
    const auto& rhythms = beatsPerBar == 3 ? kRhythms3 : kRhythms4;
    int current = (low + high) / 2;
    for (size_t phrase = 0; phrase < form.size(); ++phrase) {
        if (form[phrase] == ' ') continue;  // a phrase of rest
        // Reseeding from the letter restarts the same random sequence for each equal letter. The
        // current step still carries over from the phrase before, and the chords come from the
        // bars actually reached.
        Random random(seed + form[phrase]);
        const int phraseStart = startBar + int(phrase) * phraseBars;
        int contourTarget = low + random.Below(high - low + 1);
        for (int b = 0; b < phraseBars; ++b) {
            const int bar = phraseStart + b;
            const bool last = b == phraseBars - 1;
            std::vector<double> rhythm;
            if (last) {
                rhythm = beatsPerBar == 3 ? std::vector<double>{2, 1} : std::vector<double>{3, 1};
            } else {
                // Busyness widens the part of the list that can be drawn. With 11 rhythms and a
                // draw of 0.5, busyness 0 gives 2.475, so index 2, and busyness 1 gives 5.5, so
                // index 5. The minimum keeps the index valid if the product gets too large.
                const int pick = std::min<int>(
                    int(rhythms.size()) - 1, int(random.Uniform() * rhythms.size() * (0.45 + 0.55 * busyness)));
                rhythm = rhythms[size_t(pick)];
            }
            double at = 0.0;
            for (size_t i = 0; i < rhythm.size(); ++i) {
                const double beat = bar * beatsPerBar + at;
                const int degree = ChordAt(progression, beatsPerBar, beat);
                const bool strong = std::fmod(at, 2.0) < 1e-9;
                if (last && i + 1 == rhythm.size()) break;  // breathe before the next phrase
                if (strong) {
                    // The chord tone nearest to a small move toward the contour's target.
                    const int aim = current + (contourTarget > current ? 1 : (contourTarget < current ? -1 : 0)) +
                        random.Below(3) - 1;
                    // If the range holds no chord tone, the current step stays. The strict
                    // comparison gives ties to the lower step: over degree 0, an aim of 3 lies
                    // between 2 and 4 and picks 2.
                    int best = current, bestDistance = 100;
                    for (int s = low; s <= high; ++s)
                        if (IsChordTone(s, degree) && std::abs(s - aim) < bestDistance) {
                            best = s;
                            bestDistance = std::abs(s - aim);
                        }
                    current = best;
                } else {
                    const int move =
                        contourTarget > current ? 1 : (contourTarget < current ? -1 : (random.Below(2) ? 1 : -1));
                    // Off the strong beats the line moves by one step, mostly toward the target
                    // and sometimes away; clamping stops it at the edges of the range.
                    current = std::clamp(current + (random.Uniform() < 0.8 ? move : -move), low, high);
                }
                // A new target is drawn on arrival, so the line keeps travelling instead of
                // circling one step.
                if (current == contourTarget) contourTarget = low + random.Below(high - low + 1);
                if (last) {  // end the phrase on the chord's root or third
                    int best = current, bestDistance = 100;
                    for (int s = low; s <= high; ++s) {
                        const int rel = ((s - degree) % 7 + 7) % 7;
                        if ((rel == 0 || rel == 2) && std::abs(s - current) < bestDistance) {
                            best = s;
                            bestDistance = std::abs(s - current);
                        }
                    }
                    current = best;
                }
                part.notes.push_back({beat, rhythm[i] * 0.92, key.Pitch(current), strong ? 1.0f : 0.8f});
                at += rhythm[i];
            }
        }
    }
}

}  // namespace sounds
