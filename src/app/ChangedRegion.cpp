// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/ChangedRegion.h"

#include <algorithm>

using irr::core::recti;

namespace {

long long AreaOf(const recti& r) {
    return static_cast<long long>(r.getWidth()) * static_cast<long long>(r.getHeight());
}

recti Union(recti a, const recti& b) {
    a.addInternalPoint(b.UpperLeftCorner);
    a.addInternalPoint(b.LowerRightCorner);
    return a;
}

bool Touch(const recti& a, const recti& b) {
    return a.UpperLeftCorner.X <= b.LowerRightCorner.X && b.UpperLeftCorner.X <= a.LowerRightCorner.X &&
        a.UpperLeftCorner.Y <= b.LowerRightCorner.Y && b.UpperLeftCorner.Y <= a.LowerRightCorner.Y;
}

long long OverlapOf(const recti& a, const recti& b) {
    const int w =
        std::min(a.LowerRightCorner.X, b.LowerRightCorner.X) - std::max(a.UpperLeftCorner.X, b.UpperLeftCorner.X);
    const int h =
        std::min(a.LowerRightCorner.Y, b.LowerRightCorner.Y) - std::max(a.UpperLeftCorner.Y, b.UpperLeftCorner.Y);
    return w > 0 && h > 0 ? static_cast<long long>(w) * h : 0;
}

// The pixels the union of two rectangles adds to the ones they cover.
long long GrowthOf(const recti& a, const recti& b) {
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b) + OverlapOf(a, b);
}

// Two touching rectangles become one when their union adds few pixels: at most what another pass
// over the frame's batches costs, or a small share of the smaller one. Cells side by side in a row or a
// column join; the rows of a diagonal band of cells stay apart (their bounding rectangle would be
// mostly cells that did not change). Overlapping rectangles kept apart are each drawn whole, which
// gives the same pixels.
constexpr long long kGrowthOfAPass = 1024;
constexpr long long kTouchingGrowthPercent = 20;

bool WorthJoining(const recti& a, const recti& b) {
    const long long growth = GrowthOf(a, b);
    return growth <= kGrowthOfAPass || growth * 100 <= std::min(AreaOf(a), AreaOf(b)) * kTouchingGrowthPercent;
}

// Beyond this share of the window a partial redraw saves too little for its clipping passes.
constexpr long long kMostOfWindowPercent = 40;
// Rectangles are joined when their bounding rectangle is at most this much larger than they are:
// drawing pixels that did not change costs more than another pass over the batches.
constexpr long long kJoinedGrowthPercent = 125;

}  // namespace

void ChangedRegion::Reset(const recti& area) {
    bounds = area;
    count = 0;
}

long long ChangedRegion::Area() const {
    long long area = 0;
    for (int i = 0; i < count; ++i) area += AreaOf(rects[i]);
    return area;
}

bool ChangedRegion::CoversMuchOfWindow() const { return Area() * 100 > AreaOf(bounds) * kMostOfWindowPercent; }

void ChangedRegion::Add(recti rect) {
    rect.clipAgainst(bounds);
    if (rect.getWidth() <= 0 || rect.getHeight() <= 0) return;
    rects[count++] = rect;
    MergeOverlapping();
    if (count <= kMaxRects) return;
    // One too many: join the pair whose union adds the least area.
    int bestA = 0, bestB = 1;
    long long bestGrowth = -1;
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            const long long growth = GrowthOf(rects[a], rects[b]);
            if (bestGrowth < 0 || growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    }
    rects[bestA] = Union(rects[bestA], rects[bestB]);
    rects[bestB] = rects[--count];
    MergeOverlapping();
}

void ChangedRegion::JoinWhenSmall() {
    if (count < 2) return;
    recti joined = rects[0];
    for (int i = 1; i < count; ++i) joined = Union(joined, rects[i]);
    if (AreaOf(joined) * 100 > Area() * kJoinedGrowthPercent) return;
    rects[0] = joined;
    count = 1;
}

void ChangedRegion::MergeOverlapping() {
    bool merged = true;
    while (merged) {
        merged = false;
        for (int a = 0; a < count && !merged; ++a) {
            for (int b = a + 1; b < count; ++b) {
                if (!Touch(rects[a], rects[b]) || !WorthJoining(rects[a], rects[b])) continue;
                rects[a] = Union(rects[a], rects[b]);
                rects[b] = rects[--count];
                merged = true;
                break;
            }
        }
    }
}
