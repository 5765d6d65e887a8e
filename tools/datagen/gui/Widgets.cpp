// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "gui/Widgets.h"

#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/Shapes.h"
#include "common/Wood.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a mask into a height field: its alpha is blurred so that the hard edge becomes a slope,
// then scaled. A larger radius makes a wider bevel, and the sign of scale picks its direction:
// ButtonPicture passes 7.0 for a raised plate and -5.0 for a pressed one, which turns the slope
// inside out.
Plane DomeHeight(Picture& mask, int radius, double scale) {
    Plane h = AlphaOf(mask);
    Blur(h, radius);
    for (float& v : h.values) v = static_cast<float>(v * scale);
    return h;
}

}  // namespace

// Builds the plate in layers whose order matters: opaque wood pixels, the cut to the rounded
// shape, relief, gloss, outlines, and last the paste over a glow or shadow made from the same
// mask. A 100 x 40 button gives a 108 x 48 picture, so whoever places it has to allow for
// kButtonBorder on each side. h must not be zero, as the gradient divides by it.
Picture ButtonPicture(int w, int h, ButtonState state, const ButtonLook& look, uint64_t seed) {
    const int b = kButtonBorder;
    const int W = w + 2 * b, H = h + 2 * b;
    // Just under half the height, so that the ends are nearly half circles: h = 40 gives 18.
    const double r = h * 0.45;
    // The mask is 1.5 lower than h, so a raised plate ends 1.5 pixels above b + h while a pressed
    // one, moved down by this amount, ends exactly there.
    const double sink = state == ButtonState::Pressed ? 1.5 : 0;
    Picture plate(W, H);
    cairo_t* cr = plate.Cr();
    // Lacquered wood: grain under a glossy colour gradient.
    Noise noise(seed);
    WoodTone tone{look.top, look.bottom, 0.12, 2.0};
    uint32_t* px = plate.Pixels();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Measured from the plate's top edge, not the picture's. Border rows fall outside 0 to
            // 1 and are clamped: with h = 40, row 0 gives -0.1, which becomes 0.
            const double t = static_cast<double>(y - b) / h;
            Rgba c = Mix(look.top, look.bottom, std::clamp(t, 0.0, 1.0));
            const Rgba grain = WoodColour(noise, x, y * 1.0, tone);
            // The grain goes in before the state tints, so hover and pressed shift gradient and
            // grain together.
            c = Mix(c, grain, 0.35);
            if (state == ButtonState::Hover) c = Mix(c, Hex("#ffe0a0"), 0.22);
            if (state == ButtonState::Pressed) c = Mix(c, Hex("#3a1a08"), 0.22);
            // Clamping comes before the shift into place, since a channel above 255 would spill
            // into its neighbour in the packed pixel.
            auto ch = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            // Alpha is full here, so the colours need no premultiplying; the rounded shape is cut
            // out afterwards.
            px[static_cast<size_t>(y) * W + x] = 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    // The pixels were written behind cairo's back, so the surface is marked as changed before
    // cairo draws on it again.
    plate.MarkDirty();
    // One mask serves three steps: it becomes the height field, cuts out the plate and casts the
    // glow or shadow. A change to its shape therefore moves all three together.
    Picture mask(W, H);
    RoundedRectPath(mask.Cr(), b, b + sink, w, h - 1.5, r);
    cairo_set_source_rgb(mask.Cr(), 1, 1, 1);
    cairo_fill(mask.Cr());
    // The bevel is a sixth of the height but at least 2 pixels: h = 40 gives 6, h = 9 gives 2
    // instead of 1.
    Plane height = DomeHeight(mask, std::max(2, h / 6), state == ButtonState::Pressed ? -5.0 : 7.0);
    // Keep only the plate's shape.
    cairo_save(cr);
    // DEST_IN multiplies what is already drawn by the mask's alpha, which keeps the edge smooth.
    // The save and restore around it bring the normal operator back; otherwise each later fill or
    // stroke would cut the plate again.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cr, mask.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    ApplyRelief(plate, height, 1.2, state == ButtonState::Pressed ? 0.15 : 0.5);
    // Gloss on the upper half.
    if (state != ButtonState::Pressed) {
        // Inset by half the corner radius at both ends, so the shine stays clear of the round
        // corners.
        RoundedRectPath(cr, b + r * 0.5, b + 2, w - r, h * 0.42, h * 0.21);
        VerticalGradient(cr, b + 2, b + h * 0.45, Rgba{1, 1, 1, 0.38}, Rgba{1, 1, 1, 0.02});
        cairo_fill(cr);
    }
    RoundedRectPath(cr, b + 1.2, b + sink + 1.2, w - 2.4, h - 3.9, r - 1);
    if (look.gold) GoldStroke(cr, b, b + h, 2.4);
    // Without gold the inner outline is still the current path here. It is dropped so that the
    // dark stroke below traces only the outer edge.
    cairo_new_path(cr);
    RoundedRectPath(cr, b + 0.4, b + sink + 0.4, w - 0.8, h - 2.3, r);
    cairo_set_source_rgba(cr, 0.15, 0.07, 0.02, 0.85);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // The glow or shadow has to lie under the plate, so it goes into a fresh picture first. A
    // pressed button gets neither and looks pushed flat against the panel.
    Picture result(W, H);
    if (state == ButtonState::Hover) {
        PaintShadow(result, mask, 0, 0, 3, Rgba{1.0, 0.82, 0.4, 0.9});
    } else if (state == ButtonState::Normal) {
        PaintShadow(result, mask, 1, 2, 2, Rgba{0.05, 0.02, 0.0, 0.55});
    }
    result.Paste(plate, 0, 0);
    return result;
}

