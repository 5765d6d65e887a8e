// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"
#include "PhysicalModels.h"

namespace sounds {

namespace {

// A held tone of several detuned saws (pads, strings, choir, brass) with an amplitude shape and a filter.
Mono Ensemble(double hz, double hold, const Adsr& shape, int voices, double detuneCents, double cutoff,
    double vibratoDepth, Random& random) {
    // The release is added after the held time, so the result is longer than hold, and notes can
    // overlap the next one.
    const double total = hold + shape.release;
    Mono out(SecondsToFrames(total), 0.0f);
    Adsr held = shape;
    for (int v = 0; v < voices; ++v) {
        // Voices spread evenly from -detuneCents to +detuneCents: three voices at 9 cents get -9,
        // 0 and 9. A single voice is handled apart to avoid dividing by zero.
        const double cents = voices == 1 ? 0.0 : detuneCents * (2.0 * v / (voices - 1) - 1.0);
        const double f = hz * std::pow(2.0, cents / 1200.0);
        Oscillator saw(Oscillator::Wave::Saw, random.Uniform());
        const double vibratoRate = 4.8 + 0.6 * random.Uniform();
        double bent = f;
        for (size_t n = 0; n < out.size(); ++n) {
            if (vibratoDepth > 0.0 && n % 32 == 0) {  // vibrato is slow: retune every 32 samples
                const double t = double(n) / kSampleRate;
                // The depth grows over the first half second, so the note starts steady. With no
                // vibrato, bent keeps the detuned frequency.
                bent = f * (1.0 + vibratoDepth * std::sin(2.0 * kPi * vibratoRate * t) * std::min(1.0, t * 2.0));
            }
            out[n] += saw.Next(bent) / float(voices);
        }
    }
    // The cutoff follows low notes down to stop them buzzing: with a limit of 1400 Hz, a 110 Hz
    // note is filtered at 880 Hz and a 220 Hz note at 1400 Hz.
    Biquad filter(Biquad::Shape::LowPass, std::min(cutoff, hz * 8.0), 0.7);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        // The envelope sees the held time plus the release, so the note ends at zero.
        out[n] = filter.Process(out[n]) * float(held.At(t, total));
    }
    return out;
}

Mono Flute(double hz, double hold, Random& random) {
    const Adsr shape{0.07, 0.1, 0.85, 0.18};
    const double total = hold + shape.release;
    Mono out(SecondsToFrames(total), 0.0f);
    Oscillator tone;
    Biquad breath(Biquad::Shape::BandPass, hz * 2.0, 2.0);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        // Vibrato is absent for the first 0.15 s and reaches its full 0.5 percent a third of a
        // second later.
        const double vibrato = 1.0 + 0.005 * SineOfPhase(std::fmod(5.2 * t, 1.0)) * SmoothStep((t - 0.15) * 3.0);
        const double phaseTone = tone.Next(hz * vibrato);
        // Second and third harmonics by folding the sine; a thin breath of noise rides on top.
        const double v = phaseTone + 0.18 * (2.0 * phaseTone * phaseTone - 1.0) + 0.06 * breath.Process(random.Noise());
        out[n] = float(v * shape.At(t, total));
    }
    return out;
}

Mono Bass(double hz, double hold, Random& random) {
    const double total = hold + 0.12;
    Mono out(SecondsToFrames(total), 0.0f);
    Oscillator body(Oscillator::Wave::Triangle), sub;
    Biquad filter(Biquad::Shape::LowPass, 900.0, 0.8);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        double env = Strike(t, 0.006, 2.5);
        // The struck envelope keeps decaying while the note is held; after hold this ramp takes it
        // to zero in 0.12 s, the same time that was added to the buffer length.
        if (t > hold) env *= std::max(0.0, 1.0 - (t - hold) / 0.12);
        out[n] = float(filter.Process(float(0.7 * body.Next(hz) + 0.5 * sub.Next(hz))) * env);
    }
    return out;
}

Mono Kick(Random& random) {
    Mono out(SecondsToFrames(0.4), 0.0f);
    double phase = 0.0;
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        const double hz = 45.0 + 80.0 * std::exp(-t / 0.03);
        // The phase is summed sample by sample because the pitch moves, from 125 Hz at the start
        // to about 74 Hz after 30 ms and on toward 45 Hz. Multiplying the current frequency by t
        // instead would bend the sweep.
        phase += hz / kSampleRate;
        out[n] =
            float(std::sin(2.0 * kPi * phase) * Strike(t, 0.002, 0.35) + 0.05 * random.Noise() * Strike(t, 0.0, 0.01));
    }
    return out;
}

// The filter is taken by value, so its state changes here stay out of the caller's object.
Mono Noise(double seconds, double attack, double decay60, Biquad filter, Random& random) {
    Mono out(SecondsToFrames(seconds), 0.0f);
    for (size_t n = 0; n < out.size(); ++n)
        out[n] = filter.Process(random.Noise()) * float(Strike(double(n) / kSampleRate, attack, decay60));
    return out;
}

}  // namespace

