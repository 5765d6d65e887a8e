// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Putting a sprite or a text on screen. Positions and scales are in window pixels (y down); the
// rotation is still in world terms (radians, counter-clockwise with y up) and is drawn as its negative.

#include "scene/Vec2.h"

#include <cstdint>

class LkSprite;
class LkFontElement;

// Corner offsets of a deformed picture, (x, y) for each corner clockwise from the top-left one.
struct CornerOffsets {
    float value[8] = {};
};

// Destination rectangle of a sprite drawn at `centre` with `scale`: left, top, right, bottom.
struct ScreenRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};
ScreenRect SpriteDestination(const LkSprite& sprite, Vec2 centre, Vec2 scale);

// Nothing is drawn for a null sprite, a sprite without image or an image without texture.
void DrawSprite(const LkSprite* sprite, Vec2 centre, float rotation, Vec2 scale, uint32_t colour, bool flipX,
    bool flipY, bool additive, bool useTextureAlpha);
void DrawSpriteQuad(const LkSprite* sprite, Vec2 centre, float rotation, Vec2 scale, uint32_t colour, bool flipX,
    bool flipY, bool additive, bool useTextureAlpha, const CornerOffsets& offsets);
// alignment: 0 centred, 1 left, 2 right. Nothing without font or text.
void DrawText(const LkFontElement* font, Vec2 anchor, float rotation, Vec2 scale, uint32_t colour, const wchar_t* text,
    int alignment, bool additive, bool useTextureAlpha);
