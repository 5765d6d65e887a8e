// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Filters of the synthesis: two-pole sections after the audio cookbook formulas, and a one-pole smoother.
#include <cmath>

#include "AudioBuffers.h"

namespace sounds {

// Filters a signal one sample at a time, carrying two state values from one call to the next. Set
// turns a shape, frequency and Q into coefficients, and Process applies them, so each continuous
// signal needs its own instance. Until Set is called, the default coefficients pass the input
// through unchanged. Q must be positive, because it divides.
class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass, Peak };

    Biquad() = default;
    Biquad(Shape shape, double hz, double q, double gainDb = 0.0) { Set(shape, hz, q, gainDb); }

    // Retuning keeps the state, so a filter can sweep while it runs.
    void Set(Shape shape, double hz, double q, double gainDb = 0.0) {
        // Clamping keeps a swept frequency above zero and below half the sample rate, where the
        // formulas stop working.
        hz = std::fmin(std::fmax(hz, 10.0), kSampleRate * 0.45);
        const double w = 2.0 * kPi * hz / kSampleRate, cw = std::cos(w), sw = std::sin(w);
        const double alpha = sw / (2.0 * q);
        double b0, b1, b2, a0, a1, a2;
        switch (shape) {
        case Shape::LowPass:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = b0;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        case Shape::HighPass:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = b0;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        case Shape::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        default: {
            // This is the square root of the linear gain, because the centre gain is the ratio of
            // alpha * a to alpha / a. For 12 dB, a is about 2 and the peak about 4.
            const double a = std::pow(10.0, gainDb / 40.0);
            b0 = 1 + alpha * a;
            b1 = -2 * cw;
            b2 = 1 - alpha * a;
            a0 = 1 + alpha / a;
            a1 = -2 * cw;
            a2 = 1 - alpha / a;
        }
        }
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = a1 / a0;
        a2_ = a2 / a0;
    }
    float Process(float x) {
        const double y = b0_ * x + z1_;
        // The order matters: z1_ needs the old z2_, which the next line overwrites.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return float(y);
    }
    void Run(Mono& signal) {
        for (float& s : signal) s = Process(s);
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

class OnePole {
public:
    explicit OnePole(double hz = 1000.0) { Set(hz); }
    void Set(double hz) { a_ = std::exp(-2.0 * kPi * hz / kSampleRate); }
    float LowPass(float x) {
        y_ = float((1.0 - a_) * x + a_ * y_);
        return y_;
    }
    // This advances the same state as LowPass, so call only one of the two per sample.
    float HighPass(float x) { return x - LowPass(x); }

private:
    double a_ = 0;
    float y_ = 0;
};

// Each whole-buffer helper starts with a fresh filter, so a sound split into pieces would not
// filter as one.
inline void LowPass(Mono& s, double hz, double q = 0.707) {
    Biquad f(Biquad::Shape::LowPass, hz, q);
    f.Run(s);
}
inline void HighPass(Mono& s, double hz, double q = 0.707) {
    Biquad f(Biquad::Shape::HighPass, hz, q);
    f.Run(s);
}
inline void BandPass(Mono& s, double hz, double q) {
    Biquad f(Biquad::Shape::BandPass, hz, q);
    f.Run(s);
}

}  // namespace sounds
