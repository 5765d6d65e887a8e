// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Large display lettering drawn with cairo from a FreeType face: titles and logos, filled with a
// gradient, outlined and given a soft shadow.

#include "common/Picture.h"

#include <string>

struct TitleStyle {
    std::string face;
    double size = 100;
    Rgba top = Hex("#fff6c8"), bottom = Hex("#e89a28");
    Rgba outline = Hex("#3a1d0c");
    double outlineWidth = 6;
};

// The advance width of text in a font file at size, in pixels; 0 when the file cannot be read.
double TitleTextWidth(const std::string& text, const std::string& faceFile, double size);
// Draws `text` centred at (cx, baseline) on the picture.
void DrawTitle(Picture& picture, const std::string& text, double cx, double baseline, const TitleStyle& style);
