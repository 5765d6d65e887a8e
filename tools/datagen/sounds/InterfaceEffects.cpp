// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The interface's sounds: soft wooden clicks and whooshes, small chimes for help and discoveries, coins.
#include <cmath>

#include "EffectRecipes.h"
#include "EffectTools.h"
#include "Instruments.h"
#include "Reverb.h"

namespace sounds::recipes {

using Shape = Biquad::Shape;
using Wave = Oscillator::Wave;

namespace {

Mono WoodTap(double hz, double decay, double seconds, Random& r) {
    Mono tap = StrikeModes(hz, WoodModes(decay), seconds, 0.0005);
    // The fingertip: one millisecond of bright noise on the attack.
    Mono tick = FilteredNoise(Shape::HighPass, 0.004, Constant(3000.0), 0.7, Struck(0.0001, 0.002), r);
    Place(tap, tick, 0.0, 0.5f);
    return tap;
}

Mono Chime(double hz, double decay, double seconds) { return StrikeModes(hz, GlassModes(decay), seconds, 0.001); }

Mono Coin(double hz, double decay) {
    // A small coin: a metal disc's modes, bright and ringing.
    return StrikeModes(hz,
        {{1.0, 1.0, decay}, {1.59, 0.7, decay * 0.8}, {2.14, 0.5, decay * 0.6}, {2.65, 0.35, decay * 0.5},
            {3.16, 0.2, decay * 0.4}},
        decay + 0.1, 0.0003);
}

void Room(Mono& sound, double size, float wet, double tail) {
    Reverb room(size, 0.5);
    room.ProcessMono(sound, wet, tail);
}

}  // namespace

Mono GuiClick(Random& r) {
    // Long enough to be heard at the interface's level without its peak passing the ceiling.
    Mono s = WoodTap(1050.0, 0.07, 0.12, r);
    Finish(s);
    return s;
}

Mono GuiMouseOver(Random& r) {
    // A breath of air and the lightest tap: heard, not noticed.
    Mono s = FilteredNoise(Shape::BandPass, 0.11, Glide(1800.0, 3600.0, 0.11), 2.0, Swell(0.03, 0.07, 0.11), r);
    Mono tap = WoodTap(1900.0, 0.025, 0.06, r);
    Place(s, tap, 0.0, 0.35f);
    Finish(s);
    return s;
}

Mono GuiMove(Random& r) {
    // A panel sliding by: a whoosh that opens and closes.
    Mono s = FilteredNoise(
        Shape::BandPass, 0.38, [](double t) { return 500.0 + 2200.0 * std::sin(kPi * t / 0.38); }, 1.6,
        Swell(0.15, 0.2, 0.38), r);
    Mono low = FilteredNoise(Shape::LowPass, 0.38, Constant(400.0), 0.7, Swell(0.12, 0.22, 0.38), r);
    Place(s, low, 0.0, 0.6f);
    Finish(s);
    return s;
}

Mono GuiCourt(Random& r) {
    Mono s = WoodTap(1250.0, 0.05, 0.25, r);
    Mono blip = Tone(Wave::Sine, 0.22, Constant(1568.0), Struck(0.002, 0.16));
    Place(s, blip, 0.005, 0.35f);
    Finish(s);
    return s;
}

Mono GuiLong(Random& r) {
    Mono s = WoodTap(1000.0, 0.06, 0.3, r);
    Place(s, WoodTap(1500.0, 0.05, 0.3, r), 0.07);
    Place(s, Chime(1046.5, 0.6, 0.7), 0.07, 0.35f);
    Place(s, Chime(1568.0, 0.7, 0.8), 0.14, 0.35f);
    Room(s, 0.4, 0.3f, 0.3);
    Finish(s);
    return s;
}

Mono ClickFail(Random& r) {
    // Two dull knocks falling in pitch: not here.
    Mono s = WoodTap(330.0, 0.07, 0.2, r);
    Place(s, WoodTap(250.0, 0.08, 0.2, r), 0.1);
    LowPass(s, 1800.0);
    Finish(s);
    return s;
}

Mono SwapNo(Random& r) {
    // A swap that makes no match: two quick, soft, low knocks, lower and shorter than "clickfail".
    Mono s = WoodTap(220.0, 0.05, 0.12, r);
    Place(s, WoodTap(175.0, 0.06, 0.14, r), 0.07);
    LowPass(s, 1200.0);
    Finish(s);
    return s;
}

Mono GuiStartPlay(Random& r) {
    // Off we go: a harp sweep up and a bright chord.
    Mono s;
    const int steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    for (int i = 0; i < 11; ++i)
        Place(s, RenderNote(Instrument::Harp, MidiToHz(60 + steps[i]), 0.4, r), i * 0.045, 0.5f + 0.03f * i);
    for (int pitch : {72, 76, 79, 84}) Place(s, StrikeModes(MidiToHz(pitch), BellModes(1.2), 1.4), 0.5, 0.22f);
    Room(s, 0.6, 0.35f, 0.6);
    Finish(s);
    return s;
}

Mono Tuto(Random& r) {
    // A page opening: a soft whoosh and two gentle bell notes.
    Mono s = FilteredNoise(Shape::BandPass, 0.3, Glide(700.0, 2500.0, 0.3), 1.2, Swell(0.1, 0.15, 0.3), r);
    Gain(s, 0.5f);
    Place(s, RenderNote(Instrument::Celesta, MidiToHz(84), 0.3, r), 0.12, 0.6f);
    Place(s, RenderNote(Instrument::Celesta, MidiToHz(91), 0.3, r), 0.24, 0.5f);
    Room(s, 0.5, 0.3f, 0.4);
    Finish(s);
    return s;
}

Mono Hint(Random& r) {
    // Look here: two rising bell notes, a fifth apart.
    Mono s = StrikeModes(MidiToHz(91), BellModes(0.9), 1.0);
    Place(s, StrikeModes(MidiToHz(98), BellModes(0.9), 1.0), 0.14, 0.8f);
    Room(s, 0.5, 0.25f, 0.3);
    Finish(s);
    return s;
}

Mono Layout(Random& r) {
    // The board comes in: a rising swell of air under a quick arpeggio.
    Mono s = FilteredNoise(Shape::BandPass, 1.0, Glide(300.0, 2400.0, 1.0), 1.0, Swell(0.7, 0.3, 1.0), r);
    Gain(s, 0.35f);
    const int pitches[] = {64, 67, 71, 74, 76, 79, 83};
    for (int i = 0; i < 7; ++i)
        Place(s, RenderNote(Instrument::Harp, MidiToHz(pitches[i]), 0.5, r), 0.25 + i * 0.08, 0.45f);
    Room(s, 0.6, 0.3f, 0.6);
    Finish(s);
    return s;
}

Mono ObjAppear(Random& r) {
    // A soft pop and a sparkle.
    Mono s = Tone(Wave::Sine, 0.12, Glide(250.0, 900.0, 0.06), Struck(0.003, 0.1));
    for (int i = 0; i < 5; ++i) Place(s, Chime(2500.0 + 700.0 * i, 0.25, 0.3), 0.05 + 0.035 * i, 0.15f);
    Room(s, 0.4, 0.25f, 0.3);
    Finish(s);
    return s;
}

Mono WordFound(Random& r) {
    // Found it: a bright upward two-note chime with a shimmer.
    Mono s = Chime(MidiToHz(88), 0.7, 0.9);
    Place(s, Chime(MidiToHz(95), 0.8, 0.9), 0.09);
    Mono shimmer = FilteredNoise(Shape::HighPass, 0.5, Constant(7000.0), 0.7, Struck(0.05, 0.4), r);
    Place(s, shimmer, 0.08, 0.08f);
    Room(s, 0.45, 0.25f, 0.3);
    Finish(s);
    return s;
}

Mono WrongClick(Random& r) {
    // A short, dull buzz that drops: wrong.
    Mono s = Tone(Wave::Square, 0.24, Glide(190.0, 140.0, 0.24), Swell(0.005, 0.08, 0.24));
    LowPass(s, 1200.0);
    Mono thud = Tone(Wave::Sine, 0.2, Glide(120.0, 80.0, 0.2), Struck(0.002, 0.18));
    Place(s, thud, 0.0, 0.8f);
    Finish(s);
    return s;
}

Mono Money(Random& r) {
    // Coins dropping into the purse: three clinks.
    Mono s = Coin(2637.0, 0.35);
    Place(s, Coin(3136.0, 0.3), 0.07, 0.8f);
    Place(s, Coin(3520.0, 0.4), 0.13, 0.9f);
    Room(s, 0.35, 0.2f, 0.25);
    Finish(s);
    return s;
}

Mono MoneyLoss(Random& r) {
    // Coins slipping away: clinks falling in pitch over a sagging tone.
    Mono s = Coin(3136.0, 0.25);
    Place(s, Coin(2637.0, 0.25), 0.09, 0.8f);
    Place(s, Coin(2093.0, 0.3), 0.18, 0.7f);
    Mono sag = Tone(Wave::Triangle, 0.5, Glide(523.0, 262.0, 0.5), Swell(0.02, 0.2, 0.5));
    Place(s, sag, 0.05, 0.35f);
    Room(s, 0.35, 0.2f, 0.25);
    Finish(s);
    return s;
}

}  // namespace sounds::recipes
