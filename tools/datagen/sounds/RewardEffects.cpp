// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Rewards and alarms: fanfares for a finished level, an achievement, a great cascade and a found statuette, the
// sad call when time is up, and the clock that ticks while it runs out.
#include <cmath>

#include "EffectRecipes.h"
#include "EffectTools.h"
#include "Instruments.h"
#include "Reverb.h"

namespace sounds::recipes {

using Shape = Biquad::Shape;
using Wave = Oscillator::Wave;

namespace {

void Room(Mono& sound, double size, float wet, double tail) {
    Reverb room(size, 0.45);
    room.ProcessMono(sound, wet, tail);
}

void Play(Mono& s, Instrument instrument, int pitch, double at, double hold, float gain, Random& r) {
    Place(s, RenderNote(instrument, MidiToHz(pitch), hold, r), at, gain);
}

void Bell(Mono& s, int pitch, double at, double decay, float gain) {
    Place(s, StrikeModes(MidiToHz(pitch), BellModes(decay), decay + 0.3), at, gain);
}

}  // namespace

Mono Warning(Random& r) {
    // A clock running out of time: tick and tock, one second a round. Both start and end in silence, so the loop
    // joins without a seam.
    Mono s(SecondsToFrames(1.0), 0.0f);
    Mono tick = StrikeModes(3100.0, {{1.0, 1.0, 0.03}, {1.73, 0.6, 0.02}, {2.9, 0.3, 0.015}}, 0.08, 0.0003);
    Mono tock = StrikeModes(2200.0, {{1.0, 1.0, 0.035}, {1.61, 0.6, 0.025}, {2.7, 0.3, 0.015}}, 0.08, 0.0003);
    Mono body = StrikeModes(650.0, WoodModes(0.05), 0.08, 0.0005);
    MixInto(tick, body, 0, 0.6f);
    MixInto(tock, body, 0, 0.7f);
    FadeOut(tick, 0.01);
    FadeOut(tock, 0.01);
    for (size_t i = 0; i < tick.size(); ++i) s[SecondsToFrames(0.01) + i] += tick[i];
    for (size_t i = 0; i < tock.size(); ++i) s[SecondsToFrames(0.51) + i] += tock[i];
    return s;
}

Mono EndGame(Random& r) {
    // The level is won: a harp and bell motif climbing to a full chord with brass.
    Mono s;
    const int motif[] = {60, 64, 67, 72, 76, 79};
    for (int i = 0; i < 6; ++i) {
        Play(s, Instrument::Harp, motif[i], i * 0.12, 0.5, 0.55f, r);
        Bell(s, motif[i] + 12, i * 0.12, 0.6, 0.18f);
    }
    for (int pitch : {60, 64, 67, 72}) Play(s, Instrument::Brass, pitch, 0.78, 1.3, 0.22f, r);
    for (int pitch : {72, 76, 79, 84}) Bell(s, pitch, 0.78, 1.6, 0.2f);
    Play(s, Instrument::Timpani, 36, 0.78, 1.0, 0.5f, r);
    Room(s, 0.7, 0.35f, 0.9);
    Finish(s);
    return s;
}

Mono Achieve(Random& r) {
    // An achievement: a sparkling bell arpeggio over a soft sustained chord.
    Mono s;
    const int run[] = {79, 83, 86, 91, 95};
    for (int i = 0; i < 5; ++i) Bell(s, run[i], i * 0.08, 0.9, 0.35f);
    for (int pitch : {67, 71, 74}) Play(s, Instrument::Strings, pitch, 0.05, 1.0, 0.18f, r);
    Mono shimmer = FilteredNoise(Shape::HighPass, 1.2, Constant(7000.0), 0.7, Swell(0.3, 0.8, 1.2), r);
    Place(s, shimmer, 0.2, 0.05f);
    Room(s, 0.65, 0.35f, 0.7);
    Finish(s);
    return s;
}

Mono Excellent(Random& r) {
    // Five cascades in a row: a short brass fanfare crowned with bells.
    Mono s;
    const int fanfare[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) Play(s, Instrument::Brass, fanfare[i], i * 0.13, 0.11, 0.35f, r);
    for (int pitch : {67, 72, 76, 79}) Play(s, Instrument::Brass, pitch, 0.42, 0.9, 0.22f, r);
    for (int pitch : {84, 88, 91, 96}) Bell(s, pitch, 0.42, 1.2, 0.18f);
    Mono shimmer = FilteredNoise(Shape::HighPass, 1.0, Constant(6500.0), 0.7, Struck(0.05, 1.0), r);
    Place(s, shimmer, 0.42, 0.06f);
    Room(s, 0.6, 0.3f, 0.7);
    Finish(s);
    return s;
}

Mono TimesUp(Random& r) {
    // Out of time or moves: a falling brass call, the last note sagging.
    Mono s;
    const int notes[] = {70, 69, 68};
    for (int i = 0; i < 3; ++i) Play(s, Instrument::Brass, notes[i], i * 0.32, 0.26, 0.4f, r);
    Mono sag = Tone(
        Wave::Saw, 1.0, [](double t) { return MidiToHz(67) * (1.0 - 0.03 * t + 0.008 * std::sin(2 * kPi * 5 * t)); },
        Swell(0.04, 0.4, 1.0));
    LowPass(sag, 1200.0);
    Place(s, sag, 0.96, 0.35f);
    Play(s, Instrument::Timpani, 43, 0.96, 1.0, 0.35f, r);
    Room(s, 0.5, 0.25f, 0.5);
    Finish(s);
    return s;
}

Mono Statuette(Random& r) {
    // A buried statuette comes to light: a low mysterious bell, then a harp glissando up to a bright chord.
    Mono s;
    Bell(s, 55, 0.0, 1.8, 0.45f);
    for (int i = 0; i < 10; ++i)
        Play(s, Instrument::Harp, 67 + (i * 12) / 5 + (i % 5 > 2 ? 1 : 0), 0.35 + i * 0.05, 0.5, 0.4f, r);
    for (int pitch : {79, 83, 86, 91}) Bell(s, pitch, 0.9, 1.2, 0.2f);
    Room(s, 0.75, 0.35f, 0.8);
    Finish(s);
    return s;
}

Mono FreeLuminos(Random& r) {
    // A caged light flies free: an airy upward glissando of glass.
    Mono s = FilteredNoise(Shape::BandPass, 0.9, Glide(1000.0, 6000.0, 0.9), 2.0, Swell(0.2, 0.4, 0.9), r);
    Gain(s, 0.3f);
    for (int i = 0; i < 9; ++i) Place(s, StrikeModes(MidiToHz(84 + i * 2), GlassModes(0.4), 0.6), i * 0.06, 0.28f);
    Room(s, 0.7, 0.35f, 0.6);
    Finish(s);
    return s;
}

Mono NewShopItems(Random& r) {
    // New wares in the shop: a cheerful plucked call and a bell.
    Mono s;
    const int call[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Play(s, Instrument::Pizzicato, call[i], i * 0.09, 0.2, 0.6f, r);
    Bell(s, 88, 0.36, 1.0, 0.3f);
    Bell(s, 91, 0.45, 1.0, 0.25f);
    Room(s, 0.5, 0.3f, 0.5);
    Finish(s);
    return s;
}

}  // namespace sounds::recipes
