// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Seeded random numbers: every sound draws from its own generator, seeded from its name, so a build is repeatable.
#include <cstdint>
#include <string_view>

namespace sounds {

inline uint64_t HashName(std::string_view name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : name) h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    explicit Random(std::string_view name) : state_(HashName(name)) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    float Noise() { return float(Uniform() * 2.0 - 1.0); }  // white noise in [-1, 1)
    int Below(int n) { return int(Uniform() * n); }

private:
    uint64_t state_;
};

}  // namespace sounds
