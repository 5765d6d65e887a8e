// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One-line text layout on the engine's bitmap fonts, and drawing the laid-out glyphs through DrawLayer.
//
// The layout follows the font's own advance rule: each glyph adds its underhang and half its width to
// reach its centre, then half its width, its overhang and the font's kerning width to reach the next.
// Carriage returns and line feeds are skipped: text elements always show a single line.
// Alignment: 0 centred (starts at anchor x - width / 2, halved as an integer), 1 left (starts at the
// anchor), 2 right (ends at the anchor); any other value lays out like 1. The width is the font's own
// measure of the text.

#include <irrlicht.h>

struct GlyphPlacement {
    irr::core::vector2df position;            // glyph centre: laid-out x, anchor y
    irr::core::recti source;                  // glyph rectangle in its texture
    irr::video::ITexture* texture = nullptr;  // the font texture holding the glyph
};

class GlyphLayout {
public:
    static constexpr int kMaxGlyphs = 256;  // longer texts are cut (text elements hold at most 149)

    // Lays `text` out at `anchor`. False (and no glyphs) when the font is null or not a bitmap font or
    // the text is null.
    bool Build(irr::gui::IGUIFont* font, const wchar_t* text, irr::core::vector2df anchor, int alignment);

    int Count() const { return count; }
    const GlyphPlacement& Glyph(int index) const { return glyphs[index]; }
    // Left edge of the first glyph's advance (where the line starts).
    float StartX() const { return startX; }

private:
    GlyphPlacement glyphs[kMaxGlyphs];
    int count = 0;
    float startX = 0.0f;
};

// The text's width in pixels as the font measures it; 0 without font or text.
int GetTextWidth(irr::gui::IGUIFont* font, const wchar_t* text);

// Draws `text` laid out at `anchor` (window pixels, y down), turned by the world rotation `rotation`
// (radians, counter-clockwise with y up; drawn with the screen angle -rotation about the anchor) and
// scaled by `scale`, each glyph tinted by `colour` (ARGB). Nothing is drawn without a bitmap font or text.
void DrawTextGlyphs(irr::gui::IGUIFont* font, irr::core::vector2df anchor, float rotation, irr::core::vector2df scale,
    irr::u32 colour, const wchar_t* text, int alignment, bool additive, bool useTextureAlpha);
