// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/BoardTiles.h"

#include "board/BoardDrawing.h"
#include "board/PictureSet.h"
#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/Shapes.h"
#include "common/Wood.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Draws the board's cell pictures in code and files them in a PictureSet under fixed names. Many
// of them take one path: a mask plane gives the outline, a per-pixel function paints it, a height
// plane made from the blurred mask is lit as relief, and cairo then adds rivets, outlines and
// highlights on top. AddTiles runs everything and is where names are paired with shapes. The
// helpers share no changing state: each seeds its noise and random draws from a fixed string, or
// is handed them by its caller, so editing a seed string or the order of draws inside a helper
// changes its picture.
constexpr int S = kCellSize;

// A position in pixels, with fractions: a clod's centre in the cell, or a point on the outline of
// an earth edge.
struct Pt2 {
    double x, y;
};

// Raised tile: a rounded plate whose bevel is lit from the upper left.
Plane Bevel(const Plane& mask, int radius, double height) {
    // Blurring a copy of the mask turns its hard edge into a slope, and the scaling below makes
    // the flat middle `height` tall. With radius 3 and height 4, the plate stands at 4 inside and
    // falls away over a few pixels at the rim; a larger radius gives a softer bevel.
    Plane h = mask;
    Blur(h, radius);
    for (size_t i = 0; i < h.values.size(); ++i) h.values[i] = h.values[i] * static_cast<float>(height);
    return h;
}

// The plate is inset equally on all four sides, so an inset of 1 leaves a one-pixel transparent
// border and a plate of S - 2 pixels.
Plane TileMask(double inset, double radius) {
    return MaskFrom(
        S, S, [&](cairo_t* cr) { RoundedRectPath(cr, inset, inset, S - 2 * inset, S - 2 * inset, radius); });
}

// Multiplies every pixel by `factor(x, y)` (1 keeps it).
void Darken(Picture& p, const std::function<double(int, int)>& factor) {
    uint32_t* px = p.Pixels();
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            // Indexing by width treats the rows as contiguous, with no padding between them.
            uint32_t& v = px[y * p.Width() + x];
            // The clamp means a factor can only dim. It also keeps every colour channel no larger
            // than the alpha left unchanged below, which cairo's premultiplied pixels require. A
            // channel of 200 with a factor of 0.58 becomes 116.
            const double f = std::clamp(factor(x, y), 0.0, 1.0);
            const uint32_t a = v >> 24;
            auto ch = [&](int shift) { return static_cast<uint32_t>(std::lround(((v >> shift) & 255) * f)); };
            v = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    // The pixels were changed behind cairo's back, so the surface has to be marked before anything
    // else is drawn on it or copied from it.
    p.MarkDirty();
}

// --- floors -------------------------------------------------------------------------------------

Picture StoneFloor() {
    const Plane mask = TileMask(1, 7);
    // The seed is a fixed name, so every call yields the same stone. The floor variants therefore
    // differ only in their shading and not in their grain.
    Noise noise(Rng::HashName("floor stone"));
    Picture p = Painted(mask, [&](int x, int y) {
        const double n = noise.Fractal(x * 0.11, y * 0.11, 4) * 0.5 + 0.5;
        // Only the peaks of a finer noise become flecks, each tinted 12 percent toward brown. The
        // offset of 40 reads another region of the noise, so flecks don't simply follow the base
        // colour.
        const double fleck = noise.Sample(x * 0.7 + 40, y * 0.7) > 0.72 ? 0.12 : 0.0;
        return Mix(Mix(Hex("#fbf3dc"), Hex("#dcc9a0"), n), Hex("#a08a60"), fleck);
    });
    Plane h = Bevel(mask, 3, 4);
    // Fine grain is added on top of the bevel before lighting. Its amplitude of 0.5 against a
    // plate height of 4 roughens the surface without hiding the rounded rim.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) h.At(x, y) += static_cast<float>(noise.Fractal(x * 0.25 + 9, y * 0.25, 3) * 0.5);
    ApplyRelief(p, h, 1.0, 0.15);
    return p;
}

}  // namespace

// Takes the stone and dims it toward the upper left according to `shadowKind`: 0 is plain, 1
// darkens only around the corner, 2 along the top, 3 along the left, 4 along both sides. Another
// value matches no shade and returns the stone as it is.
Picture FloorPicture(int shadowKind) {
    Picture p = StoneFloor();
    if (shadowKind == 0) return p;
    const bool top = shadowKind == 2 || shadowKind == 4, left = shadowKind == 3 || shadowKind == 4;
    Darken(p, [&](int x, int y) {
        double f = 1;
        // The shade fades exponentially over about 7 pixels. At y = 1 the factor is 1 - 0.42 =
        // 0.58, and at y = 8 it has risen to about 0.85. With kind 4 the two sides multiply, so
        // pixel (1, 1) is dimmed to about 0.34.
        if (top) f *= 1 - 0.42 * std::exp(-(y - 1) / 7.0);
        if (left) f *= 1 - 0.42 * std::exp(-(x - 1) / 7.0);
        // Distance is measured from the cell's upper left corner, giving a round patch of shade
        // instead of a band: 0.55 at the corner itself, fading with the same 7 pixel scale as the
        // sides.
        if (shadowKind == 1) f *= 1 - 0.45 * std::exp(-std::hypot(x, y) / 7.0);
        return f;
    });
    return p;
}

