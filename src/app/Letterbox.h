// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Where the game's 1024 x 768 picture sits in a window of any size: scaled to the largest 4:3
// rectangle that fits and centred, with black bars on the sides that are left over. Drawing, clipping
// and the mouse all go through this one mapping: the scenes centre their design space on the window's
// middle and scale it by `scale`, and a window point maps back by the same numbers.

#include <irrlicht.h>

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;

struct Letterbox {
    int windowWidth = kDesignWidth, windowHeight = kDesignHeight;
    float scale = 1.0f;  // window pixels per design pixel
    // The picture's rectangle in window pixels (right and bottom exclusive), centred on the window's middle.
    irr::core::recti picture{0, 0, kDesignWidth, kDesignHeight};

    bool FillsWindow() const { return picture == irr::core::recti(0, 0, windowWidth, windowHeight); }
    // Window pixels to design pixels (origin at the picture's top-left corner, y down) and back.
    irr::core::vector2df WindowToDesign(irr::core::vector2df window) const;
    irr::core::vector2df DesignToWindow(irr::core::vector2df design) const;
};

Letterbox FitPicture(int windowWidth, int windowHeight);
