// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The typeface of the message boxes, rendered by FreeType into coverage masks. Internal to the
// platform layer; the boxes fall back to the X server's "fixed" font when no typeface file is found.

#include <cstdint>
#include <string>

namespace platform {

class MessageFont {
public:
    MessageFont() = default;
    ~MessageFont();
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;

    // Loads the first of the usual places of the DejaVu Sans file; false when none loads.
    bool LoadDefault(int pixelSize);
    bool Load(const char* path, int pixelSize);
    bool Loaded() const { return face != nullptr; }

    int Ascent() const { return ascent; }
    int LineHeight() const { return lineHeight; }
    int Measure(const std::u32string& text) const;
    // Adds the glyphs' coverage (0..255) into a width x height mask, pen at x on the baseline.
    void Draw(const std::u32string& text, uint8_t* mask, int width, int height, int x, int baseline) const;

private:
    void* library = nullptr;  // FT_Library
    void* face = nullptr;     // FT_Face
    int ascent = 0;
    int lineHeight = 0;
};

}  // namespace platform