namespace {

// A metal floor plate with rivets: gold (the floor still to clear) or copper (the double floor).
Picture MetalFloor(bool gold) {
    const Plane mask = TileMask(1, 6);
    Noise noise(Rng::HashName(gold ? "gold floor" : "copper floor"));
    const Rgba light = gold ? Hex("#fff0a0") : Hex("#f0a868"), dark = gold ? Hex("#d09a18") : Hex("#9a4a1c");
    Picture p = Painted(mask, [&](int x, int y) {
        const double n = noise.Fractal(x * 0.08, y * 0.08, 3) * 0.5 + 0.5;
        // The sheen runs along the diagonal, from 1 at the upper left to nearly 0 at the lower
        // right. With the noise at its middle value of 0.5, the mix goes from 0.75 light metal
        // down to about 0.25, matching a light from the upper left.
        const double sheen = std::clamp(1.0 - (x + y) / (2.0 * S), 0.0, 1.0);
        return Mix(dark, light, std::clamp(0.25 + 0.5 * sheen + 0.3 * (n - 0.5), 0.0, 1.0));
    });
    Plane h = Bevel(mask, 3, 5);
    // Embossed motif: a diamond on gold, a raised inner square on copper.
    const Plane motif = MaskFrom(S, S, [&](cairo_t* cr) {
        if (gold) {
            cairo_move_to(cr, S / 2.0, 11);
            cairo_line_to(cr, S - 11, S / 2.0);
            cairo_line_to(cr, S / 2.0, S - 11);
            cairo_line_to(cr, 11, S / 2.0);
            cairo_close_path(cr);
        } else {
            RoundedRectPath(cr, 10, 10, S - 20, S - 20, 4);
        }
    });
    Plane m = motif;
    Blur(m, 1);
    // The motif is blurred by 1 where the plate was blurred by 3, so its edges stay crisper than
    // the outer bevel. It is added to the plate's height, so a single relief pass lights both.
    for (size_t i = 0; i < h.values.size(); ++i) h.values[i] += m.values[i] * (gold ? 2.5f : 3.5f);
    if (gold) {
        const Plane inner = MaskFrom(S, S, [&](cairo_t* cr) {
            cairo_move_to(cr, S / 2.0, 17);
            cairo_line_to(cr, S - 17, S / 2.0);
            cairo_line_to(cr, S / 2.0, S - 17);
            cairo_line_to(cr, 17, S / 2.0);
            cairo_close_path(cr);
        });
        Plane b = inner;
        Blur(b, 1);
        // Taking 2.0 back from the 2.5 that the large diamond added leaves a raised ridge between
        // the two diamonds, with the centre only 0.5 above the plate.
        for (size_t i = 0; i < h.values.size(); ++i) h.values[i] -= b.values[i] * 2.0f;
    }
    // Relief comes before the rivets and the outline, since it shades what is already painted;
    // drawn afterwards, they keep their own colours.
    ApplyRelief(p, h, 1.2, 0.5);
    cairo_t* cr = p.Cr();
    // The low bit of i picks left or right and i / 2 picks top or bottom, so 0 to 3 are upper
    // left, upper right, lower left and lower right. The same scheme places the cage's corner
    // rivets and the glass quarters.
    for (int i = 0; i < 4; ++i) Rivet(cr, i % 2 ? S - 7.5 : 7.5, i / 2 ? S - 7.5 : 7.5, 2.3);
    if (gold) Rivet(cr, S / 2.0, S / 2.0, 3);
    // The half-pixel offset puts a one-pixel stroke exactly on a pixel row. On a whole coordinate
    // it would spread over two rows and look faint.
    RoundedRectPath(cr, 1.5, 1.5, S - 3, S - 3, 6);
    cairo_set_source_rgba(cr, 0.35, 0.18, 0.02, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return p;
}

// --- covers ---------------------------------------------------------------------------------------

Picture Glass(int variant) {
    Picture p(S, S);
    cairo_t* cr = p.Cr();
    RoundedRectPath(cr, 2, 2, S - 4, S - 4, 6);
    // Glass is painted straight onto a transparent picture, with no mask or relief. The low alpha
    // values, 0.42 down to 0.22 and back up to 0.38, let whatever lies below show through.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, S, S);
    cairo_pattern_add_color_stop_rgba(body, 0, 0.85, 0.95, 1, 0.42);
    cairo_pattern_add_color_stop_rgba(body, 0.5, 0.6, 0.8, 0.95, 0.22);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.5, 0.7, 0.9, 0.38);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Reflections: two bright streaks, placed differently on each variant.
    const double at[3] = {0.3, 0.45, 0.2};
    const double o = at[variant % 3] * S;
    for (int k = 0; k < 2; ++k) {
        const double d = o + k * 13, w = k ? 4 : 7;
        // Each streak is centred on the point (d, d) and rises from lower left to upper right,
        // across the main diagonal. It is drawn 40 pixels out each way, and the clip trims
        // whatever passes the edge of the plate.
        cairo_move_to(cr, d - 40, 40 + d);
        cairo_line_to(cr, d + 40, -40 + d);
        cairo_set_line_width(cr, w);
        cairo_set_source_rgba(cr, 1, 1, 1, k ? 0.35 : 0.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Bright bevelled rim: light on the upper left, shade on the lower right.
    cairo_set_line_width(cr, 3);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, S, S);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 0.75, 0.9, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.3, 0.5, 0.7, 0.9);
    cairo_set_source(cr, rim);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(rim);
    cairo_set_source_rgba(cr, 0.15, 0.3, 0.45, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundedRectPath(cr, 5.5, 5.5, S - 11, S - 11, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);
    // The sparkle moves with the variant: upper left for 0, upper right for 1 and lower left for
    // 2.
    StarPath(cr, variant == 1 ? 40 : 12, variant == 2 ? 42 : 11, 5, 0.9, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    return p;
}

// One chain link seen face-on (a ring) or edge-on (a bar), centred at (x, y) along `angle`.
void Link(cairo_t* cr, double x, double y, double angle, bool faceOn, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The gradient is set in the link's own rotated coordinates, so it always runs across the
    // link's width and turns with the chain.
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, -size * 0.5, 0, size * 0.5);
    cairo_pattern_add_color_stop_rgb(metal, 0, 0.97, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(metal, 0.45, 0.62, 0.66, 0.74);
    cairo_pattern_add_color_stop_rgb(metal, 1, 0.3, 0.32, 0.4);
    if (faceOn) {
        cairo_save(cr);
        // Points are transformed as they join the path, so the circles become ellipses and stay so
        // after the restore. Restoring before the stroke keeps the outline an even 1.1 pixels;
        // under the scale the pen would be stretched too.
        cairo_scale(cr, size * 0.62, size * 0.36);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // The inner circle runs the opposite way, so under cairo's default winding rule it cuts a
        // hole and the link is filled as a ring.
        cairo_arc_negative(cr, 0, 0, 0.5, 2 * M_PI, 0);
        cairo_restore(cr);
    } else {
        // The edge-on bar has the same length as the ring but a smaller height. At size 13 both
        // are about 16 pixels long, while the ring is 9.4 high and the bar 3.4.
        RoundedRectPath(cr, -size * 0.62, -size * 0.13, size * 1.24, size * 0.26, size * 0.13);
    }
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    cairo_set_source_rgba(cr, 0.12, 0.12, 0.18, 1);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Sets the links in the middle of equal stretches of the line, alternating rings and bars and
// starting with a ring. With 7 links the first sits at 1/14 of the way, the fourth at the exact
// middle and the last at 13/14. Later links overlap earlier ones.
void ChainLine(cairo_t* cr, double x0, double y0, double x1, double y1, int links, double size) {
    const double angle = std::atan2(y1 - y0, x1 - x0);
    for (int i = 0; i < links; ++i) {
        const double t = (i + 0.5) / links;
        Link(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, angle, i % 2 == 0, size);
    }
}

// Everything is drawn on one transparent picture and the shadow is made from the result, so the
// links cast a joint shadow and not one on each other.
Picture Chain(bool twoChains) {
    Picture shape(S, S);
    cairo_t* cr = shape.Cr();
    ChainLine(cr, 1, 1, S - 1, S - 1, 7, 13);
    if (twoChains) {
        ChainLine(cr, S - 1, 1, 1, S - 1, 7, 13);
        // The ring that holds both chains.
        CirclePath(cr, S / 2.0, S / 2.0, 7);
        cairo_set_source_rgba(cr, 0.12, 0.12, 0.18, 1);
        cairo_set_line_width(cr, 5.5);
        // A wide dark stroke under a narrower light one leaves an outline: 5.5 against 3 shows
        // 1.25 pixels of ink on each side. The path must be preserved here because the second
        // stroke uses it again. The padlock's shackle and the cage bars work the same way.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.85, 0.87, 0.93);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Rivet(cr, S / 2.0, S / 2.0, 3.2);
    }
    return WithShadow(shape, 1, 2, 1, 0.6);
}

// Draws the lock around a point at the foot of the shackle: it reaches about 11 pixels above y and
// 12 below. The body must come after the shackle, because it hides the ends of both legs.
void Padlock(cairo_t* cr, double x, double y) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y - 4, 5.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 5.2, y);
    cairo_set_line_width(cr, 3.6);
    SetSource(cr, kBoardInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.85, 0.87, 0.93);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 5.2, y);
    cairo_line_to(cr, x - 5.2, y - 4);
    cairo_set_line_width(cr, 3.6);
    SetSource(cr, kBoardInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.85, 0.87, 0.93);
    cairo_stroke(cr);
    RoundedRectPath(cr, x - 8, y - 1, 16, 13, 2.5);
    VerticalGradient(cr, y - 1, y + 12, Hex("#fff0a0"), Hex("#a06a10"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.3);
    CirclePath(cr, x, y + 4.2, 1.8);
    SetSource(cr, kBoardInk);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 0.8, y + 4.5, 1.6, 4);
    cairo_fill(cr);
}

// The horizontal chain lock: a chain across the cell, fastened by a padlock.
Picture ChainLock() {
    Picture shape(S, S);
    cairo_t* cr = shape.Cr();
    // A slate under the chain: the lock's cell takes no floor, and the background must not show.
    const Plane slateMask = TileMask(1.5, 6);
    Noise noise(Rng::HashName("lock slate"));
    Picture slate = Painted(slateMask, [&](int x, int y) {
        return Mix(Hex("#6a7080"), Hex("#363a48"), noise.Fractal(x * 0.1, y * 0.1, 3) * 0.5 + 0.5);
    });
    ApplyRelief(slate, Bevel(slateMask, 3, 4), 1.0, 0.1);
    // The slate has to go in before the chain, since pasting it later would cover the links. Both
    // end up in the same picture and share one shadow.
    shape.Paste(slate, 0, 0);
    // An even number of links begins with a ring and ends with a bar. Because the line spans the
    // full width, two such cells side by side continue the alternation and the spacing across the
    // seam.
    ChainLine(cr, 0, S / 2.0, S, S / 2.0, 6, 13);
    Padlock(cr, S / 2.0, S / 2.0 - 3);
    return WithShadow(shape, 1, 2, 1, 0.6);
}

Picture Cage() {
    Picture shape(S, S);
    cairo_t* cr = shape.Cr();
    // Draws one straight bar, dark underneath and gold on top. The gradient has to run across the
    // bar, so a vertical one (equal x values) is shaded along x and any other along y; the bars
    // below are all vertical or horizontal.
    auto bar = [&](double x0, double y0, double x1, double y1, double w) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, w + 2);
        SetSource(cr, kBoardInk);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g = x0 == x1 ? cairo_pattern_create_linear(x0 - w / 2, 0, x0 + w / 2, 0)
                                      : cairo_pattern_create_linear(0, y0 - w / 2, 0, y0 + w / 2);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.92, 0.6);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.8, 0.55, 0.18);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.28, 0.06);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    };
    // A shadowy inside, so the cage reads as a box around its piece.
    RoundedRectPath(cr, 4, 5, S - 8, S - 10, 2);
    cairo_set_source_rgba(cr, 0.1, 0.06, 0.03, 0.3);
    cairo_fill(cr);
    // The order makes the cage look assembled: uprights first, at x = 12, 22.3, 32.6 and 42.9,
    // then the crossbar over them, then the thicker outer frame covering their ends, and last the
    // rivets on the crossings and corners.
    for (int i = 0; i < 4; ++i) bar(12 + i * 10.3, 6, 12 + i * 10.3, S - 6, 3);
    bar(4, S / 2.0, S - 4, S / 2.0, 3);
    bar(4, 5, S - 4, 5, 4.5);
    bar(4, S - 5, S - 4, S - 5, 4.5);
    bar(4, 5, 4, S - 5, 4.5);
    bar(S - 4, 5, S - 4, S - 5, 4.5);
    for (int i = 0; i < 4; ++i) Rivet(cr, 12 + i * 10.3, S / 2.0, 2.2);
    for (int i = 0; i < 4; ++i) Rivet(cr, i % 2 ? S - 4 : 4, i / 2 ? S - 5 : 5, 2.8);
    return WithShadow(shape, 1, 2, 1, 0.6);
}

