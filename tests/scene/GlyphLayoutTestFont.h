// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A bitmap font made on the spot for text tests: characters 32..127 in one row, glyph height 12,
// width 2 + (code mod 10) (the space is 4 wide and blank, every other glyph solid opaque white).
// Written with the engine itself in its image-font format: a red marker at each glyph's top-left pixel,
// a yellow one just past its bottom-right corner, pixel (1, 0) naming the yellow and (2, 0) the
// transparent background.

#include <irrlicht.h>

namespace testfont {

constexpr int kFirst = 32;
constexpr int kLast = 127;
constexpr int kHeight = 12;

inline int GlyphWidth(wchar_t c) { return 2 + static_cast<int>(c) % 10; }

// Left edge of a glyph in the font picture (one blank column between glyphs).
inline int GlyphLeft(wchar_t c) {
    int x = 0;
    for (int code = kFirst; code < static_cast<int>(c); ++code) x += GlyphWidth(static_cast<wchar_t>(code)) + 1;
    return x;
}

inline bool WritePicture(irr::video::IVideoDriver* driver, const irr::io::path& file) {
    using irr::video::SColor;
    irr::video::IImage* image =
        driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(1024, kHeight + 1));
    if (!image) return false;
    image->fill(SColor(0, 0, 0, 0));
    const SColor upperLeft(255, 255, 0, 0), lowerRight(255, 255, 255, 0), white(255, 255, 255, 255);
    for (int code = kFirst; code <= kLast; ++code) {
        const int left = GlyphLeft(static_cast<wchar_t>(code));
        const int width = GlyphWidth(static_cast<wchar_t>(code));
        if (code != L' ')
            for (int y = 0; y < kHeight; ++y)
                for (int x = left; x < left + width; ++x) image->setPixel(x, y, white);
        image->setPixel(left, 0, upperLeft);
        image->setPixel(left + width, kHeight, lowerRight);
    }
    image->setPixel(1, 0, lowerRight);
    image->setPixel(2, 0, SColor(0, 0, 0, 0));
    const bool written = driver->writeImageToFile(image, file);
    image->drop();
    return written;
}

}  // namespace testfont
