// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The characters the game's bitmap fonts hold. The engine maps a font's glyph cells to the characters
// from U+0020 on, one after the other, so the fonts hold U+0020 to U+017F (Latin-1 and Latin
// Extended-A: the letters of every language the game speaks). The cells of the C1 controls
// (U+0080 to U+009F), which are never text, hold the typographic punctuation, where Windows-1252
// keeps it; the text layout draws those characters from their cells. Shared with the data generator.

inline constexpr char32_t kFontFirstCell = 0x20;
inline constexpr char32_t kFontLastCell = 0x17F;

struct PunctuationCell {
    char32_t character;
    char32_t cell;
};
inline constexpr PunctuationCell kPunctuationCells[] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x201E, 0x84}, {0x2026, 0x85},
    {0x2039, 0x8B}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96},
    {0x2014, 0x97}, {0x203A, 0x9B}, {0x2011, 0x2D}, {0x202F, 0xA0}, {0x2009, 0x20}};

// Two cells stay blank: U+0149 and U+017F (the apostrophe-n and the long s), letters no language of
// the game writes and few faces draw.
constexpr bool IsBlankLetterCell(char32_t cell) { return cell == 0x149 || cell == 0x17F; }

// The character drawn in a C1 cell; 0 for a cell left blank (and for every other cell).
constexpr char32_t CellCharacter(char32_t cell) {
    if (cell < 0x7F || cell > 0x9F) return 0;
    for (const PunctuationCell& p : kPunctuationCells)
        if (p.cell == cell) return p.character;
    return 0;
}

// The cell that shows `c`; 0 when the fonts have no glyph for it.
constexpr char32_t FontCell(char32_t c) {
    if ((c >= 0x7F && c <= 0x9F) || IsBlankLetterCell(c)) return 0;  // controls, not text
    if (c >= kFontFirstCell && c <= kFontLastCell) return c;
    for (const PunctuationCell& p : kPunctuationCells)
        if (p.character == c) return p.cell;
    return 0;
}

constexpr bool IsFontCharacter(char32_t c) { return FontCell(c) != 0; }

// A letter a player name may hold beyond the ASCII letters and digits: the accented Latin letters.
constexpr bool IsAccentedLetter(char32_t c) {
    return c >= 0xC0 && c <= kFontLastCell && c != 0xD7 && c != 0xF7 && IsFontCharacter(c);
}
