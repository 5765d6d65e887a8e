// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A pair of floats: positions and scales in design pixels, directions, physics settings.

#include <cmath>

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }

    float Length() const { return std::sqrt(x * x + y * y); }
    // Unit vector; a zero vector stays as it is.
    Vec2 Normalised() const {
        const float length = Length();
        return length > 0.0f ? Vec2{x / length, y / length} : *this;
    }
    // Turned counter-clockwise (y up) by the angle in radians.
    Vec2 Rotated(float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    static constexpr Vec2 Componentwise(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr float kPi = 3.14159265358979323846f;
// Physics works in metres: ten design pixels to the metre.
constexpr float kPixelsPerMetre = 10.0f;
