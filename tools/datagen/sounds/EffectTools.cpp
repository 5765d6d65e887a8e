// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "EffectTools.h"

#include <algorithm>
#include <cmath>

namespace sounds {

// Builds mono effects from small parts: curves give frequency and amplitude at a time in seconds,
// the generators sample them once per frame or at short intervals, and the helpers then shape the
// buffer in place. Place layers finished pieces by converting seconds to a frame offset. Finish
// belongs last, since it measures the peak, trims the tail by it and fades both ends, and later
// mixing could undo that.
Mono Tone(Oscillator::Wave wave, double seconds, const Curve& hz, const Curve& amplitude) {
    Mono out(SecondsToFrames(seconds), 0.0f);
    Oscillator oscillator(wave);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        out[n] = float(oscillator.Next(hz(t)) * amplitude(t));
    }
    return out;
}

Mono FilteredNoise(
    Biquad::Shape shape, double seconds, const Curve& hz, double q, const Curve& amplitude, Random& random) {
    Mono out(SecondsToFrames(seconds), 0.0f);
    Biquad filter(shape, hz(0.0), q);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        // Retuning every 16 samples saves most of the trigonometry in Set while still following
        // the sweep. The filter state survives each retune, so the noise runs on without a
        // restart.
        if (n % 16 == 0) filter.Set(shape, hz(t), q);
        out[n] = float(filter.Process(random.Noise()) * amplitude(t));
    }
    return out;
}

Curve Glide(double from, double to, double seconds) {
    return [=](double t) {
        const double x = std::clamp(t / seconds, 0.0, 1.0);
        // Equal times give equal ratios, which the ear hears as an even glide: 400 to 100 passes
        // 200 halfway. Both values must be nonzero with the same sign, and seconds must be
        // positive.
        return from * std::pow(to / from, x);
    };
}

Curve Constant(double value) {
    return [=](double) { return value; };
}

Curve Struck(double attack, double decay60) {
    return [=](double t) { return Strike(t, attack, decay60); };
}

Curve Swell(double attack, double release, double seconds) {
    return [=](double t) {
        if (t < 0.0 || t > seconds) return 0.0;
        // The two fades are multiplied, so the curve reaches 1 only if attack and release together
        // fit within seconds.
        return SmoothStep(t / attack) * SmoothStep((seconds - t) / release);
    };
}

Mono Crackle(double seconds, int count, double lowHz, double highHz, Random& random, double grainDecay) {
    Mono out(SecondsToFrames(seconds + 0.05), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double at = random.Uniform() * random.Uniform() * seconds;  // denser at the start
        const double hz = lowHz * std::pow(highHz / lowHz, random.Uniform());
        Biquad filter(Biquad::Shape::BandPass, hz, 1.5);
        const float gain = float(0.3 + 0.7 * random.Uniform());
        const size_t start = SecondsToFrames(at);
        const size_t length = SecondsToFrames(grainDecay * 2.0);
        for (size_t n = 0; n < length && start + n < out.size(); ++n)
            out[start + n] +=
                gain * filter.Process(random.Noise()) * float(Strike(double(n) / kSampleRate, 0.0002, grainDecay));
    }
    return out;
}

void Gain(Mono& sound, float gain) {
    for (float& s : sound) s *= gain;
}

void Saturate(Mono& sound, float drive) {
    for (float& s : sound) s = std::tanh(s * drive) / drive;
}

void FadeOut(Mono& sound, double seconds) {
    const size_t n = std::min(sound.size(), SecondsToFrames(seconds));
    // Counting back from the end multiplies the last sample by 0. An empty sound or zero length
    // skips the loop, and so the division by n.
    for (size_t i = 0; i < n; ++i) sound[sound.size() - 1 - i] *= float(SmoothStep(double(i) / double(n)));
}

void Finish(Mono& sound) {
    float peak = 0.0f;
    for (float s : sound) peak = std::max(peak, std::fabs(s));
    const float floor = peak * 0.0005f;  // 66 dB under the peak
    size_t end = sound.size();
    while (end > 0 && std::fabs(sound[end - 1]) <= floor) --end;
    // Up to 10 ms is kept after the last audible sample, so the fade below falls mainly on the
    // quiet tail. A silent sound has a floor of 0 and shrinks to 10 ms at most.
    sound.resize(std::min(sound.size(), end + SecondsToFrames(0.01)));
    FadeOut(sound, 0.01);
    // Start from silence too: a sound that begins mid-wave would click.
    const size_t rise = std::min<size_t>(sound.size(), SecondsToFrames(0.002));
    for (size_t i = 0; i < rise; ++i) sound[i] *= float(i) / float(rise);
}

void Place(Mono& target, const Mono& source, double seconds, float gain) {
    MixInto(target, source, SecondsToFrames(seconds), gain);
}

}  // namespace sounds
