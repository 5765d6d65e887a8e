// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/GlyphLayout.h"

#include "scene/DrawLayer.h"
#include "scene/FontCharacters.h"

#include <cmath>
#include <string>

using namespace irr;

namespace {

// A character the fonts have no glyph for shows as the space, as the engine draws it.
wchar_t FontCellOf(wchar_t c) {
    const char32_t cell = FontCell(static_cast<char32_t>(c));
    return cell ? static_cast<wchar_t>(cell) : L' ';
}

}  // namespace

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
        const wchar_t cell = FontCellOf(*p);
        const int withOverhang = bitmapFont->getKerningWidth(&cell);
        const int overhang = withOverhang - kerning;
        const int underhang = bitmapFont->getKerningWidth(&cell, &cell) - withOverhang;

        const u32 spriteNo = bitmapFont->getSpriteNoFromChar(&cell);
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
    const wchar_t* p = text;
    while (*p && static_cast<char32_t>(*p) <= kFontLastCell && (*p < 0x7F || *p > 0x9F)) ++p;
    if (!*p) return static_cast<int>(font->getDimension(text).Width);
    // Punctuation drawn from the fonts' spare cells is measured in those cells. The buffer keeps its
    // room from one call to the next.
    static std::wstring cells;
    cells.assign(text);
    for (wchar_t& c : cells)
        if (c != L'\r' && c != L'\n') c = FontCellOf(c);
    return static_cast<int>(font->getDimension(cells.c_str()).Width);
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
        layer.DrawQuad(glyph.texture, dest, glyph.source, centre, angle,
            {.colour = colour, .useTextureAlpha = useTextureAlpha, .additive = additive, .batch = i > 0});
    }
}