// The fixed insets take 10 pixels from the inner box, so size must be above that: 24 leaves an
// inner square of 14. The inner gradient is darkest at the top, as if the upper rim threw a shadow
// into a hollow.
Picture CheckBoxPicture(int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double m = 2;
    RoundedRectPath(cr, m, m, size - 2 * m, size - 2 * m, size * 0.2);
    VerticalGradient(cr, m, size - m, Hex("#5a3218"), Hex("#8a5a30"));
    cairo_fill_preserve(cr);
    GoldStroke(cr, m, size - m, 2.0);
    cairo_new_path(cr);
    // Inner shadow of the sunken box.
    RoundedRectPath(cr, m + 3, m + 3, size - 2 * m - 6, size - 2 * m - 6, size * 0.14);
    VerticalGradient(cr, m + 3, size - m - 3, Rgba{0.1, 0.05, 0.02, 0.6}, Rgba{0.3, 0.18, 0.08, 0.1});
    cairo_fill(cr);
    return p;
}

// The same tick is stroked twice, wide and dark and then narrower in green, which leaves a dark
// rim of 0.04 of the size on each side: 2 pixels at size 50. Points and line widths are fractions
// of size, so the mark scales as a whole.
Picture CheckMarkPicture(int size) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    const double s = size;
    cairo_move_to(cr, s * 0.16, s * 0.52);
    cairo_curve_to(cr, s * 0.28, s * 0.6, s * 0.36, s * 0.7, s * 0.42, s * 0.82);
    cairo_curve_to(cr, s * 0.55, s * 0.52, s * 0.7, s * 0.3, s * 0.9, s * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.18, 0.09, 0.02);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, 0, s, Hex("#c8f070"), Hex("#3c9a20"));
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
    // The mark sits alone on a transparent picture so that its shadow takes the mark's outline;
    // the mark is then pasted over that shadow.
    Picture result(size, size);
    PaintShadow(result, shape, 1, 2, 1, Rgba{0, 0, 0, 0.5});
    result.Paste(shape, 0, 0);
    return result;
}

