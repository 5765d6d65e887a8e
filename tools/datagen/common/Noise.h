// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Smooth value noise and its fractal sum, the base of wood grain, parchment and terrain textures.

#include <cstdint>

class Noise {
public:
    explicit Noise(uint64_t seed) : seed(seed) {}
    // About -1..1, smooth, period-free.
    double Sample(double x, double y) const;
    // Sum of octaves, each twice the frequency and half the amplitude of the one before; about -1..1.
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int64_t x, int64_t y) const;
    uint64_t seed;
};
