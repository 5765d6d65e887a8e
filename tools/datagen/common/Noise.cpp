// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/Noise.h"

#include <cmath>

// Hashes the seed and whole-number coordinates into a repeatable value per lattice point. Sample
// blends the four points around a position, and Fractal sums samples at rising frequency.
double Noise::Lattice(int64_t x, int64_t y) const {
    uint64_t h =
        seed ^ (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

double Noise::Sample(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    // Floor, not truncation, keeps cells even below zero: -0.3 lies in cell -1 at 0.7.
    const int64_t ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
    const double tx = x - fx, ty = y - fy;
    // This curve is level at 0 and 1, so no crease shows where cells meet.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
    const double c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
    const double top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

double Noise::Fractal(double x, double y, int octaves) const {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Sample(x, y) * amplitude;
        total += amplitude;
        x = x * 2.03 + 17.1;
        y = y * 2.03 - 9.7;
        amplitude *= 0.5;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that restores the range. It
    // needs at least one octave.
    return sum / total;
}
