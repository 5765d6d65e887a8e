// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Turning scene shapes into shapes the physics library accepts. It takes convex polygons of 3 to 8
// well-separated points and stops the program on anything else, while scene files may give up to 20
// points in any arrangement.

#include <box2d/box2d.h>

enum class PolygonFit {
    kExact,        // the points already formed a valid convex polygon
    kReduced,      // their convex hull, simplified to at most 8 points
    kBoundingBox,  // no area left (collinear or coincident points): their bounding box
};

// Sets `shape` to a valid convex polygon from `count` points in metres (count 0 gives a 1 x 1 m box).
PolygonFit MakeConvexPolygon(const b2Vec2* points, int count, b2PolygonShape& shape);
