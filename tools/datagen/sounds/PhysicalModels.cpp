// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "PhysicalModels.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"

namespace sounds {

Mono PluckString(double hz, double seconds, double brightness, double decay60, Random& random) {
    Mono out(SecondsToFrames(seconds), 0.0f);
    const double period = double(kSampleRate) / hz;
    const size_t length = size_t(period);
    if (length < 2) return out;
    const double fraction = period - double(length);  // tuned by a first-order allpass
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    std::vector<float> line(length);
    // The pluck: noise softened by a low-pass so the attack is a fingertip, not a pick. Two poles: with one, every
    // note of the harp's arpeggios struck a line up to 20 kHz into the spectrogram.
    OnePole soften(400.0 + 9000.0 * brightness), soften2(400.0 + 9000.0 * brightness);
    for (float& s : line) s = soften2.LowPass(soften.LowPass(random.Noise()));
    double mean = 0;
    for (float s : line) mean += s;
    mean /= double(length);
    for (float& s : line) s -= float(mean);
    // Loop gain per period so that the note falls by 60 dB in decay60 seconds.
    const double loss = std::pow(10.0, -3.0 * period / (decay60 * kSampleRate));
    const double damp = 0.5 + 0.45 * brightness;  // weight of the current sample in the loop's averaging filter
    size_t index = 0;
    float previous = 0.0f, apState = 0.0f, apInput = 0.0f;
    for (size_t n = 0; n < out.size(); ++n) {
        const float current = line[index];
        const float averaged = float(loss * (damp * current + (1.0 - damp) * previous));
        previous = current;
        const float tuned = float(allpass * (averaged - apState) + apInput);
        apInput = averaged;
        apState = tuned;
        line[index] = tuned;
        out[n] = current;
        if (++index == length) index = 0;
    }
    return out;
}

Mono StrikeModes(double hz, const std::vector<Mode>& modes, double seconds, double attack) {
    Mono out(SecondsToFrames(seconds), 0.0f);
    const size_t attackFrames = std::max<size_t>(1, SecondsToFrames(attack));
    for (const Mode& mode : modes) {
        const double f = hz * mode.ratio;
        if (f >= kSampleRate * 0.45) continue;
        // A decaying sine by rotation: two multiplies per sample.
        const double w = 2.0 * kPi * f / kSampleRate;
        const double r = std::exp(-6.907755 / (mode.decay60 * kSampleRate));
        const double c = std::cos(w) * r, s = std::sin(w) * r;
        double x = 0.0, y = mode.gain;
        for (size_t n = 0; n < out.size(); ++n) {
            const double nx = c * x - s * y, ny = s * x + c * y;
            x = nx;
            y = ny;
            out[n] += float(x);
            if (std::fabs(y) + std::fabs(x) < 1e-6 * mode.gain && n > attackFrames) break;
        }
    }
    for (size_t n = 0; n < attackFrames && n < out.size(); ++n) out[n] *= float(n) / float(attackFrames);
    return out;
}

std::vector<Mode> BellModes(double d) {
    // Partials of a small tuned bell: hum, prime, tierce, quint, nominal and above.
    return {{0.5, 0.35, d * 1.4}, {1.0, 1.0, d}, {1.19, 0.45, d * 0.8}, {1.5, 0.3, d * 0.7}, {2.0, 0.5, d * 0.6},
        {2.52, 0.2, d * 0.4}, {3.01, 0.15, d * 0.3}, {4.1, 0.08, d * 0.2}};
}

std::vector<Mode> GlassModes(double d) {
    return {{1.0, 1.0, d}, {2.32, 0.5, d * 0.6}, {4.25, 0.3, d * 0.4}, {6.63, 0.15, d * 0.25}, {9.38, 0.08, d * 0.15}};
}

std::vector<Mode> WoodModes(double d) {
    // A wooden bar: strongly inharmonic and quickly damped.
    return {{1.0, 1.0, d}, {2.76, 0.45, d * 0.5}, {5.4, 0.2, d * 0.3}, {8.93, 0.08, d * 0.2}};
}

std::vector<Mode> MetalModes(double d) {
    return {{1.0, 0.8, d}, {1.41, 0.6, d * 0.9}, {2.13, 0.5, d * 0.7}, {2.93, 0.4, d * 0.6}, {3.67, 0.3, d * 0.5},
        {4.71, 0.25, d * 0.4}, {5.81, 0.15, d * 0.3}};
}

}  // namespace sounds
