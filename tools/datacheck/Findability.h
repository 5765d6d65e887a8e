// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// How findable each object of a hidden-object picture is, measured on the pictures the way the game
// draws them: the background, then every element on layers 1 to 3 in order.
//
//  - shown: the share of the object's opaque pixels that nothing in front of it covers;
//  - size: the square root of its shown pixels (a 50 x 50 object standing free is about 40);
//  - contrast: how far the mean colour of its shown pixels lies from the mean colour around it;
//  - busy: how much the colours around it vary (clutter hides, a bare wall does not);
//  - findability: size / 40 x (contrast + 0.05) / (busy + 0.05): about 1 for an object that is hard to
//    see at first and plain once seen; a sticker on a bare wall scores 5 and more.

#include <string>
#include <vector>

class LkLevel;
namespace irr::video {
class IVideoDriver;
}

struct ObjectLook {
    std::string name;
    double shown = 0, size = 0, contrast = 0, busy = 0, findability = 0;
};

// Measures every element of the level on the given layers. False (with the reason) when a picture
// cannot be read.
bool MeasureObjects(LkLevel& level, irr::video::IVideoDriver* driver, int layerA, int layerB,
    std::vector<ObjectLook>& looks, std::string& problem);
