// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Drawing helpers the board's pictures share: the dark brown ink outline, soft drop shadows, glows,
// sparkles, rivets, and pixel fills through a mask.

#include "common/Effects.h"
#include "common/Picture.h"

#include <cairo.h>

#include <cstdint>
#include <functional>

extern const Rgba kBoardInk;

// Strokes the current path in the ink colour.
void Ink(cairo_t* cr, double width);
// `shape` over its own blurred shadow, moved by (dx, dy).
Picture WithShadow(Picture& shape, double dx = 1.2, double dy = 2.2, int blur = 2, double alpha = 0.55);
// A radial glow from `inner` at the centre to a transparent `outer` at radius r.
void Glow(cairo_t* cr, double x, double y, double r, const Rgba& inner, const Rgba& outer);
// A four-pointed sparkle with a soft halo, radius r.
void Sparkle(cairo_t* cr, double x, double y, double r, double alpha);
// A small gold rivet with its shadow.
void Rivet(cairo_t* cr, double x, double y, double r);
// A premultiplied pixel of colour `c` at coverage `alpha`.
uint32_t PackPixel(const Rgba& c, double alpha);

// A mask (0..1) drawn with cairo: `draw` builds a path, which is filled white.
Plane MaskFrom(int w, int h, const std::function<void(cairo_t*)>& draw);
// Fills `mask`'s covered pixels with `colour(x, y)`.
Picture Painted(const Plane& mask, const std::function<Rgba(int, int)>& colour);