// Shared by the planks and their splinters, so that broken pieces keep the colour of the board
// they come from.
WoodTone PlankTone() { return {Hex("#d8a066"), Hex("#8a5428"), 0.16, 2.0}; }

Picture Planks(int variant) {
    Noise noise(Rng::HashName("plank" + std::to_string(variant)));
    const WoodTone tone = PlankTone();
    Picture all(S, S);
    for (int b = 0; b < 2; ++b) {
        // The two boards span y = 3 to 26.5 and y = 28.5 to 52, leaving a 2 pixel gap between
        // them.
        const double y = 3 + b * 25.5, h = 23.5;
        const Plane mask = MaskFrom(S, S, [&](cairo_t* cr) { RoundedRectPath(cr, 1, y, S - 2, h, 3.5); });
        // Each board reads the grain at an offset that depends on b, so the lower board isn't a
        // copy of the upper one.
        Picture board =
            Painted(mask, [&](int x, int yy) { return WoodColour(noise, x + b * 90.0, yy * 1.0 + b * 40, tone); });
        Plane relief = Bevel(mask, 2, 3);
        ApplyRelief(board, relief, 1.0, 0.1);
        cairo_t* cr = board.Cr();
        RoundedRectPath(cr, 1.5, y + 0.5, S - 3, h - 1, 3.5);
        Ink(cr, 1.2);
        for (int side = 0; side < 2; ++side) {
            const double nx = side ? S - 7 : 7, ny = y + h / 2;
            CirclePath(cr, nx, ny, 2.3);
            BallGradient(cr, nx, ny, 2.3, Hex("#f0f0f4"), Hex("#8a8a96"), Hex("#30303a"));
            cairo_fill(cr);
        }
        if (variant == 2 && b == 1) {
            // A knot and a crack: the second look of the same obstacle.
            cairo_save(cr);
            cairo_translate(cr, 33, y + 12);
            cairo_scale(cr, 4, 2.4);
            CirclePath(cr, 0, 0, 1);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.35, 0.18, 0.05, 0.8);
            cairo_fill(cr);
            cairo_move_to(cr, 12, y + 6);
            cairo_line_to(cr, 18, y + 9);
            cairo_line_to(cr, 24, y + 8);
            cairo_set_source_rgba(cr, 0.25, 0.1, 0.02, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        all.Paste(board, 0, 0);
    }
    return WithShadow(all, 1, 2, 1, 0.55);
}

// Clods of earth: a cellular pattern that repeats every cell, so neighbouring earth cells join into
// one field. Returns, per pixel, the distance to the nearest clod centre (f1), to the second (f2) and
// which clod it is.
struct Clods {
    // All three arrays are indexed y * S + x. The difference f2 - f1 is what callers use: it is 0
    // on the border between two clods and grows toward a clod's middle.
    std::vector<float> f1, f2;
    std::vector<int> id;
};

Clods ClodField(uint64_t seed, int perSide) {
    Rng rng(seed);
    const double step = static_cast<double>(S) / perSide;
    std::vector<Pt2> centres;
    // One centre is placed in each square of a grid, within the middle 70 percent of it, so clods
    // vary but leave no large gaps. Braces fix the evaluation order, x before y, which keeps the
    // random sequence the same everywhere.
    for (int j = 0; j < perSide; ++j)
        for (int i = 0; i < perSide; ++i)
            centres.push_back({(i + rng.Range(0.15, 0.85)) * step, (j + rng.Range(0.15, 0.85)) * step});
    Clods c;
    c.f1.resize(S * S);
    c.f2.resize(S * S);
    c.id.resize(S * S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            double best = 1e9, second = 1e9;
            int which = 0;
            // Every centre is also tried shifted by one cell in each direction, which makes the
            // pattern wrap. For a centre at x = S - 1, the pixel whose middle is at 0.5 finds the
            // copy at -1, only 1.5 away. The stored index is that of the original, so a clod cut
            // by the edge keeps one identity.
            for (size_t k = 0; k < centres.size(); ++k)
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        const double dx = x + 0.5 - (centres[k].x + ox * S), dy = y + 0.5 - (centres[k].y + oy * S);
                        const double d = std::sqrt(dx * dx + dy * dy);
                        // A new nearest pushes the old one down to second place. Distances 5, 3, 4
                        // in turn give best 5, then best 3 with second 5, then second 4.
                        if (d < best) {
                            second = best;
                            best = d;
                            which = static_cast<int>(k);
                        } else if (d < second) {
                            second = d;
                        }
                    }
            c.f1[y * S + x] = static_cast<float>(best);
            c.f2[y * S + x] = static_cast<float>(second);
            c.id[y * S + x] = which;
        }
    return c;
}

