// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/PhysicsShapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Points closer than this are one point (the library welds at half its linear slop).
constexpr float kWeldDistance = 2.0f * b2_linearSlop;
// Polygons with less area than this have none to speak of (the library needs more than its epsilon).
constexpr float kMinArea = 1e-4f;
// Bounding boxes are never thinner than this half size, so their mass stays finite.
constexpr float kMinHalfExtent = 0.05f;

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float Area(const b2Vec2* p, int n) {
    float twice = 0.0f;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % n];
        twice += a.x * b.y - a.y * b.x;
    }
    return 0.5f * twice;
}

// Counter-clockwise convex hull without collinear points (monotone chain); returns its size.
int ConvexHull(b2Vec2* points, int count, b2Vec2* hull) {
    std::sort(points, points + count,
        [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    int unique = 0;
    for (int i = 0; i < count; ++i) {
        bool near = false;
        for (int j = 0; j < unique && !near; ++j)
            near = b2DistanceSquared(points[i], points[j]) < kWeldDistance * kWeldDistance;
        if (!near) points[unique++] = points[i];
    }
    if (unique < 3) return 0;
    int k = 0;
    for (int i = 0; i < unique; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    for (int i = unique - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    return k - 1;  // the last point repeats the first
}

bool SameOutline(const b2Vec2* original, int count, const b2Vec2* hull, int hullCount) {
    if (count != hullCount) return false;
    for (int i = 0; i < count; ++i) {
        bool found = false;
        for (int j = 0; j < hullCount && !found; ++j) found = original[i].x == hull[j].x && original[i].y == hull[j].y;
        if (!found) return false;
    }
    return true;
}

void BoundingBox(const b2Vec2* points, int count, b2PolygonShape& shape) {
    b2Vec2 low = points[0], high = points[0];
    for (int i = 1; i < count; ++i) {
        low = b2Min(low, points[i]);
        high = b2Max(high, points[i]);
    }
    const float hx = std::max(0.5f * (high.x - low.x), kMinHalfExtent);
    const float hy = std::max(0.5f * (high.y - low.y), kMinHalfExtent);
    shape.SetAsBox(hx, hy, 0.5f * (low + high), 0.0f);
}

}  // namespace

PolygonFit MakeConvexPolygon(const b2Vec2* points, int count, b2PolygonShape& shape) {
    if (count <= 0) {
        shape.SetAsBox(1.0f, 1.0f);
        return PolygonFit::kExact;
    }
    constexpr int kMaxInput = 64;
    count = std::min(count, kMaxInput);
    b2Vec2 work[kMaxInput];
    b2Vec2 hull[kMaxInput + 1];
    std::copy(points, points + count, work);
    int n = ConvexHull(work, count, hull);

    // Too many corners: drop the one whose removal loses the least area until the library can take it.
    while (n > b2_maxPolygonVertices) {
        int weakest = 0;
        float smallest = INFINITY;
        for (int i = 0; i < n; ++i) {
            const float loss = std::fabs(Cross(hull[(i + n - 1) % n], hull[i], hull[(i + 1) % n]));
            if (loss < smallest) {
                smallest = loss;
                weakest = i;
            }
        }
        std::copy(hull + weakest + 1, hull + n, hull + weakest);
        --n;
    }
    if (n < 3 || Area(hull, n) < kMinArea) {
        BoundingBox(points, count, shape);
        return PolygonFit::kBoundingBox;
    }
    const bool exact = SameOutline(points, count, hull, n);
    shape.Set(hull, n);
    return exact ? PolygonFit::kExact : PolygonFit::kReduced;
}
