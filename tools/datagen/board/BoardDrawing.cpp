// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/BoardDrawing.h"

#include "common/Shapes.h"

#include <algorithm>
#include <cmath>

// Shared helpers for the board's pictures. Some draw on a cairo context the caller owns and use up
// its current path; WithShadow works on whole pictures. MaskFrom and Painted form a pair: one
// turns a path into coverage, the other colours that coverage pixel by pixel through PackPixel.
const Rgba kBoardInk = Hex("#3a1d0c");

void Ink(cairo_t* cr, double width) {
    SetSource(cr, kBoardInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Picture WithShadow(Picture& shape, double dx, double dy, int blur, double alpha) {
    Picture out(shape.Width(), shape.Height());
    PaintShadow(out, shape, dx, dy, blur, Rgba{0.05, 0.02, 0, alpha});
    out.Paste(shape, 0, 0);
    return out;
}

void Glow(cairo_t* cr, double x, double y, double r, const Rgba& inner, const Rgba& outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
    // The alpha of `outer` is ignored: the rim is always fully transparent, so the circle's edge
    // cannot show.
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, 0);
    cairo_set_source(cr, g);
    CirclePath(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    if (r <= 0.2 || alpha <= 0) return;
    Glow(cr, x, y, r, Rgba{1, 1, 1, 0.8 * alpha}, Rgba{1, 1, 0.9, 0});
    StarPath(cr, x, y, r, r * 0.16, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void Rivet(cairo_t* cr, double x, double y, double r) {
    CirclePath(cr, x + 0.6, y + 0.8, r);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0, 0.45);
    cairo_fill(cr);
    CirclePath(cr, x, y, r);
    BallGradient(cr, x, y, r, Hex("#fffbe0"), Hex("#c89830"), Hex("#6a4008"));
    cairo_fill(cr);
}

uint32_t PackPixel(const Rgba& c, double alpha) {
    alpha = std::clamp(alpha * c.a, 0.0, 1.0);
    auto ch = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * alpha * 255)); };
    return (static_cast<uint32_t>(std::lround(alpha * 255)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

Plane MaskFrom(int w, int h, const std::function<void(cairo_t*)>& draw) {
    Picture p(w, h);
    draw(p.Cr());
    cairo_set_source_rgb(p.Cr(), 1, 1, 1);
    cairo_fill(p.Cr());
    // Only the alpha is kept, so antialiased edges become fractions between 0 and 1.
    return AlphaOf(p);
}

Picture Painted(const Plane& mask, const std::function<Rgba(int, int)>& colour) {
    Picture p(mask.width, mask.height);
    uint32_t* px = p.Pixels();
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const double a = mask.At(x, y);
            // `colour` is not called where the mask is empty, so it need not handle those pixels.
            px[y * mask.width + x] = a > 0 ? PackPixel(colour(x, y), a) : 0;
        }
    // Cairo must be told of pixels written behind its back before it uses the surface again.
    p.MarkDirty();
    return p;
}