// Earth fills the whole cell, so neighbouring earth cells join into one mass; its edges are added
// by the edge pictures where it meets open floor.
Picture Earth(int variant, int goldNuggets) {
    // The mask is 1 everywhere, so the picture is opaque up to the cell's border and has no
    // rounded corners that would show between neighbours.
    Plane mask(S, S);
    for (float& v : mask.values) v = 1;
    const std::string key = "earth" + std::to_string(variant) + "-" + std::to_string(goldNuggets);
    Noise noise(Rng::HashName(key));
    const Clods clods = ClodField(Rng::HashName(key + " clods"), 6);
    Rng shades(Rng::HashName(key + " shades"));
    // One shade for each clod: 36 is the square of the 6 passed to ClodField above. The two must
    // change together, or an id would index past the end of this vector.
    std::vector<double> tone(36);
    for (double& t : tone) t = shades.Range(0.0, 0.45);
    Picture p = Painted(mask, [&](int x, int y) {
        const size_t i = y * S + x;
        const double n = noise.Fractal(x * 0.3, y * 0.3, 3) * 0.5 + 0.5;
        // Turns closeness to a clod border into a crack, with noise varying its width. At n = 0.5
        // the divisor is 2, so a difference of 1 gives 0.5 and a clod share of 0.35 + 0.65 * 0.5,
        // about 0.68. On the border itself 35 percent of the clod's colour remains.
        const double crack = std::clamp((clods.f2[i] - clods.f1[i]) / (1.2 + 1.6 * n), 0.0, 1.0);
        const Rgba clod = Mix(Hex("#c08a56"), Hex("#6a4020"), std::clamp(tone[clods.id[i]] + n * 0.45, 0.0, 1.0));
        return Mix(Hex("#3a2010"), clod, 0.35 + 0.65 * crack);
    });
    Plane h(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const size_t i = y * S + x;
            const double dome = std::clamp((clods.f2[i] - clods.f1[i]) / 5.0, 0.0, 1.0);
            // The square root makes a clod rise steeply from the crack and flatten on top. A
            // difference of 1.25 gives a dome value of 0.25, which is already half of the full
            // height of 5.
            h.At(x, y) = static_cast<float>(std::sqrt(dome) * 5 + noise.Fractal(x * 0.4 + 7, y * 0.4, 2) * 0.8);
        }
    ApplyRelief(p, h, 1.0, 0.08);
    cairo_t* cr = p.Cr();
    // The seed includes the nugget count, so a gold cell and a plain one of the same variant have
    // different pebbles. Pebbles and nuggets draw from one sequence, and changing the number of
    // pebbles also moves the nuggets.
    Rng rng = Rng::ForName("pebbles" + std::to_string(variant) + "-" + std::to_string(goldNuggets));
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Range(5, S - 5), y = rng.Range(5, S - 5), r = rng.Range(1.2, 2.6);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r * 1.3, r);
        CirclePath(cr, 0, 0, 1);
        cairo_restore(cr);
        BallGradient(cr, x, y, r * 1.3, Hex("#f0ece4"), Hex("#9a968e"), Hex("#4a4640"));
        cairo_fill(cr);
    }
    for (int i = 0; i < goldNuggets; ++i) {
        // Centres stay 8 pixels inside the cell, while a nugget reaches at most 5.6 * 1.15, about
        // 6.4, so none is cut off at the border.
        const double x = rng.Range(8, S - 8), y = rng.Range(8, S - 8), r = rng.Range(3.8, 5.6);
        cairo_new_sub_path(cr);
        for (int k = 0; k < 7; ++k) {
            // Seven corners at even angles, each with its own radius, give a rough lump; the
            // factor 0.8 on y below flattens it.
            const double a = k * 2 * M_PI / 7, rr = r * rng.Range(0.7, 1.15);
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a) * 0.8);
        }
        cairo_close_path(cr);
        BallGradient(cr, x, y, r, Hex("#fffbd0"), Hex("#f8c818"), Hex("#8a5a04"));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.35, 0.2, 0, 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        StarPath(cr, x - r * 0.3, y - r * 0.35, 2.2, 0.4, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
    return p;
}

