// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "fonts/BitmapFont.h"

#include "common/Effects.h"
#include "scene/FontCharacters.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Renders a font into one picture of marked glyph cells. Each character is loaded from the first
// face that has it, turned into fill and outline coverage planes, and kept as a cell; the cells
// are then laid out in rows, coloured with shadow, outline and fill or as a glow, and framed by
// marker pixels. Cell padding ties the steps together: it places the glyph, leaves room for the
// effects and is taken back through the spacing. Layout needs all widths first, so drawing is a
// second pass.
constexpr uint32_t kUpperLeftMarker = 0xFFFF0000;   // opaque red
constexpr uint32_t kLowerRightMarker = 0xFFFFFF00;  // opaque yellow

// Coverage of a FreeType glyph (filled or stroked) placed with its origin at (originX, originY).
void AddCoverage(FT_Glyph glyph, Plane& plane, int originX, int originY) {
    // The conversion puts a new glyph in the local copy and leaves the caller's alone, so only the
    // new one is released here.
    FT_Glyph copy = glyph;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 0) != 0) return;
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int x = originX + bitmapGlyph->left + static_cast<int>(col);
            // FreeType measures top upwards from the baseline while rows run down: with originY 30
            // and top 12 the first row lands on 18.
            const int y = originY - bitmapGlyph->top + static_cast<int>(row);
            if (x < 0 || y < 0 || x >= plane.width || y >= plane.height) continue;
            const float v = bitmap.buffer[row * bitmap.pitch + col] / 255.f;
            // The greater coverage wins, so overlapping parts do not add up past 1.
            plane.At(x, y) = std::max(plane.At(x, y), v);
        }
    }
    FT_Done_Glyph(copy);
}

// Width includes the padding on both sides; both planes have the full cell size, so one pixel
// index serves both.
struct Cell {
    int width = 0;
    Plane fill{0, 0}, outline{0, 0};
};

