// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The board's sounds: glassy chimes that climb with the cascade, crunchy breaks, explosions, the rocket, the
// colour spell, falling pieces and the storm of the intro.
#include <algorithm>
#include <cmath>
#include <vector>

#include "EffectRecipes.h"
#include "EffectTools.h"
#include "Instruments.h"
#include "Reverb.h"

namespace sounds::recipes {

using Shape = Biquad::Shape;
using Wave = Oscillator::Wave;

namespace {

Mono Chime(double pitch, double decay) { return StrikeModes(MidiToHz(pitch), GlassModes(decay), decay + 0.2, 0.001); }

Mono Shimmer(double seconds, Random& r) {
    return FilteredNoise(Shape::HighPass, seconds, Constant(6500.0), 0.7, Struck(0.03, seconds), r);
}

void Room(Mono& sound, double size, float wet, double tail) {
    Reverb room(size, 0.5);
    room.ProcessMono(sound, wet, tail);
}

// A rising run of glass notes, each `gap` after the last, with a shimmer over them.
Mono Cascade(const std::vector<double>& pitches, double gap, double decay, Random& r) {
    Mono s;
    for (size_t i = 0; i < pitches.size(); ++i) Place(s, Chime(pitches[i], decay), i * gap, 0.85f + 0.05f * float(i));
    Place(s, Shimmer(decay, r), 0.02, 0.06f);
    Room(s, 0.5, 0.25f, 0.4);
    Finish(s);
    return s;
}

// An explosion: a low boom that drops in pitch, noise through a closing low-pass, crackle, soft-clipped.
Mono Blast(double seconds, double boomHz, double brightHz, int crackles, Random& r) {
    Mono s =
        FilteredNoise(Shape::LowPass, seconds, Glide(brightHz, 180.0, seconds * 0.6), 0.9, Struck(0.004, seconds), r);
    Mono boom = Tone(Wave::Sine, seconds, Glide(boomHz * 2.2, boomHz, 0.25), Struck(0.003, seconds * 0.7));
    Place(s, boom, 0.0, 1.2f);
    Place(s, Crackle(seconds * 0.6, crackles, 800.0, 5000.0, r, 0.008), 0.02, 0.5f);
    Saturate(s, 2.5f);
    return s;
}

}  // namespace

Mono Match(Random& r) { return Cascade({84, 88, 91}, 0.055, 0.7, r); }

Mono Match4(Random& r) { return Cascade({84, 88, 91, 96}, 0.05, 0.8, r); }

Mono MatchAuto(Random& r, int cascade) {
    // Each cascade starts one step higher on a pentatonic ladder, so a chain of them climbs.
    static const double kStarts[] = {86, 88, 91, 93};
    const double base = kStarts[std::max(0, std::min(cascade - 1, 3))];
    return Cascade({base, base + 5}, 0.06, 0.6 + 0.05 * cascade, r);
}

Mono Combo(Random& r) {
    Mono s = Cascade({84, 86, 88, 91, 93, 96}, 0.045, 0.9, r);
    Place(s, StrikeModes(MidiToHz(96), BellModes(1.2), 1.3), 0.27, 0.5f);
    Finish(s);
    return s;
}

Mono Crack(Random& r) {
    // Dry earth splitting: a crunchy burst of grains over a small thump.
    Mono s = Crackle(0.18, 45, 700.0, 4000.0, r, 0.006);
    Mono thump = Tone(Wave::Sine, 0.2, Glide(160.0, 90.0, 0.1), Struck(0.002, 0.15));
    Place(s, thump, 0.0, 0.7f);
    Mono grit = FilteredNoise(Shape::BandPass, 0.15, Constant(1500.0), 1.0, Struck(0.001, 0.1), r);
    Place(s, grit, 0.0, 0.6f);
    Finish(s);
    return s;
}

Mono ExploPlank(Random& r) {
    // A plank snaps: the wood rings twice and splinters fly.
    Mono s = StrikeModes(280.0, {{1.0, 1.0, 0.12}, {2.6, 0.6, 0.08}, {4.9, 0.3, 0.05}, {7.4, 0.2, 0.03}}, 0.3, 0.0005);
    Place(s, StrikeModes(410.0, {{1.0, 1.0, 0.1}, {2.3, 0.5, 0.06}, {5.1, 0.3, 0.04}}, 0.3, 0.0005), 0.05, 0.8f);
    Place(s, Crackle(0.35, 60, 1500.0, 6000.0, r, 0.005), 0.02, 0.6f);
    Mono snap = FilteredNoise(Shape::BandPass, 0.05, Constant(2500.0), 0.8, Struck(0.0005, 0.03), r);
    Place(s, snap, 0.0, 0.9f);
    Room(s, 0.3, 0.15f, 0.2);
    Finish(s);
    return s;
}

Mono ExploTerre(Random& r) {
    // A clod of earth bursts: a soft low rumble and clumps falling back.
    Mono s = FilteredNoise(Shape::LowPass, 0.45, Glide(1200.0, 250.0, 0.3), 0.8, Struck(0.003, 0.4), r);
    Mono thump = Tone(Wave::Sine, 0.3, Glide(110.0, 60.0, 0.15), Struck(0.002, 0.25));
    Place(s, thump, 0.0, 0.9f);
    Mono clumps = Crackle(0.5, 40, 300.0, 1800.0, r, 0.015);
    Place(s, clumps, 0.08, 0.7f);
    Finish(s);
    return s;
}

Mono ExploGlace(Random& r) {
    // Glass shatters: a bright hit, then shards ringing at scattered high pitches.
    Mono s = FilteredNoise(Shape::HighPass, 0.25, Constant(2500.0), 0.7, Struck(0.0005, 0.15), r);
    for (int i = 0; i < 22; ++i) {
        const double at = 0.4 * r.Uniform() * r.Uniform();
        const double hz = 2200.0 * std::pow(3.2, r.Uniform());
        Place(
            s, StrikeModes(hz, GlassModes(0.15 + 0.3 * r.Uniform()), 0.5, 0.0003), at, float(0.25 + 0.3 * r.Uniform()));
    }
    Room(s, 0.4, 0.2f, 0.3);
    Finish(s);
    return s;
}

Mono Break1(Random& r) {
    // A floor tile chips: a stony knock with grit trickling after it (a bare 80 ms knock is held down by the
    // peak ceiling to 3 LU under the board's other breaks).
    Mono s = StrikeModes(720.0, {{1.0, 1.0, 0.1}, {2.31, 0.6, 0.07}, {3.9, 0.4, 0.05}, {5.7, 0.2, 0.03}}, 0.25, 0.0003);
    Place(s, Crackle(0.2, 30, 1200.0, 5000.0, r, 0.004), 0.005, 0.6f);
    Mono grit = FilteredNoise(Shape::BandPass, 0.16, Constant(3000.0), 1.2, Struck(0.0005, 0.1), r);
    Place(s, grit, 0.0, 0.5f);
    Finish(s);
    return s;
}

Mono Chaine(Random& r) {
    // A chain gives way: links clinking against each other, the last falling free.
    Mono s;
    const double times[] = {0.0, 0.06, 0.1, 0.17, 0.21, 0.3, 0.42};
    for (int i = 0; i < 7; ++i) {
        const double hz = 1600.0 + 1400.0 * r.Uniform();
        Place(s, StrikeModes(hz, MetalModes(0.12 + 0.15 * r.Uniform()), 0.4, 0.0003), times[i], float(1.0 - 0.08 * i));
    }
    Mono snap = FilteredNoise(Shape::BandPass, 0.04, Constant(4000.0), 1.0, Struck(0.0003, 0.02), r);
    Place(s, snap, 0.0, 0.8f);
    Room(s, 0.35, 0.2f, 0.25);
    Finish(s);
    return s;
}

Mono Explo1(Random& r) {
    Mono s = Blast(0.9, 55.0, 3500.0, 50, r);
    Room(s, 0.45, 0.2f, 0.4);
    Finish(s);
    return s;
}

Mono Explo2(Random& r) {
    Mono s = Blast(1.8, 38.0, 4500.0, 120, r);
    Place(s, Blast(1.2, 45.0, 2500.0, 40, r), 0.09, 0.5f);
    Room(s, 0.7, 0.25f, 0.8);
    Finish(s);
    return s;
}

Mono Fusee(Random& r) {
    // The rocket: a hiss that rises as it speeds away, with a whistle climbing under it.
    const double length = 1.1;
    Mono s = FilteredNoise(Shape::BandPass, length, Glide(500.0, 3500.0, length), 1.3, Swell(0.08, 0.45, length), r);
    Mono whistle = Tone(Wave::Sine, length, Glide(700.0, 2200.0, length), Swell(0.15, 0.4, length));
    Place(s, whistle, 0.0, 0.12f);
    Mono ignition = FilteredNoise(Shape::LowPass, 0.2, Constant(900.0), 0.7, Struck(0.002, 0.15), r);
    Place(s, ignition, 0.0, 0.8f);
    Finish(s);
    return s;
}

Mono SortLaunch(Random& r) {
    // The colour spell is cast: a glide of voices upward, sparkling.
    const double length = 1.2;
    Mono s;
    for (int v = 0; v < 3; ++v) {
        const double ratio = std::pow(2.0, v * 7.0 / 12.0);
        Mono voice = Tone(Wave::Triangle, length, Glide(220.0 * ratio, 880.0 * ratio, length), Swell(0.1, 0.4, length));
        Place(s, voice, 0.0, 0.25f);
    }
    LowPass(s, 3500.0);
    for (int i = 0; i < 14; ++i)
        Place(s, StrikeModes(MidiToHz(84 + r.Below(20)), GlassModes(0.3), 0.5), 0.1 + 0.07 * i, 0.12f);
    Room(s, 0.7, 0.35f, 0.7);
    Finish(s);
    return s;
}

Mono Electric(Random& r) {
    // Lightning bolts: a mains buzz whose strength jumps at random, with sparks on top.
    const double length = 0.9;
    Random flicker(r.Next());
    Mono s(SecondsToFrames(length), 0.0f);
    Oscillator buzz(Oscillator::Wave::Saw), buzz2(Oscillator::Wave::Square);
    float level = 0.0f;
    for (size_t n = 0; n < s.size(); ++n) {
        if (n % 441 == 0) level = float(0.2 + 0.8 * flicker.Uniform());
        const double t = double(n) / kSampleRate;
        const double env = Swell(0.01, 0.25, length)(t);
        s[n] = float((0.5 * buzz.Next(110.0) + 0.3 * buzz2.Next(220.5)) * level * env);
    }
    HighPass(s, 300.0);
    Place(s, Crackle(length, 90, 2500.0, 9000.0, r, 0.003), 0.0, 0.9f);
    Saturate(s, 2.0f);
    Finish(s);
    return s;
}

Mono FusionSort(Random& r) {
    // Pieces fuse into a special one: a rising whoomp and a bright chord.
    Mono s = Tone(Wave::Sine, 0.35, Glide(200.0, 1000.0, 0.3), Swell(0.02, 0.15, 0.35));
    Mono air = FilteredNoise(Shape::BandPass, 0.35, Glide(400.0, 3000.0, 0.3), 1.0, Swell(0.05, 0.1, 0.35), r);
    Place(s, air, 0.0, 0.5f);
    for (double pitch : {84.0, 88.0, 91.0, 96.0}) Place(s, Chime(pitch, 0.9), 0.28, 0.3f);
    Place(s, Shimmer(0.8, r), 0.28, 0.08f);
    Room(s, 0.6, 0.3f, 0.5);
    Finish(s);
    return s;
}

Mono Fall(Random& r) {
    // A piece lands: a short soft wooden "tok". Short, because many land at once.
    Mono s = StrikeModes(520.0, WoodModes(0.04), 0.1, 0.0008);
    Mono body = Tone(Wave::Sine, 0.08, Glide(180.0, 120.0, 0.05), Struck(0.001, 0.06));
    Place(s, body, 0.0, 0.6f);
    LowPass(s, 3500.0);
    Finish(s);
    return s;
}

Mono Locked(Random& r) {
    // A covered piece will not move: a dull metallic clunk.
    Mono s = StrikeModes(380.0, MetalModes(0.09), 0.25, 0.0005);
    LowPass(s, 2200.0);
    Mono knock = Tone(Wave::Sine, 0.12, Glide(150.0, 100.0, 0.1), Struck(0.001, 0.1));
    Place(s, knock, 0.0, 0.7f);
    Finish(s);
    return s;
}

Mono NoMoreMoves(Random& r) {
    // Nothing left to play: a falling run on the harp over a sinking whoosh, before the board is shuffled.
    Mono s = FilteredNoise(Shape::BandPass, 1.2, Glide(2500.0, 300.0, 1.2), 1.0, Swell(0.1, 0.6, 1.2), r);
    Gain(s, 0.4f);
    const int pitches[] = {84, 79, 76, 72, 67, 64, 60};
    for (int i = 0; i < 7; ++i) Place(s, RenderNote(Instrument::Harp, MidiToHz(pitches[i]), 0.5, r), i * 0.11, 0.5f);
    Room(s, 0.6, 0.3f, 0.6);
    Finish(s);
    return s;
}

Mono Thunder(Random& r) {
    // A thunderclap: a sharp crack, then a long rumble rolling away.
    const double length = 3.6;
    Mono s = FilteredNoise(Shape::HighPass, 0.3, Constant(1500.0), 0.7, Struck(0.006, 0.25), r);
    Gain(s, 0.4f);  // the crack is sharp, not loud: the rumble carries the weight
    Random roll(r.Next());
    Mono rumble(SecondsToFrames(length), 0.0f);
    Biquad low(Biquad::Shape::LowPass, 220.0, 0.8);
    OnePole wobble(6.0);
    for (size_t n = 0; n < rumble.size(); ++n) {
        const double t = double(n) / kSampleRate;
        const float swell = wobble.LowPass(roll.Noise() * 3.0f);
        rumble[n] = low.Process(r.Noise()) * float(Strike(t, 0.08, length) * (0.6 + std::fabs(swell)));
    }
    // The rumble is driven a little for weight, then kept low so it rolls rather than hisses.
    Gain(rumble, 2.5f);
    Saturate(rumble, 1.5f);
    LowPass(rumble, 450.0);
    Place(s, rumble, 0.03);
    Reverb room(0.85, 0.9);
    room.ProcessMono(s, 0.3f, 1.0);
    Finish(s);
    return s;
}

}  // namespace sounds::recipes
