// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/ElementDrawing.h"

#include "app/ImageManager.h"
#include "scene/DrawLayer.h"
#include "scene/GlyphLayout.h"
#include "scene/LkFontElement.h"
#include "scene/LkSprite.h"

namespace {

// Turns sprites and font elements into draws on DrawLayer, keeping no state of its own. Both
// sprite paths first look up the picture, which also decides whether anything is drawn, then
// compute the unrotated destination and hand it over with source rectangle, pivot and style. They
// differ in the shape they pass: a plain rectangle or four separately moved corners. Text goes on
// to the glyph layout, which does its own placing.
const ImageEntry* SpriteImage(const LkSprite* sprite) {
    if (!sprite || !sprite->GetImage() || !gImageManager) return nullptr;
    const ImageEntry* entry = gImageManager->SelectImage(sprite->GetImageName());
    // An entry may exist while its texture does not; folding both cases into null leaves callers a
    // single test before they use the texture.
    return entry && entry->texture ? entry : nullptr;
}

irr::core::recti SourceRect(const LkSprite& sprite) {
    const SpriteRect& r = sprite.GetRect();
    return irr::core::recti(r.left, r.top, r.right, r.bottom);
}

// How a sprite's quad is drawn: its picture's own opacity with the element's colour and switches.
DrawLayer::QuadStyle SpriteStyle(
    const ImageEntry& image, uint32_t colour, bool flipX, bool flipY, bool additive, bool useTextureAlpha) {
    return {.colour = colour,
        .useTextureAlpha = useTextureAlpha,
        .additive = additive,
        .flipX = flipX,
        .flipY = flipY,
        .opaqueTexture = image.opaque};
}

}  // namespace

// The size comes from the sprite's source rectangle, not from the whole picture. A 64 by 32
// rectangle at scale 0.5 around (100, 100) gives left 84, top 92, right 116, bottom 108.
ScreenRect SpriteDestination(const LkSprite& sprite, Vec2 centre, Vec2 scale) {
    const float w = static_cast<float>(sprite.GetRect().Width()) * scale.x;
    const float h = static_cast<float>(sprite.GetRect().Height()) * scale.y;
    ScreenRect rect;
    rect.left = centre.x - 0.5f * w;
    rect.top = centre.y - 0.5f * h;
    rect.right = rect.left + w;
    rect.bottom = rect.top + h;
    return rect;
}

void DrawSprite(const LkSprite* sprite, Vec2 centre, float rotation, Vec2 scale, uint32_t colour, bool flipX,
    bool flipY, bool additive, bool useTextureAlpha) {
    const ImageEntry* image = SpriteImage(sprite);
    if (!image) return;
    const ScreenRect d = SpriteDestination(*sprite, centre, scale);
    const irr::core::vector2df middle((d.left + d.right) * 0.5f, (d.top + d.bottom) * 0.5f);
    DrawLayer::Get().DrawQuad(image->texture, irr::core::rectf(d.left, d.top, d.right, d.bottom), SourceRect(*sprite),
        middle, -rotation, SpriteStyle(*image, colour, flipX, flipY, additive, useTextureAlpha));
}

void DrawSpriteQuad(const LkSprite* sprite, Vec2 centre, float rotation, Vec2 scale, uint32_t colour, bool flipX,
    bool flipY, bool additive, bool useTextureAlpha, const CornerOffsets& offsets) {
    const ImageEntry* image = SpriteImage(sprite);
    if (!image) return;
    const ScreenRect d = SpriteDestination(*sprite, centre, scale);
    // Clockwise from the top-left corner, the order CornerOffsets uses, so index i means the same
    // corner in both.
    const float xs[4] = {d.left, d.right, d.right, d.left};
    const float ys[4] = {d.top, d.top, d.bottom, d.bottom};
    DrawLayer::Corners corners;
    for (int i = 0; i < 4; ++i) {
        corners.point[i].X = xs[i] + offsets.value[2 * i] * scale.x;
        // Offsets are unscaled with y up, hence the minus: (4, 6) at scale 2 moves a corner 8
        // pixels right and 12 up.
        corners.point[i].Y = ys[i] - offsets.value[2 * i + 1] * scale.y;
    }
    // The pivot ignores the offsets, so deforming the picture does not move its centre of
    // rotation.
    const irr::core::vector2df middle((d.left + d.right) * 0.5f, (d.top + d.bottom) * 0.5f);
    DrawLayer::Get().DrawQuad(image->texture, corners, SourceRect(*sprite), middle, -rotation,
        SpriteStyle(*image, colour, flipX, flipY, additive, useTextureAlpha));
}

void DrawText(const LkFontElement* font, Vec2 anchor, float rotation, Vec2 scale, uint32_t colour, const wchar_t* text,
    int alignment, bool additive, bool useTextureAlpha) {
    if (!font || !font->GetFont() || !text) return;
    // The rotation keeps its sign here because DrawTextGlyphs negates it itself; negating it twice
    // would turn text against the sprites.
    DrawTextGlyphs(font->GetFont(), irr::core::vector2df(anchor.x, anchor.y), rotation,
        irr::core::vector2df(scale.x, scale.y), colour, text, alignment, additive, useTextureAlpha);
}
