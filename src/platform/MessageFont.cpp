// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/MessageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

namespace {

// Debian's place first: the package depends on fonts-dejavu-core, which puts the face there.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

// The header holds the face as void* and so needs no FreeType include; this casts it back.
FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

// The face goes before its library: FT_Done_FreeType also releases the faces that belong to it, so
// the other order would free the face twice.
MessageFont::~MessageFont() {
    if (face) FT_Done_Face(Face(face));
    if (library) FT_Done_FreeType(static_cast<FT_Library>(library));
}

bool MessageFont::LoadDefault(int pixelSize) {
    for (const char* path : kFontFiles)
        if (Load(path, pixelSize)) return true;
    return false;
}

// The old face is released first, so a failed load leaves none: Loaded() turns false, Measure
// gives 0 and Draw does nothing. The library stays for the next attempt, as when LoadDefault goes
// through its paths.
bool MessageFont::Load(const char* path, int pixelSize) {
    if (face) {
        FT_Done_Face(Face(face));
        face = nullptr;
    }
    if (!library) {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) return false;
        library = created;
    }
    FT_Face loaded = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library), path, 0, &loaded) != 0) return false;
    // A width of 0 takes the height for both. The face is not stored yet, so a failure here has to
    // release it.
    if (FT_Set_Pixel_Sizes(loaded, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_Face(loaded);
        return false;
    }
    face = loaded;
    // Metrics are in 1/64 pixel, and adding 63 rounds up: 950 gives 1013 >> 6 = 15. The descender
    // is negative below the baseline, hence its change of sign.
    ascent = static_cast<int>((loaded->size->metrics.ascender + 63) >> 6);
    int descent = static_cast<int>((-loaded->size->metrics.descender + 63) >> 6);
    lineHeight = ascent + descent;
    int spacing = static_cast<int>((loaded->size->metrics.height + 63) >> 6);
    if (spacing > lineHeight) lineHeight = spacing;
    return true;
}

// Advances are summed in 1/64 pixel and rounded up once: three of 480 give 1503 >> 6 = 23, not 3 *
// 8 = 24.
int MessageFont::Measure(const std::u32string& text) const {
    if (!face) return 0;
    long width = 0;
    for (char32_t c : text)
        if (FT_Load_Char(Face(face), c, FT_LOAD_DEFAULT) == 0) width += Face(face)->glyph->advance.x;
    return static_cast<int>((width + 63) >> 6);
}

void MessageFont::Draw(const std::u32string& text, uint8_t* mask, int width, int height, int x, int baseline) const {
    if (!face) return;
    long pen = static_cast<long>(x) << 6;
    for (char32_t c : text) {
        // A character that fails to load leaves the pen where it is, just as it adds nothing in
        // Measure.
        if (FT_Load_Char(Face(face), c, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot glyph = Face(face)->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        int left = static_cast<int>(pen >> 6) + glyph->bitmap_left;
        int top = baseline - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            int y = top + static_cast<int>(row);
            if (y < 0 || y >= height) continue;
            const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                int px = left + static_cast<int>(column);
                if (px < 0 || px >= width) continue;
                // Monochrome rows hold eight pixels a byte, highest bit first: column 10 is bit 5
                // of byte 1.
                unsigned value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                    ? ((source[column >> 3] >> (7 - (column & 7))) & 1) * 255u
                    : source[column];
                uint8_t& target = mask[y * width + px];
                // Overlapping glyphs saturate instead of wrapping round: 200 + 100 is stored as
                // 255.
                unsigned sum = target + value;
                target = static_cast<uint8_t>(sum > 255 ? 255 : sum);
            }
        }
        pen += glyph->advance.x;
    }
}

}  // namespace platform
