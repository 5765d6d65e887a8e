// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The still part of a frame composed once: the leading quads that stay the same from frame to frame
// (a screen's background, the board's frame and floors) kept in a texture of the window's size, which
// then stands for all of them as one opaque quad drawn at 1:1 with nearest sampling. The software
// rasteriser pays for every layer of every pixel it draws; one opaque copy costs less than the
// picture, the frame and the floors blended over each other, in whole and in partial frames alike.
//
// The texture is filled by copying the window's back buffer right after those quads are drawn there
// in the ordinary way: the pixels are the window's own (drawn into a render target instead, edges on
// half pixels round the other way, the target's rows running upwards). OpenGL only. The drawing layer
// decides which quads the texture holds and keeps it up to date; this class holds the texture and
// what it was made from.

#include <irrlicht.h>

#include <cstdint>
#include <vector>

class StillLayer {
public:
    StillLayer() = default;
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // True when the texture exists for this driver, display and window size; otherwise makes it anew
    // (holding nothing yet) and answers whether that worked.
    bool Ready(irr::video::IVideoDriver* driver);
    // Deletes the texture (its display is still alive) and forgets what it holds.
    void Release();
    // Forgets what the texture holds; it is kept for the next composition.
    void Forget() {
        quads = 0;
        keys.clear();
        bounds.clear();
    }

    // Copies the back buffer's pixels inside `rect` (window pixels, y down) into the texture.
    void CopyFromWindow(const irr::core::recti& rect);
    // Draws the texture over `area` of the window (window pixels, y down) at 1:1, opaque, each colour
    // channel scaled by keep / 255.
    void Draw(irr::u32 keep, const irr::core::recti& area);

    // The composed quads: how many, and what decided each one's pixels (its key) and where it drew.
    int quads = 0;
    std::vector<uint64_t> keys;
    std::vector<irr::core::recti> bounds;

private:
    unsigned texture = 0;  // the OpenGL texture name; 0: none
    irr::video::IVideoDriver* driver = nullptr;
    uint64_t display = 0;
    irr::core::dimension2du size;
};
