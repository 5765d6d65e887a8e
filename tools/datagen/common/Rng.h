// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Seeded randomness for the generator: every picture takes its own stream from its name, so the same
// sources always give the same bytes and adding one picture does not change another.

#include <cstdint>
#include <string>

class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}
    static Rng ForName(const std::string& name) { return Rng(HashName(name)); }

    static uint64_t HashName(const std::string& name) {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
        return h;
    }

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    int Int(int low, int highInclusive) {
        return low + static_cast<int>(Next() % static_cast<uint64_t>(highInclusive - low + 1));
    }
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state;
};
