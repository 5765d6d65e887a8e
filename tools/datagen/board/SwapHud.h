// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The swap screens' own pictures: the five backgrounds (one place of the story each), the HUD panels
// with their plants and buttons, and the time gauge, whose liquid sits at a fixed place in its image.

#include "common/Picture.h"

class PictureSet;

// Background of swap screen `screen` (1 to 5), 1024 x 768.
Picture SwapBackground(int screen);
// Adds the HUD panels, plants, coin, buttons ("swapbtn01".."03") to the atlas.
void AddHudPictures(PictureSet& atlas);

// The time gauge's own 512 x 512 image: the liquid column at x 403..464, y 82..318 (the game cuts
// it there), the glass, its star ornament (up) and the glint over the liquid (down) at the rectangles
// below.
struct GaugeLayout {
    static constexpr int kLiquidX = 403, kLiquidY = 82, kLiquidW = 61, kLiquidH = 236;
    // The glass stands at x 460 on screen, 81 wide: its case stops just right of where the board's
    // last column but one ends (x 420.5), so it never covers a cell; the star sits on its right
    // shoulder, inside the screen.
    static constexpr int kGlassX = 4, kGlassY = 4, kGlassW = 81, kGlassH = 284;
    static constexpr int kUpX = 120, kUpY = 4, kUpW = 22, kUpH = 22;
    static constexpr int kDownX = 160, kDownY = 4, kDownW = 14, kDownH = 96;
};
Picture TimeGaugePicture();

// Where the HUD's leaf sprays rest once their panels have slid in (centre, turn in degrees counter-
// clockwise), and how far each panel slides from its start. The score panel's spray hangs from the
// panel's lower right corner down the screen's right edge, the menu panel's rises from its upper left
// corner up the left edge: each between the board and the screen's border, inside the screen, over
// neither a label nor a cell.
struct HudPlant {
    double x, y, turn, slideY;
};
constexpr HudPlant kMenuPlant{-460, -248, 90, 130};
constexpr HudPlant kScorePlant{460, 268, -90, -123};
