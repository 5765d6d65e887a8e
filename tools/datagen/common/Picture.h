// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A picture being drawn: a cairo image surface (premultiplied ARGB) with its drawing context, plus
// per-pixel access for the effects cairo does not do (lighting, blur, glow).

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa".
Rgba Hex(const char* text);
Rgba Mix(const Rgba& a, const Rgba& b, double t);

class Picture {
public:
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    int Width() const { return width; }
    int Height() const { return height; }
    cairo_t* Cr() const { return cr; }
    cairo_surface_t* Surface() const { return surface; }

    // Premultiplied pixels, 0xAARRGGBB; call Flush before reading and MarkDirty after writing.
    uint32_t* Pixels();
    void Flush();
    void MarkDirty();

    // Draws `other` with its top-left corner at (x, y).
    void Paste(const Picture& other, double x, double y, double alpha = 1.0);
    // PNG bytes; the same pixels always give the same bytes.
    std::vector<uint8_t> EncodePng();

private:
    int width, height;
    cairo_surface_t* surface;
    cairo_t* cr;
};

void SetSource(cairo_t* cr, const Rgba& colour);