Picture SliderBarPicture(int w, int h) {
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    // A radius of half the bar's own height makes the ends full half circles.
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, (h - 2) / 2.0);
    VerticalGradient(cr, 1, h - 1, Hex("#2e170a"), Hex("#6a4020"));
    cairo_fill_preserve(cr);
    GoldStroke(cr, 1, h - 1, 1.6);
    cairo_new_path(cr);
    RoundedRectPath(cr, 5, h / 2.0 - 1.5, w - 10, 3, 1.5);
    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.35);
    cairo_fill(cr);
    return p;
}

Picture SliderKnobPicture(int size) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    // The ball is 3 pixels smaller than half the picture and sits 1 pixel high, which leaves room
    // for the shadow below it. At size 30 the radius is 12 and the ball spans rows 2 to 26.
    const double c = size / 2.0, r = size / 2.0 - 3;
    CirclePath(cr, c, c - 1, r);
    BallGradient(cr, c, c - 1, r, Hex("#fff4c0"), Hex("#e0a838"), Hex("#7a4a10"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.25, 0.12, 0.02, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    StarPath(cr, c, c - 1, r * 0.45, r * 0.2, 5);
    cairo_set_source_rgba(cr, 0.55, 0.3, 0.05, 0.6);
    cairo_fill(cr);
    Picture result(size, size);
    PaintShadow(result, shape, 1, 2, 2, Rgba{0, 0, 0, 0.55});
    result.Paste(shape, 0, 0);
    return result;
}

Picture NameFieldPicture(int w, int h) {
    // The seed comes from a fixed name, so the parchment's pattern does not change from one run to
    // the next.
    Picture p = ParchmentPicture(w, h, Rng::HashName("namefield"));
    cairo_t* cr = p.Cr();
    RoundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, 8);
    cairo_set_source_rgba(cr, 0.25, 0.12, 0.04, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A darker writing area: the typed name is drawn in light letters with an outline.
    RoundedRectPath(cr, 7, 6, w - 14, h - 12, 6);
    cairo_set_source_rgba(cr, 0.28, 0.14, 0.05, 0.55);
    cairo_fill(cr);
    return p;
}

Picture TextCursorPicture(int w, int h) {
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    RoundedRectPath(cr, 0, 0, w, h, w / 2.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return p;
}

// Works like the button's wood: opaque pixels are computed one by one, then a rounded mask cuts
// the strip out. The same size and seed are meant to give the same sheet; NameFieldPicture draws
// its field on top of one.
Picture ParchmentPicture(int w, int h, uint64_t seed) {
    Picture p(w, h);
    Noise noise(seed);
    uint32_t* px = p.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The noise is sampled 2.5 times as densely down as across, so its blotches stretch
            // sideways like fibres. The half and the offset move a range around zero to one around
            // 0.5.
            const double n = noise.Fractal(x * 0.02, y * 0.05, 4) * 0.5 + 0.5;
            // Only the peaks of a much finer noise count, which gives scattered dark flecks and
            // not an even texture.
            const double speck = noise.Sample(x * 0.4, y * 0.4) > 0.82 ? 0.08 : 0;
            // Distance to the nearest edge in tenths: the outermost pixels give 0 and are plain
            // brown, 5 pixels in gives an even mix, and from 10 pixels on the edge colour has no
            // effect.
            const double edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)) / 10.0;
            Rgba c = Mix(Hex("#f4e2b8"), Hex("#d6b07a"), std::clamp(n * 0.8 + speck, 0.0, 1.0));
            c = Mix(Hex("#9a6a38"), c, std::clamp(edge, 0.0, 1.0));
            auto ch = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    p.MarkDirty();
    Picture mask(w, h);
    // A low strip gets smaller corners, so that they do not eat up its height: h = 24 gives 8, not
    // 10.
    RoundedRectPath(mask.Cr(), 0, 0, w, h, std::min(10, h / 3));
    cairo_set_source_rgb(mask.Cr(), 1, 1, 1);
    cairo_fill(mask.Cr());
    cairo_set_operator(p.Cr(), CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(p.Cr(), mask.Surface(), 0, 0);
    cairo_paint(p.Cr());
    // The operator stays with the context, and callers such as NameFieldPicture go on drawing on
    // this picture. Left at DEST_IN, their fills would erase the parchment outside their own
    // shape.
    cairo_set_operator(p.Cr(), CAIRO_OPERATOR_OVER);
    return p;
}

// Drawn from back to front, so that the iron covers the rim of the glass and the base covers its
// foot. Positions are fractions of w and h, but line widths are in pixels and do not grow with the
// lantern.
Picture LanternPicture(int w, int h) {
    Picture shape(w, h);
    cairo_t* cr = shape.Cr();
    const double cx = w / 2.0;
    // Hanging ring and hook.
    CirclePath(cr, cx, h * 0.07, w * 0.1);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.12);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Cap: a little roof.
    cairo_move_to(cr, cx, h * 0.12);
    cairo_line_to(cr, cx + w * 0.42, h * 0.3);
    cairo_line_to(cr, cx - w * 0.42, h * 0.3);
    cairo_close_path(cr);
    VerticalGradient(cr, h * 0.12, h * 0.3, Hex("#6a5a4a"), Hex("#2a2018"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.07, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Glass with the flame's glow.
    const double gy0 = h * 0.3, gy1 = h * 0.82;
    RoundedRectPath(cr, cx - w * 0.32, gy0, w * 0.64, gy1 - gy0, w * 0.12);
    // The inner circle lies 4 pixels below the outer one, which puts the brightest spot low in the
    // glass, towards the flame's base.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, (gy0 + gy1) / 2 + 4, 2, cx, (gy0 + gy1) / 2, w * 0.45);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.98, 0.8);
    cairo_pattern_add_color_stop_rgb(glow, 0.25, 1.0, 0.85, 0.4);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.85, 0.45, 0.1);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so ours must be released here or it
    // would leak.
    cairo_pattern_destroy(glow);
    // Flame.
    cairo_move_to(cr, cx, gy0 + (gy1 - gy0) * 0.22);
    cairo_curve_to(cr, cx + w * 0.12, gy0 + (gy1 - gy0) * 0.5, cx + w * 0.1, gy1 - (gy1 - gy0) * 0.25, cx,
        gy1 - (gy1 - gy0) * 0.22);
    cairo_curve_to(cr, cx - w * 0.1, gy1 - (gy1 - gy0) * 0.25, cx - w * 0.12, gy0 + (gy1 - gy0) * 0.5, cx,
        gy0 + (gy1 - gy0) * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 0.95);
    cairo_fill(cr);
    // Iron bars and frame.
    cairo_set_source_rgb(cr, 0.16, 0.12, 0.1);
    cairo_set_line_width(cr, 2.5);
    // The earlier fill used up the glass path, so it is built again for the frame.
    RoundedRectPath(cr, cx - w * 0.32, gy0, w * 0.64, gy1 - gy0, w * 0.12);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.8);
    for (double fx : {-0.11, 0.11}) {
        cairo_move_to(cr, cx + w * fx, gy0);
        cairo_line_to(cr, cx + w * fx, gy1);
    }
    cairo_stroke(cr);
    // Base.
    RoundedRectPath(cr, cx - w * 0.38, gy1 - 1, w * 0.76, h * 0.09, 3);
    VerticalGradient(cr, gy1, gy1 + h * 0.09, Hex("#6a5a4a"), Hex("#2a2018"));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.16, gy1 + h * 0.08);
    cairo_line_to(cr, cx + w * 0.16, gy1 + h * 0.08);
    cairo_line_to(cr, cx, h * 0.99);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.22, 0.17, 0.13);
    cairo_fill(cr);
    Picture result(w, h);
    PaintShadow(result, shape, 2, 3, 2, Rgba{0, 0, 0, 0.45});
    result.Paste(shape, 0, 0);
    return result;
}

