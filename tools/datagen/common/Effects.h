// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Pixel effects shared by every module: blurred shadows and glows from a picture's alpha, and the
// height-field lighting that makes carved wood, bevels and grooves look raised or sunk.

#include "common/Picture.h"

#include <vector>

struct Plane {
    int width = 0, height = 0;
    std::vector<float> values;
    Plane(int w, int h) : width(w), height(h), values(static_cast<size_t>(w) * h, 0.f) {}
    float& At(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    float At(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
    float Clamped(int x, int y) const;
};

// The alpha channel (0..1) of a picture.
Plane AlphaOf(Picture& picture);
// Three box passes approximate a Gaussian of about `radius` pixels.
void Blur(Plane& plane, int radius, int passes = 3);
// Paints a blurred copy of `shape`'s alpha in `colour` onto `target`, moved by (dx, dy).
void PaintShadow(Picture& target, Picture& shape, double dx, double dy, int radius, const Rgba& colour);
// Lights the picture from the upper left as if `height` (in pixels of relief) were its surface:
// raised parts catch light on their upper-left slopes and fall into shade on the others.
void ApplyRelief(Picture& picture, const Plane& height, double strength, double shine);