// The returned sound sets its own length and may outlast seconds. Plucked and struck instruments
// ring for times of their own, and of these only the harp takes seconds into account. Kick, rim,
// shaker and brush also ignore hz. Several instruments draw from random, so the order in which
// notes are rendered affects the result.
Mono RenderNote(Instrument instrument, double hz, double seconds, Random& random) {
    switch (instrument) {
    // The string rings 1.6 s past the written note, up to 3.5 s in all: a 1 s note lasts 2.6 s,
    // and anything from 1.9 s up gets the limit.
    case Instrument::Harp: return PluckString(hz, std::min(seconds + 1.6, 3.5), 0.45, 2.4, random);
    case Instrument::Pizzicato: return PluckString(hz, 0.6, 0.3, 0.45, random);
    case Instrument::Marimba:
        return StrikeModes(hz, {{1.0, 1.0, 0.7}, {3.99, 0.25, 0.2}, {10.65, 0.06, 0.06}}, 0.9, 0.002);
    case Instrument::Glocken:
        return StrikeModes(hz, {{1.0, 1.0, 1.6}, {2.71, 0.35, 0.6}, {5.15, 0.15, 0.3}, {8.43, 0.06, 0.15}}, 1.8, 0.001);
    case Instrument::Celesta:
        return StrikeModes(hz, {{1.0, 1.0, 1.3}, {2.0, 0.25, 0.6}, {3.0, 0.08, 0.3}, {4.05, 0.04, 0.2}}, 1.6, 0.002);
    case Instrument::Flute: return Flute(hz, seconds, random);
    case Instrument::Pad: return Ensemble(hz, seconds, {0.7, 0.5, 0.8, 1.2}, 3, 9.0, 1400.0, 0.0, random);
    case Instrument::Strings: return Ensemble(hz, seconds, {0.18, 0.3, 0.85, 0.45}, 4, 12.0, 3000.0, 0.004, random);
    case Instrument::Choir: {
        Mono out = Ensemble(hz, seconds, {0.5, 0.4, 0.85, 0.9}, 4, 14.0, 6000.0, 0.006, random);
        // Two vowel resonances ("ah") over the saws.
        Mono a = out, b = out;
        BandPass(a, 750.0, 3.0);
        BandPass(b, 1150.0, 3.0);
        // The resonances stay at fixed frequencies whatever the note, which keeps the vowel the
        // same across the range. A little of the unfiltered sound is mixed back in for brightness.
        for (size_t n = 0; n < out.size(); ++n) out[n] = 0.6f * a[n] + 0.45f * b[n] + 0.08f * out[n];
        return out;
    }
    case Instrument::Brass: {
        const double total = seconds + 0.2;
        Mono out(SecondsToFrames(total), 0.0f);
        Oscillator saw(Oscillator::Wave::Saw), saw2(Oscillator::Wave::Saw, 0.3);
        Biquad filter;
        const Adsr shape{0.04, 0.2, 0.8, 0.2};
        for (size_t n = 0; n < out.size(); ++n) {
            const double t = double(n) / kSampleRate;
            const double env = shape.At(t, total);
            // Brightness follows loudness, as on a real horn: the cutoff opens from 1.5 times the
            // pitch at silence to 6.5 times at the attack's peak, and settles at 5.5 times for the
            // 0.8 sustain. The first pass sets the filter before any sample goes through it.
            if (n % 32 == 0) filter.Set(Biquad::Shape::LowPass, hz * (1.5 + 5.0 * env), 1.0);
            out[n] = filter.Process(0.5f * (saw.Next(hz) + saw2.Next(hz * 1.003))) * float(env);
        }
        return out;
    }
    case Instrument::Bass: return Bass(hz, seconds, random);
    case Instrument::Kick: return Kick(random);
    case Instrument::Rim: return StrikeModes(1700.0, WoodModes(0.05), 0.1, 0.0005);
    case Instrument::Shaker: {
        // Seeds in a gourd: a band of noise from 6.5 kHz, closed above 9 kHz so the ticks do not hiss up to the top
        // of the hearing on every beat.
        Mono shake = Noise(0.09, 0.01, 0.06, Biquad(Biquad::Shape::HighPass, 6500.0, 0.7), random);
        LowPass(shake, 9000.0);
        // The second pass doubles the slope above 9 kHz, from about 12 to 24 dB per octave.
        LowPass(shake, 9000.0);
        return shake;
    }
    case Instrument::Brush: {
        Mono out = Noise(0.25, 0.003, 0.18, Biquad(Biquad::Shape::BandPass, 2500.0, 0.8), random);
        Mono body = StrikeModes(190.0, {{1.0, 0.6, 0.08}, {1.6, 0.3, 0.05}}, 0.25);
        MixInto(out, body, 0);
        return out;
    }
    case Instrument::Timpani: {
        Mono out = StrikeModes(hz, {{1.0, 1.0, 1.6}, {1.5, 0.5, 1.0}, {1.98, 0.3, 0.7}, {2.44, 0.15, 0.5}}, 2.0, 0.004);
        Mono thump = Noise(0.15, 0.001, 0.08, Biquad(Biquad::Shape::LowPass, 400.0, 0.7), random);
        // The noise thump starts with the drum tone at half gain and dies away much sooner, so it
        // colours only the stroke.
        MixInto(out, thump, 0, 0.5f);
        return out;
    }
    }
    // Reached only by a value that matches no case; the caller then gets an empty sound.
    return {};
}

}  // namespace sounds
