// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/GlyphLayout.h"

#include "scene/DrawLayer.h"

#include <cmath>

using namespace irr;

bool GlyphLayout::Build(gui::IGUIFont* font, const wchar_t* text, core::vector2df anchor, int alignment) {
    count = 0;
    startX = anchor.X;
    if (!font || !text || font->getType() != gui::EGFT_BITMAP) return false;
    gui::IGUIFontBitmap* bitmapFont = static_cast<gui::IGUIFontBitmap*>(font);
    gui::IGUISpriteBank* bank = bitmapFont->getSpriteBank();
    if (!bank) return false;
    const core::array<core::recti>& rects = bank->getPositions();
    const core::array<gui::SGUISprite>& sprites = bank->getSprites();

    const int width = GetTextWidth(font, text);
    if (alignment == 0) startX = anchor.X - static_cast<float>(width / 2);
    else if (alignment == 2) startX = anchor.X - static_cast<float>(width);

    // The font hands out its spacing only through its kerning query: global kerning with no letter,
    // plus the letter's overhang with one, plus the previous letter's underhang with two.
    const int kerning = bitmapFont->getKerningWidth();
    float x = startX;
    for (const wchar_t* p = text; *p && count < kMaxGlyphs; ++p) {
        if (*p == L'\r' || *p == L'\n') continue;
        const int withOverhang = bitmapFont->getKerningWidth(p);
        const int overhang = withOverhang - kerning;
        const int underhang = bitmapFont->getKerningWidth(p, p) - withOverhang;

        const u32 spriteNo = bitmapFont->getSpriteNoFromChar(p);
        GlyphPlacement& glyph = glyphs[count];
        glyph.source = core::recti();
        glyph.texture = nullptr;
        if (spriteNo < sprites.size() && sprites[spriteNo].Frames.size() > 0) {
            const gui::SGUISpriteFrame& frame = sprites[spriteNo].Frames[0];
            if (frame.rectNumber < rects.size()) glyph.source = rects[frame.rectNumber];
            glyph.texture = bank->getTexture(frame.textureNumber);
        }
        const float half = static_cast<float>(glyph.source.getWidth()) * 0.5f;
        x += static_cast<float>(underhang) + half;
        glyph.position.set(x, anchor.Y);
        x += half + static_cast<float>(overhang + kerning);
        ++count;
    }
    return true;
}

int GetTextWidth(gui::IGUIFont* font, const wchar_t* text) {
    if (!font || !text) return 0;
    return static_cast<int>(font->getDimension(text).Width);
}

void DrawTextGlyphs(gui::IGUIFont* font, core::vector2df anchor, float rotation, core::vector2df scale, u32 colour,
                    const wchar_t* text, int alignment, bool additive, bool useTextureAlpha) {
    static GlyphLayout layout;  // one text at a time; kept to spare the frame an allocation
    if (!layout.Build(font, text, anchor, alignment)) return;
    const float angle = -rotation;
    const float c = std::cos(angle), s = std::sin(angle);
    DrawLayer& layer = DrawLayer::Get();
    for (int i = 0; i < layout.Count(); ++i) {
        const GlyphPlacement& glyph = layout.Glyph(i);
        const float dx = (glyph.position.X - anchor.X) * scale.X;
        const core::vector2df centre(anchor.X + c * dx, anchor.Y + s * dx);
        const float halfW = static_cast<float>(glyph.source.getWidth()) * scale.X * 0.5f;
        const float halfH = static_cast<float>(glyph.source.getHeight()) * scale.Y * 0.5f;
        const core::rectf dest(centre.X - halfW, centre.Y - halfH, centre.X + halfW, centre.Y + halfH);
        layer.DrawQuad(glyph.texture, dest, glyph.source, centre, angle, colour, useTextureAlpha, additive, false,
                       false, i > 0);
    }
}
