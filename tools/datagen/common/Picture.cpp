// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/Picture.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Parses hex colours and owns the cairo surface and context that the drawing code paints through.
// A character that is not a hex digit counts as 0, so parsing never fails. A Picture makes its
// surface first and a context on it second, hands both over when moved, and releases the context
// before the surface. Pixel access and PNG encoding flush first, so that drawing cairo still holds
// back reaches memory.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Cairo delivers the PNG in several chunks, so each call appends to the vector that EncodePng
// passes as the closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Rgba Hex(const char* text) {
    if (*text == '#') ++text;
    // Two digits make one channel: "80" gives (8 * 16 + 0) / 255, about 0.502.
    auto byte = [&](int i) { return (HexDigit(text[2 * i]) * 16 + HexDigit(text[2 * i + 1])) / 255.0; };
    Rgba c{byte(0), byte(1), byte(2), 1.0};
    // The order of the tests matters: a six-digit colour ends at text[6], so text[7] is not read
    // and alpha stays 1.
    if (text[6] && text[7]) c.a = byte(3);
    return c;
}

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void SetSource(cairo_t* cr, const Rgba& colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

Picture::Picture(int width, int height)
    : width(width),
      height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(cairo_create(surface)) {}

Picture::~Picture() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
}

Picture::Picture(Picture&& other) noexcept
    : width(other.width), height(other.height), surface(other.surface), cr(other.cr) {
    // The emptied source skips both destroy calls in its destructor, so each handle is released
    // once.
    other.surface = nullptr;
    other.cr = nullptr;
}

Picture& Picture::operator=(Picture&& other) noexcept {
    // Without this test a self-move would destroy the handles it is about to keep.
    if (this == &other) return *this;
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    width = other.width;
    height = other.height;
    surface = other.surface;
    cr = other.cr;
    other.surface = nullptr;
    other.cr = nullptr;
    return *this;
}

uint32_t* Picture::Pixels() {
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

void Picture::Flush() { cairo_surface_flush(surface); }
void Picture::MarkDirty() { cairo_surface_mark_dirty(surface); }

void Picture::Paste(const Picture& other, double x, double y, double alpha) {
    // The save and restore pair gives the caller back its own source once the other picture is
    // painted.
    cairo_save(cr);
    cairo_set_source_surface(cr, other.surface, x, y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

std::vector<uint8_t> Picture::EncodePng() {
    std::vector<uint8_t> bytes;
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, &AppendBytes, &bytes);
    return bytes;
}
