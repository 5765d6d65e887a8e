// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Bitmap fonts in the engine's picture format: one row-major strip of glyph cells for the characters
// the game's fonts hold (scene/FontCharacters.h: U+0020 to U+017F, punctuation in the C1 cells), each cell opened by a marker pixel at its upper-left corner and closed by another one
// pixel past its lower-right corner. Glyphs are drawn white-to-cream so that the game can tint them,
// with a dark outline and a soft shadow so that they read on any picture.

#include "common/Picture.h"

#include <string>
#include <vector>

struct FontStyle {
    std::string file;    // TrueType/OpenType file
    int pixelSize = 16;  // em size
    Rgba fillTop = Hex("#ffffff");
    Rgba fillBottom = Hex("#ffffff");
    Rgba outline = Hex("#3a1f0e");
    double outlineWidth = 1.5;  // pixels, 0 for none
    double shadowOffset = 1.5;  // pixels down and right, 0 for none
    double shadowAlpha = 0.55;
    int shadowBlur = 1;
    bool glowOnly = false;  // a soft halo of the glyphs instead of the glyphs themselves
    int glowRadius = 4;
    int raise = 0;     // empty rows below each cell: the glyphs sit raise / 2 above the text's centre line
    int tracking = 1;  // extra pixels between letters
};

struct BitmapFont {
    Picture picture{1, 1};
    int spacing = 0;  // the element's extra kerning: takes back the cells' padding
    int lineHeight = 0;
    int missingGlyphs = 0;  // characters of the cells the face has no glyph for
    bool ok = false;
};

// Free pixels around each glyph for its outline, shadow or glow; the same for every glyph.
int FontCellPadding(const FontStyle& style);
// `fallbacks`: faces for the characters the style's face lacks, tried in order.
BitmapFont MakeBitmapFont(const FontStyle& style, int atlasWidth, const std::vector<std::string>& fallbacks = {});