// Packs alpha, red, green and blue from the high byte down, with colour scaled by alpha: white at
// alpha 0.5 gives 128 in all four bytes.
uint32_t Premultiply(double r, double g, double b, double a) {
    a = std::clamp(a, 0.0, 1.0);
    auto c = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
    return (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

}  // namespace

// With the default style this is ceil(1.5 + 1.5) + 1 + 1 = 5. Scene declarations compute their
// kerning from it too, so a change here moves cells and kerning together.
int FontCellPadding(const FontStyle& style) {
    const int blur = style.glowOnly ? style.glowRadius : style.shadowBlur;
    return static_cast<int>(std::ceil(style.outlineWidth + style.shadowOffset)) + blur + 1;
}

// When FreeType or the style's own face cannot be opened, the result comes back with ok still
// false. A fallback that fails to open is only reported and skipped.
BitmapFont MakeBitmapFont(const FontStyle& style, int atlasWidth, const std::vector<std::string>& fallbacks) {
    BitmapFont result;
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return result;
    FT_Face face;
    if (FT_New_Face(library, style.file.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "datagen: cannot open the font %s\n", style.file.c_str());
        FT_Done_FreeType(library);
        return result;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize));
    // Letters the face lacks (most display faces stop at Latin-1) come from the fallback faces, in order.
    std::vector<FT_Face> faces{face};
    for (const std::string& file : fallbacks) {
        FT_Face fallback;
        if (FT_New_Face(library, file.c_str(), 0, &fallback) != 0) {
            std::fprintf(stderr, "datagen: cannot open the font %s\n", file.c_str());
            continue;
        }
        FT_Set_Pixel_Sizes(fallback, 0, static_cast<FT_UInt>(style.pixelSize));
        faces.push_back(fallback);
    }
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    if (style.outlineWidth > 0)
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(style.outlineWidth * 64), FT_STROKER_LINECAP_ROUND,
            FT_STROKER_LINEJOIN_ROUND, 0);

    // Metrics are in 64ths of a pixel and the descender is negative below the baseline. Only the
    // style's face sets the height; taller fallback glyphs are clipped to the cell.
    const int ascender = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    const int descender = static_cast<int>(std::ceil(-face->size->metrics.descender / 64.0));
    const int blur = style.glowOnly ? style.glowRadius : style.shadowBlur;
    const int pad = FontCellPadding(style);
    const int cellHeight = ascender + descender + 2 * pad + std::max(0, style.raise);
    result.lineHeight = cellHeight;

    // Blank cells for DEL and the C1 controls without punctuation, the width of a space.
    FT_Load_Char(face, ' ', FT_LOAD_DEFAULT);
    const int spaceAdvance = std::max(3, static_cast<int>(std::lround(face->glyph->advance.x / 64.0)));

    std::vector<Cell> cells;
    for (int code = kFontFirstCell; code <= static_cast<int>(kFontLastCell); ++code) {
        Cell cell;
        const bool control = code >= 127 && code < 160;
        // A control's cell shows the punctuation kept there, if any.
        const char32_t shown = control                       ? CellCharacter(static_cast<char32_t>(code))
            : IsBlankLetterCell(static_cast<char32_t>(code)) ? 0
                                                             : static_cast<char32_t>(code);
        int advance = spaceAdvance;
        FT_Glyph glyph = nullptr;
        if (shown != 0) {
            FT_Face from = face;
            FT_UInt index = 0;
            // The first face with a glyph wins, so the order of the fallbacks matters.
            for (FT_Face candidate : faces) {
                index = FT_Get_Char_Index(candidate, static_cast<FT_ULong>(shown));
                from = candidate;
                if (index != 0) break;
            }
            // Glyph 0, the face's own missing-character shape, is drawn when no face has the
            // letter; the count lets the caller reject the font.
            if (index == 0) from = face;
            if (index == 0 && code != 32) ++result.missingGlyphs;
            if (FT_Load_Glyph(from, index, FT_LOAD_NO_BITMAP) == 0) {
                advance = static_cast<int>(std::lround(from->glyph->advance.x / 64.0));
                // Takes a separate copy, because the face's glyph slot is overwritten by the next
                // load.
                FT_Get_Glyph(from->glyph, &glyph);
            }
        }
        cell.width = std::max(advance, 1) + 2 * pad;
        // The first cell's top row also holds the two key pixels at x 1 and 2, so it needs at
        // least three columns.
        if (code == 32) cell.width = std::max(cell.width, 3);
        cell.fill = Plane(cell.width, cellHeight);
        cell.outline = Plane(cell.width, cellHeight);
        if (glyph) {
            AddCoverage(glyph, cell.fill, pad, pad + ascender);
            if (style.outlineWidth > 0) {
                FT_Glyph stroked = glyph;
                FT_Glyph_Copy(glyph, &stroked);
                // Strokes the outer border only. The last argument frees the glyph being replaced,
                // leaving one for the release below.
                if (FT_Glyph_StrokeBorder(&stroked, stroker, 0, 1) == 0)
                    AddCoverage(stroked, cell.outline, pad, pad + ascender);
                FT_Done_Glyph(stroked);
            }
            // The outline plane becomes the whole silhouette, so the shadow or glow made from it
            // has a shape even when the outline width is 0.
            for (size_t i = 0; i < cell.outline.values.size(); ++i)
                cell.outline.values[i] = std::max(cell.outline.values[i], cell.fill.values[i]);
            FT_Done_Glyph(glyph);
        }
        cells.push_back(std::move(cell));
    }

    // Rows of cells with one free pixel column and row after each cell for the closing marker.
    std::vector<std::pair<int, int>> places;
    int x = 0, y = 0;
    for (const Cell& cell : cells) {
        // The extra column counts: in a 1024 wide atlas a cell of 24 at x 1000 needs 1025 and
        // starts a new row.
        if (x + cell.width + 1 > atlasWidth) {
            x = 0;
            y += cellHeight + 1;
        }
        places.emplace_back(x, y);
        x += cell.width + 1;
    }
    const int height = y + cellHeight + 1;
    result.picture = Picture(atlasWidth, height);
    uint32_t* pixels = result.picture.Pixels();
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const auto [cx, cy] = places[i];
        Plane shadow = cell.outline;
        // Blurs a copy, since the sharp outline is still needed below.
        Blur(shadow, blur, 2);
        const int shift = static_cast<int>(std::lround(style.shadowOffset));
        for (int py = 0; py < cellHeight; ++py) {
            // The gradient spans ascender to descender and is flat in the padding: with pad 5 and
            // a text height of 20, row 15 gives 0.5.
            const double t = std::clamp((py - pad) / static_cast<double>(ascender + descender), 0.0, 1.0);
            const Rgba fill = Mix(style.fillTop, style.fillBottom, t);
            for (int px = 0; px < cell.width; ++px) {
                double r = 0, g = 0, b = 0, a = 0;
                if (style.glowOnly) {
                    // Blurring thins the coverage, so it is boosted: 0.5 becomes 0.8, and 0.625 or
                    // more is fully opaque.
                    a = std::min(1.0, shadow.At(px, py) * 1.6);
                    r = fill.r, g = fill.g, b = fill.b;
                } else {
                    if (style.shadowOffset > 0) {
                        // Reading up and left moves the shadow down and right. Reads before the
                        // cell's first column or row count as no shadow.
                        const double s = shadow.Clamped(px - shift, py - shift) * style.shadowAlpha *
                            ((px - shift >= 0 && py - shift >= 0) ? 1 : 0);
                        a = s;  // black shadow
                    }
                    const double o = cell.outline.At(px, py);
                    r = style.outline.r * o + r * (1 - o);
                    g = style.outline.g * o + g * (1 - o);
                    b = style.outline.b * o + b * (1 - o);
                    // Each layer covers what lies beneath: outline 0.5 over shadow 0.55 gives 0.5
                    // + 0.55 * 0.5 = 0.775.
                    a = o + a * (1 - o);
                    const double f = cell.fill.At(px, py);
                    r = fill.r * f + r * (1 - f);
                    g = fill.g * f + g * (1 - f);
                    b = fill.b * f + b * (1 - f);
                    a = f + a * (1 - f);
                }
                // Skipping nearly clear pixels also keeps the division by alpha below away from
                // zero.
                if (a <= 0.002) continue;
                // (r, g, b) are already weighted by coverage against black: un-weight for the colour.
                const double cr = style.glowOnly ? r : r / a, cg = style.glowOnly ? g : g / a,
                             cb = style.glowOnly ? b : b / a;
                uint32_t p = Premultiply(cr, cg, cb, a);
                if (p == kUpperLeftMarker || p == kLowerRightMarker) p -= 1;  // never a marker by chance
                pixels[static_cast<size_t>(cy + py) * atlasWidth + cx + px] = p;
            }
        }
    }
    // Markers last, over the glyph pixels at the cells' corners; pixel (1, 0) names the closing
    // colour and pixel (2, 0) the background.
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto [cx, cy] = places[i];
        pixels[static_cast<size_t>(cy) * atlasWidth + cx] = kUpperLeftMarker;
        // This lies in the free column and row, outside the cell: a cell 20 wide at x 0 closes at
        // 20 and its neighbour opens at 21.
        pixels[static_cast<size_t>(cy + cellHeight) * atlasWidth + cx + cells[i].width] = kLowerRightMarker;
    }
    pixels[1] = kLowerRightMarker;
    pixels[2] = 0;
    result.picture.MarkDirty();
    // Neighbouring cells bring two paddings between their letters; a pad of 5 gives -10. The
    // style's tracking is not included.
    result.spacing = -2 * pad;
    // Set even when glyphs are missing, so callers check missingGlyphs as well.
    result.ok = true;

    // The stroker and faces belong to the library and must be released before it.
    FT_Stroker_Done(stroker);
    for (FT_Face f : faces) FT_Done_Face(f);
    FT_Done_FreeType(library);
    return result;
}
