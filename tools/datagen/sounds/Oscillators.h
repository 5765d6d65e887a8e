// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Band-limited oscillators (polynomial corrections at the saw and square edges) with a running phase.
#include <cmath>
#include <vector>

#include "AudioBuffers.h"

namespace sounds {

// sin(2 pi phase) for phase in [0, 1), from a table with linear interpolation (errors below -100 dB): the
// music has thousands of sine voices and the library's sine would dominate its rendering time.
inline float SineOfPhase(double phase) {
    constexpr int kSize = 4096;
    static const std::vector<float> table = [] {
        std::vector<float> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[size_t(i)] = float(std::sin(2.0 * kPi * i / kSize));
        return t;
    }();
    const double x = phase * kSize;
    const int i = int(x);
    const float f = float(x - i);
    return table[size_t(i)] + f * (table[size_t(i) + 1] - table[size_t(i)]);
}

class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square };

    explicit Oscillator(Wave wave = Wave::Sine, double phase = 0.0) : wave_(wave), phase_(phase) {}

    // One sample at frequency hz; the frequency may change every sample (glides, vibrato).
    float Next(double hz) {
        const double dt = hz / kSampleRate;
        double v;
        switch (wave_) {
        case Wave::Sine: v = SineOfPhase(phase_); break;
        case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
        case Wave::Saw: v = 2.0 * phase_ - 1.0 - Blep(phase_, dt); break;
        default: {
            v = phase_ < 0.5 ? 1.0 : -1.0;
            v += Blep(phase_, dt);
            double shifted = phase_ + 0.5;
            if (shifted >= 1.0) shifted -= 1.0;
            v -= Blep(shifted, dt);
        }
        }
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return float(v);
    }

private:
    static double Blep(double t, double dt) {
        if (dt <= 0.0) return 0.0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    Wave wave_;
    double phase_;
};

}  // namespace sounds
