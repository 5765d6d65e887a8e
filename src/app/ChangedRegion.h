// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The part of the window a frame changes: a few rectangles (window pixels, y down, right and bottom
// exclusive); touching ones are merged where their union adds few pixels, and may otherwise overlap.
// When more would be needed, the two whose union adds the least area become one, so the region only
// ever grows.

#include <irrlicht.h>

class ChangedRegion {
public:
    // Enough for a wave of pieces along a diagonal (a strip for every row of the board) and a few more.
    static constexpr int kMaxRects = 16;

    // Starts empty for a window of the given size; added rectangles are clipped to it.
    void Reset(int windowWidth, int windowHeight) { Reset(irr::core::recti(0, 0, windowWidth, windowHeight)); }
    // Starts empty for the part of the window that shows the picture; added rectangles are clipped to it.
    void Reset(const irr::core::recti& bounds);
    void Add(irr::core::recti rect);

    int Count() const { return count; }
    const irr::core::recti* Rects() const { return rects; }
    long long Area() const;
    // The region is so large that drawing the whole window costs about the same.
    bool CoversMuchOfWindow() const;
    // Joins the rectangles into their bounding one when that adds little area: every rectangle costs a
    // pass over the frame's batches, every pixel in them is drawn again.
    void JoinWhenSmall();

private:
    void MergeOverlapping();

    irr::core::recti rects[kMaxRects + 1];
    int count = 0;
    irr::core::recti bounds;
};