Picture LanternLightPicture(int size, double dropY) {
    // Drawn added to what lies below: a warm white core over the glass that fades out within a
    // lantern's length or so, so that it lights the wood the lantern hangs on (a wide orange halo only
    // shows where the panel ends, beside the lantern).
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0, cy = c + dropY;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, cy, 0, c, cy, c);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.93, 0.72, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 0.3, 1.0, 0.84, 0.5, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 0.65, 1.0, 0.7, 0.3, 0.12);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.6, 0.2, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    return p;
}

namespace {

// The leaf grows from its stem end at (x, y). Since y points down, a positive angle turns it
// downwards. The gradient runs along the leaf's own axis, dark at the stem and lightest at the
// tip, so it turns with the leaf.
void DrawLeaf(
    cairo_t* cr, double x, double y, double angle, double length, double width, const Rgba& light, const Rgba& dark) {
    LeafPath(cr, x, y, angle, length, width);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + std::cos(angle) * length, y + std::sin(angle) * length);
    cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(
        p, 1, Mix(light, Hex("#ffffff"), 0.2).r, Mix(light, Hex("#ffffff"), 0.2).g, Mix(light, Hex("#ffffff"), 0.2).b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, dark.r * 0.5, dark.g * 0.5, dark.b * 0.5, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Midrib and a few veins.
    cairo_set_source_rgba(cr, 1, 1, 0.8, 0.45);
    cairo_set_line_width(cr, 1.0);
    const double ca = std::cos(angle), sa = std::sin(angle);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + ca * length * 0.9, y + sa * length * 0.9);
    // Pairs of veins leave the midrib at 22, 44 and 66 percent of the length, each turned 0.7
    // radians to its side.
    for (int i = 1; i <= 3; ++i) {
        const double t = i * 0.22;
        const double bx = x + ca * length * t, by = y + sa * length * t;
        for (int side : {-1, 1}) {
            cairo_move_to(cr, bx, by);
            const double va = angle + side * 0.7;
            cairo_line_to(cr, bx + std::cos(va) * width * 0.35, by + std::sin(va) * width * 0.35);
        }
    }
    // Midrib and veins are stroked as one path, so the half-transparent colour does not add up
    // where they meet.
    cairo_stroke(cr);
}

