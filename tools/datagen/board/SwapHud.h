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
    static constexpr int kGlassX = 4, kGlassY = 4, kGlassW = 95, kGlassH = 284;
    static constexpr int kUpX = 120, kUpY = 4, kUpW = 26, kUpH = 26;
    static constexpr int kDownX = 160, kDownY = 4, kDownW = 14, kDownH = 96;
};
Picture TimeGaugePicture();