// The rim of an earth mass on the sides given by `mask` (top 1, right 2, bottom 4, left 8): a
// crumbly lit lip inside the cell, a few crumbs over the edge, and grass along the top when `grassy`.
Picture EarthEdge(int mask, bool grassy) {
    // The picture is larger than the cell, which sits at (o, o) with an equal margin on every
    // side. Crumbs, shadow and grass need that margin because they reach past the cell.
    const int E = kEarthEdgeSize, o = (E - S) / 2;
    // One seed serves every mask, so a given side has the same outline in all the pictures that
    // include it.
    Noise noise(Rng::HashName("earth edge"));
    Picture lip(E, E);
    cairo_t* cr = lip.Cr();
    // Point `t` (0..1) along a side, `in` pixels inside the cell's edge (negative: outside).
    auto at = [&](int side, double t, double in) -> Pt2 {
        // The sides run clockwise as t grows: top to the right, right side downward, bottom to the
        // left, left side upward. All bands therefore wind the same way, which the fill below
        // relies on.
        const double along = t * S;
        switch (side) {
        case 1: return {o + along, o + in};
        case 2: return {o + S - in, o + along};
        case 4: return {o + S - along, o + S - in};
        default: return {o + in, o + S - along};
        }
    };
    const int steps = 16;
    // The outer line lies slightly outside the cell: a noise sample of 0 gives 0.8 + 1.3 * 0.5 =
    // 1.45 pixels. It depends only on side and index, so the dark line drawn later retraces it
    // exactly.
    auto outer = [&](int side, int i) {
        const double t = static_cast<double>(i) / steps;
        return at(side, t, -0.8 - 1.3 * (noise.Sample(t * 9 + side * 31, 3.0) * 0.5 + 0.5));
    };
    // The inner line wavers around 8.5 pixels inside the cell, which sets how wide the lip is.
    auto inner = [&](int side, int i) {
        const double t = static_cast<double>(i) / steps;
        return at(side, t, 8.5 + 3 * noise.Sample(t * 6 + side * 50, side * 7.0));
    };
    for (int side : {1, 2, 4, 8}) {
        if (!(mask & side)) continue;
        cairo_new_sub_path(cr);
        for (int i = 0; i <= steps; ++i) cairo_line_to(cr, outer(side, i).x, outer(side, i).y);
        for (int i = steps; i >= 0; --i) cairo_line_to(cr, inner(side, i).x, inner(side, i).y);
        cairo_close_path(cr);
    }
    // Bands of adjoining sides overlap at the corners. With the winding rule and equal direction
    // they merge, where an even-odd fill would punch a hole in each corner.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Only the coverage of the white shape is used from here on, as the mask for the earth colour
    // and as the base of its relief.
    const Plane band = AlphaOf(lip);
    Picture painted = Painted(band, [&](int x, int y) {
        const double n = noise.Fractal(x * 0.25, y * 0.25, 3) * 0.5 + 0.5;
        return Mix(Hex("#e0aa70"), Hex("#7a4a22"), n);
    });
    Plane h = band;
    Blur(h, 2);
    for (float& v : h.values) v *= 6.0f;
    ApplyRelief(painted, h, 1.0, 0.12);
    // A dark line where the earth ends.
    cairo_t* pc = painted.Cr();
    for (int side : {1, 2, 4, 8}) {
        if (!(mask & side)) continue;
        cairo_new_path(pc);
        for (int i = 0; i <= steps; ++i) cairo_line_to(pc, outer(side, i).x, outer(side, i).y);
        cairo_set_source_rgba(pc, 0.16, 0.07, 0.02, 0.95);
        cairo_set_line_width(pc, 2);
        cairo_set_line_join(pc, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pc);
    }
    Picture out(E, E);
    // The shadow goes into the picture first and the earth is pasted over it, so it shows only
    // where the earth doesn't cover it.
    PaintShadow(out, painted, 1.2, 2, 2, Rgba{0.1, 0.05, 0.0, 0.75});
    out.Paste(painted, 0, 0);
    // Grass is added only if the top side is part of the mask; for other masks the flag changes
    // nothing.
    if (grassy && (mask & 1)) {
        cairo_t* g = out.Cr();
        Rng rng = Rng::ForName("grass" + std::to_string(mask));
        // A turf strip along the top, then blades standing up over it.
        cairo_new_sub_path(g);
        cairo_move_to(g, o, o - 1);
        for (int i = 0; i <= 12; ++i) cairo_line_to(g, o + i * S / 12.0, o + 4 + 1.5 * noise.Sample(i * 0.9, 70));
        cairo_line_to(g, o + S, o - 1);
        cairo_close_path(g);
        VerticalGradient(g, o - 1, o + 6, Hex("#9ae05a"), Hex("#3a8a20"));
        cairo_fill(g);
        for (int i = 0; i < 22; ++i) {
            // Blades are rooted 2 pixels inside the cell and are 3.5 to 7.5 long, so their tips
            // end 1.5 to 5.5 pixels above its top edge, in the margin.
            const double x = o + rng.Range(1, S - 1), len = rng.Range(3.5, 7.5), lean = rng.Range(-2.5, 2.5);
            cairo_move_to(g, x - 1.3, o + 2);
            cairo_line_to(g, x + lean, o + 2 - len);
            cairo_line_to(g, x + 1.3, o + 2);
            cairo_close_path(g);
            const Rgba c = Mix(Hex("#b8f070"), Hex("#3a9a28"), rng.Unit());
            SetSource(g, c);
            cairo_fill(g);
        }
    }
    return out;
}