void DrawBerry(cairo_t* cr, double x, double y, double r, const Rgba& colour) {
    CirclePath(cr, x, y, r);
    BallGradient(cr, x, y, r, Mix(colour, Hex("#ffffff"), 0.6), colour, Mix(colour, Hex("#000000"), 0.55));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.1, 0.02, 0.02, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

}  // namespace

// The variant number selects colours, leaf count, tilt and berries; a number with no case of its
// own gives a plain green spray of six leaves. It also names the random sequence, so each variant
// has its own leaf sizes and angles.
Picture LeafPicture(int variant) {
    // A spray along a curved twig: leaves alternating on both sides, the largest near the middle.
    const int W = 140, H = 104;
    Picture shape(W, H);
    cairo_t* cr = shape.Cr();
    Rng rng = Rng::ForName("leaf" + std::to_string(variant));
    Rgba light = Hex("#8cc850"), dark = Hex("#2e6a1c");
    if (variant == 5) light = Hex("#f0a030"), dark = Hex("#a03a10");
    if (variant == 6) light = Hex("#6aa848"), dark = Hex("#1e4a1a");
    // Maps t from 0 to 1 onto the twig, which rises at most 10 pixels above its base line: t = 0.5
    // gives about (69, 48). Leaves and berries use it too, so they stay attached if the curve
    // changes.
    auto twig = [&](double t, double& x, double& y) {
        x = 10 + t * 118;
        y = H * 0.56 - std::sin(t * 3.0) * 10;
    };
    cairo_set_source_rgb(cr, 0.32, 0.2, 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i <= 20; ++i) {
        double x, y;
        twig(i / 20.0, x, y);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    const int count = variant == 3 ? 7 : 6;
    for (int i = 0; i < count; ++i) {
        // Six leaves sit between t = 0.1 and about 0.78, which leaves the twig's end free for the
        // single leaf added after the loop.
        const double t = 0.1 + i * 0.82 / count;
        double x, y;
        twig(t, x, y);
        const double side = (i % 2) ? 1 : -1;
        // Odd leaves point below the twig and even ones above. The -0.35 leans both forward and
        // up, so the lower side gets 0.35 to 0.8 radians and the upper side -1.5 to -1.05.
        const double angle = side * rng.Range(0.7, 1.15) - 0.35 + (variant == 2 ? 0.25 : 0);
        // Full size at the middle of the twig, 0.76 of it at t = 0.1.
        const double size = 1.0 - std::fabs(t - 0.5) * 0.6;
        DrawLeaf(cr, x, y, angle, rng.Range(34, 44) * size, rng.Range(17, 21) * size,
            Mix(light, dark, rng.Range(0, 0.3)), dark);
    }
    double tx, ty;
    twig(1.0, tx, ty);
    DrawLeaf(cr, tx - 4, ty, -0.2, 22, 13, light, dark);
    double bx, by;
    twig(0.45, bx, by);
    if (variant == 4)
        for (int i = 0; i < 4; ++i) DrawBerry(cr, bx - 6 + i * 7, by + 10 + (i % 2) * 6, 5.5, Hex("#d02828"));
    // Rows of three: berries 0 to 2 fill the first row, 3 and 4 start a second one 7 pixels lower.
    if (variant == 6)
        for (int i = 0; i < 5; ++i) DrawBerry(cr, bx + 10 + (i % 3) * 7, by + 8 + (i / 3) * 7, 4.5, Hex("#3a4aa8"));
    if (variant == 1) {
        DrawBerry(cr, bx - 12, by + 12, 5, Hex("#e04a20"));
        DrawBerry(cr, bx - 4, by + 15, 4.5, Hex("#e04a20"));
    }
    Picture result(W, H);
    PaintShadow(result, shape, 2, 3, 2, Rgba{0.05, 0.02, 0, 0.5});
    result.Paste(shape, 0, 0);
    return result;
}

Picture NailPicture(int size) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    const double c = size / 2.0, r = size / 2.0 - 2;
    CirclePath(cr, c, c, r);
    BallGradient(cr, c, c, r, Hex("#f0e8d8"), Hex("#8a8070"), Hex("#2a2520"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.05, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Picture result(size, size);
    PaintShadow(result, shape, 1, 2, 1, Rgba{0, 0, 0, 0.6});
    result.Paste(shape, 0, 0);
    return result;
}

// The glow fades to nothing at half the picture's width, so the corners stay transparent and no
// square edge shows. The star's points stop at 95 percent of that distance.
Picture SparkPicture(int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.2, 1, 0.9, 0.5, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    StarPath(cr, c, c, c * 0.95, c * 0.12, 4);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.8);
    cairo_fill(cr);
    return p;
}

Picture InsetFramePicture(int w, int h) {
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    // The 3-pixel inset leaves room for the outer half of the 4-pixel stroke. The path is kept
    // through fill and dark stroke so that the thin gold line runs along the middle of the dark
    // one.
    RoundedRectPath(cr, 3, 3, w - 6, h - 6, 14);
    cairo_set_source_rgba(cr, 0.18, 0.08, 0.02, 0.28);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.15, 0.07, 0.02, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    GoldStroke(cr, 3, h - 3, 1.6);
    cairo_new_path(cr);
    // Gold corner stars.
    for (auto [x, y] : {std::pair{9.0, 9.0}, {w - 9.0, 9.0}, {9.0, h - 9.0}, {w - 9.0, h - 9.0}}) {
        StarPath(cr, x, y, 7, 2.8, 4);
        BallGradient(cr, x, y, 7, Hex("#fff6c0"), Hex("#e0a030"), Hex("#7a4a10"));
        cairo_fill(cr);
    }
    return p;
}
