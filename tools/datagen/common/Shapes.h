// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Paths every module draws with: rounded rectangles, stars, leaves, and a few gradients.

#include "common/Picture.h"

#include <cairo.h>

#include <array>
#include <initializer_list>

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// A leaf from its stem at (x, y), pointing along `angle` (radians), `length` long, `width` wide.
void LeafPath(cairo_t* cr, double x, double y, double angle, double length, double width);
// A closed polygon through `corners`, as a path of its own.
void PolygonPath(cairo_t* cr, std::initializer_list<std::array<double, 2>> corners);
void CirclePath(cairo_t* cr, double cx, double cy, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A vertical two-stop gradient from y0 to y1, set as the source.
void VerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
// A radial gradient from a highlight at (hx, hy) to the edge colour at `radius` around (cx, cy).
void BallGradient(
    cairo_t* cr, double cx, double cy, double radius, const Rgba& light, const Rgba& mid, const Rgba& dark);
// The "gold trim" look: a stroke of the current path with a bright-dark-bright metallic gradient.
void GoldStroke(cairo_t* cr, double y0, double y1, double width);