// --- frame ------------------------------------------------------------------------------------------

// A wooden bar lying along one side of the cell, with a gold trim on the side that faces the floor.
// `side`: 1 top, 2 right, 4 bottom, 8 left (the side of the cell where the floor is).
void FrameBar(Picture& p, int side, const Noise& noise) {
    const bool vertical = side == 2 || side == 8;
    // Starts from the whole cell and narrows one dimension to kFrameBar. Bars on the right and
    // bottom are also moved, so that each touches the cell edge named by `side`.
    double x = 0, y = 0, w = S, h = S;
    if (side == 1) h = kFrameBar;
    if (side == 4) {
        y = S - kFrameBar;
        h = kFrameBar;
    }
    if (side == 8) w = kFrameBar;
    if (side == 2) {
        x = S - kFrameBar;
        w = kFrameBar;
    }
    const Plane mask = MaskFrom(S, S, [&](cairo_t* cr) { cairo_rectangle(cr, x, y, w, h); });
    const WoodTone tone{Hex("#b0703c"), Hex("#5a2e12"), 0.2, 1.4};
    Picture bar = Painted(mask, [&](int px, int py) {
        // Swapping the coordinates for vertical bars turns the grain, so that it follows the
        // length of the bar in both directions.
        return vertical ? WoodColour(noise, py, px * 1.0, tone) : WoodColour(noise, px, py * 1.0, tone);
    });
    // Rounded profile across the bar.
    Plane height(S, S);
    for (int py = 0; py < S; ++py)
        for (int px = 0; px < S; ++px) {
            // Runs from 0 to 1 across the bar, and half a sine wave over it gives a rounded
            // profile: 0 at both edges and 4 in the middle. The clamp keeps pixels outside the bar
            // flat.
            const double across = vertical ? (px - x) / w : (py - y) / h;
            height.At(px, py) = static_cast<float>(std::sin(std::clamp(across, 0.0, 1.0) * M_PI) * 4);
        }
    ApplyRelief(bar, height, 1.0, 0.2);
    cairo_t* cr = bar.Cr();
    // Gold trim toward the floor, dark seam on the far side.
    const double t = 2.2;
    cairo_new_path(cr);
    switch (side) {
    case 1:
        cairo_move_to(cr, 0, t);
        cairo_line_to(cr, S, t);
        break;
    case 4:
        cairo_move_to(cr, 0, S - t);
        cairo_line_to(cr, S, S - t);
        break;
    case 8:
        cairo_move_to(cr, t, 0);
        cairo_line_to(cr, t, S);
        break;
    default:
        cairo_move_to(cr, S - t, 0);
        cairo_line_to(cr, S - t, S);
        break;
    }
    // Trim and seam are drawn after the relief, on the bar's own picture. The trim lies 2.2 pixels
    // from the cell edge and the seam half a pixel inside the bar's opposite edge.
    GoldStroke(cr, 0, S, 3);
    cairo_new_path(cr);
    switch (side) {
    case 1:
        cairo_move_to(cr, 0, kFrameBar - 0.5);
        cairo_line_to(cr, S, kFrameBar - 0.5);
        break;
    case 4:
        cairo_move_to(cr, 0, S - kFrameBar + 0.5);
        cairo_line_to(cr, S, S - kFrameBar + 0.5);
        break;
    case 8:
        cairo_move_to(cr, kFrameBar - 0.5, 0);
        cairo_line_to(cr, kFrameBar - 0.5, S);
        break;
    default:
        cairo_move_to(cr, S - kFrameBar + 0.5, 0);
        cairo_line_to(cr, S - kFrameBar + 0.5, S);
        break;
    }
    cairo_set_source_rgba(cr, 0.16, 0.07, 0.02, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    p.Paste(bar, 0, 0);
}

// A corner block in one corner of the cell (`cx`, `cy` 0 or 1): outer corners carry a gold knob,
// inner corners a small rivet where the two bars meet.
Picture FrameCorner(int cx, int cy, bool outer) {
    Picture p(S, S);
    const double x = cx ? S - kFrameBar : 0, y = cy ? S - kFrameBar : 0;
    const Plane mask = MaskFrom(S, S, [&](cairo_t* cr) {
        // An outer block is 2 pixels larger than the bars' width and grows toward the middle of
        // the cell. For a right or bottom corner its origin moves back by the same 2 pixels, so it
        // still ends flush with the cell's edge.
        if (outer) RoundedRectPath(cr, x - (cx ? 2 : 0), y - (cy ? 2 : 0), kFrameBar + 2, kFrameBar + 2, 3);
        else cairo_rectangle(cr, x, y, kFrameBar, kFrameBar);
    });
    Noise noise(Rng::HashName("frame corner"));
    const WoodTone tone{Hex("#a8683a"), Hex("#4a240c"), 0.2, 1.4};
    // Using the sum and difference of the coordinates turns the grain by 45 degrees, so the block
    // follows neither of the bars it joins.
    Picture block = Painted(mask, [&](int px, int py) { return WoodColour(noise, px + py, px - py * 1.0, tone); });
    Plane h = mask;
    Blur(h, 2);
    for (float& v : h.values) v *= 4;
    ApplyRelief(block, h, 1.0, 0.2);
    cairo_t* cr = block.Cr();
    const double kx = x + kFrameBar / 2.0, ky = y + kFrameBar / 2.0;
    if (outer) {
        CirclePath(cr, kx, ky, 5.6);
        BallGradient(cr, kx, ky, 5.6, Hex("#fffbe0"), Hex("#f0b828"), Hex("#7a4a04"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.1);
    } else {
        // Mitre line where the two bars meet.
        cairo_move_to(cr, cx ? S : 0, cy ? S : 0);
        cairo_line_to(cr, cx ? S - kFrameBar : kFrameBar, cy ? S - kFrameBar : kFrameBar);
        cairo_set_source_rgba(cr, 0.16, 0.07, 0.02, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Sits 2.5 pixels in from the cell's corner and is drawn after the mitre line, covering
        // its start.
        Rivet(cr, cx ? S - 2.5 : 2.5, cy ? S - 2.5 : 2.5, 2.2);
    }
    p.Paste(block, 0, 0);
    return p;
}

// --- shards -----------------------------------------------------------------------------------------

// One corner quarter of a picture, with a jagged break along its inner sides.
Picture Quarter(Picture& whole, int qx, int qy, uint64_t seed) {
    // One pixel more than half, rounded down, so that opposite quarters overlap slightly and no
    // middle row or column is lost when S is odd.
    const int q = S / 2 + 1;
    Rng rng(seed);
    Picture out(q, q);
    cairo_t* cr = out.Cr();
    const double ox = qx ? q : 0, oy = qy ? q : 0;  // the outer corner of this quarter
    cairo_move_to(cr, ox, oy);
    // Along the quarter's outer edges, then a zig-zag back through the inside.
    cairo_line_to(cr, qx ? 0 : q, oy);
    // Four jittered points form the break. In the upper left quarter without jitter, the last one
    // (t = 1) is at 0.7 q across and 0.5 q down; the other quarters mirror this.
    for (int i = 1; i <= 4; ++i) {
        const double t = i / 4.0;
        const double jag = rng.Range(-4, 4);
        const double px = qx ? t * q * 0.3 + jag : q - t * q * 0.3 + jag;
        const double py = qy ? (1 - t) * 0 + t * q * 0.5 + rng.Range(-3, 3) : q - t * q * 0.5 + rng.Range(-3, 3);
        // Jitter could push a point outside the picture, so both coordinates are held between 0
        // and q.
        cairo_line_to(cr, std::clamp(px, 0.0, double(q)), std::clamp(py, 0.0, double(q)));
    }
    cairo_line_to(cr, ox, qy ? 0 : q);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Shifting the source by S - q brings the right or bottom part of the whole picture into this
    // small one. The clip set just before limits the paint to the broken shape.
    cairo_set_source_surface(cr, whole.Surface(), qx ? -(S - q) : 0, qy ? -(S - q) : 0);
    cairo_paint(cr);
    return out;
}

Picture Splinter(int variant) {
    Noise noise(Rng::HashName("splinter" + std::to_string(variant)));
    Rng rng = Rng::ForName("splinter" + std::to_string(variant));
    // Variants 1 to 4 are 32 to 38 pixels long. The random draws in the outline below are taken in
    // order, so inserting one changes all the corners after it.
    const int w = 30 + variant * 2, h = 12;
    const Plane mask = MaskFrom(w, h, [&](cairo_t* cr) {
        cairo_move_to(cr, 1, 2);
        cairo_line_to(cr, w * 0.55, rng.Range(1, 3));
        cairo_line_to(cr, w - 1, rng.Range(3, 6));
        cairo_line_to(cr, w - rng.Range(2, 6), h - 2);
        cairo_line_to(cr, w * 0.4, h - rng.Range(1, 3));
        cairo_line_to(cr, 2, h - 3);
        cairo_close_path(cr);
    });
    Picture p = Painted(mask, [&](int x, int y) { return WoodColour(noise, x, y * 1.0, PlankTone()); });
    Plane hgt = mask;
    Blur(hgt, 1);
    for (float& v : hgt.values) v *= 2.5f;
    ApplyRelief(p, hgt, 1, 0.1);
    return p;
}

Picture Clod(int variant, int size) {
    Noise noise(Rng::HashName("clod" + std::to_string(variant)));
    Rng rng = Rng::ForName("clod" + std::to_string(variant));
    const Plane mask = MaskFrom(size, size, [&](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (int k = 0; k < 9; ++k) {
            // Nine corners at even angles, between 0.65 and 1 times 45 percent of the size. At
            // size 18 the radius is 5.3 to 8.1 around a centre at 9, so the outline stays inside
            // the picture.
            const double a = k * 2 * M_PI / 9, r = size * 0.45 * rng.Range(0.65, 1.0);
            cairo_line_to(cr, size / 2.0 + r * std::cos(a), size / 2.0 + r * std::sin(a));
        }
        cairo_close_path(cr);
    });
    Picture p = Painted(mask, [&](int x, int y) {
        return Mix(Hex("#b07a48"), Hex("#4a2a10"), noise.Fractal(x * 0.3, y * 0.3, 3) * 0.5 + 0.5);
    });
    Plane h = mask;
    Blur(h, 2);
    for (float& v : h.values) v *= 4;
    ApplyRelief(p, h, 1, 0.1);
    return p;
}

}  // namespace

// Pictures are built independently of each other, so the order of these calls doesn't affect how
// any of them looks. The strings are the keys under which the pictures are stored.
void AddTiles(PictureSet& atlas) {
    atlas.Add("backclear", FloorPicture(0));
    atlas.Add("backclearct", FloorPicture(1));
    atlas.Add("backcleart", FloorPicture(2));
    atlas.Add("backclearl", FloorPicture(3));
    atlas.Add("backcleartl", FloorPicture(4));
    atlas.Add("backfill", MetalFloor(true));
    atlas.Add("blocker", MetalFloor(false));
    atlas.Add("cage", Cage());
    atlas.Add("chaineh", ChainLock());
    atlas.Add("chaine1", Chain(false));
    atlas.Add("chaine2", Chain(true));
    // Names count from 1 while Glass takes variants 0 to 2, hence the v - 1.
    for (int v = 1; v <= 3; ++v) atlas.Add("tileglass" + std::to_string(v), Glass(v - 1));
    atlas.Add("plank1", Planks(1));
    atlas.Add("plank2", Planks(2));
    atlas.Add("tileterre1", Earth(1, 0));
    atlas.Add("tileterre2", Earth(2, 0));
    atlas.Add("tileterregold1", Earth(1, 2));
    atlas.Add("tileterregold2", Earth(2, 5));
    // Covers all 15 combinations of one or more sides; 5, for example, is top and bottom. Odd
    // numbers contain the top side, and only those get a grassy version, because the flag would
    // make no difference to the others.
    for (int m = 1; m <= 15; ++m) {
        atlas.Add("brdterre" + std::to_string(m), EarthEdge(m, false));
        if (m % 2) atlas.Add("brdterregr" + std::to_string(m), EarthEdge(m, true));
    }
    Noise grain(Rng::HashName("board frame"));
    // Each name is paired with the cell side that faces the floor, which is the opposite one:
    // "btop" lies above the floor and so hugs the bottom of its cell (4). The corners below follow
    // the same logic, with "btopleft" in the lower right of its cell.
    const struct {
        const char* name;
        int side;
    } bars[] = {{"bright", 8}, {"bleft", 2}, {"bbottom", 1}, {"btop", 4}};
    for (const auto& b : bars) {
        Picture p(S, S);
        FrameBar(p, b.side, grain);
        atlas.Add(b.name, std::move(p));
    }
    atlas.Add("bbottomright", FrameCorner(0, 0, true));
    atlas.Add("binnertopleft", FrameCorner(0, 0, false));
    atlas.Add("bbottomleft", FrameCorner(1, 0, true));
    atlas.Add("binnertopright", FrameCorner(1, 0, false));
    atlas.Add("btopright", FrameCorner(0, 1, true));
    atlas.Add("binnerbottomleft", FrameCorner(0, 1, false));
    atlas.Add("btopleft", FrameCorner(1, 1, true));
    atlas.Add("binnerbottomright", FrameCorner(1, 1, false));
    // The same variant as "tileglass1", so the shards match that pane. The order of the names must
    // agree with i % 2 for the column and i / 2 for the row.
    Picture glass = Glass(0);
    const char* quarters[] = {"tileglasstl", "tileglasstr", "tileglassbl", "tileglassbr"};
    for (int i = 0; i < 4; ++i) atlas.Add(quarters[i], Quarter(glass, i % 2, i / 2, Rng::HashName(quarters[i])));
    for (int v = 1; v <= 4; ++v) atlas.Add("plankeclat" + std::to_string(v), Splinter(v));
    atlas.Add("terreeclat1", Clod(1, 18));
    atlas.Add("terreeclat2", Clod(2, 14));
    atlas.Add("terreeclat3", Clod(3, 22));
}
