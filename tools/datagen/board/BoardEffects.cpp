// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/BoardEffects.h"

#include "board/BoardDrawing.h"
#include "board/PictureSet.h"
#include "common/Effects.h"
#include "common/Rng.h"
#include "common/Shapes.h"
#include "common/TextArt.h"
#include "texts/TextTables.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws the board's effects, still and animated, and files them in picture sets under fixed names.
// The animated ones take a frame index f and a frame count n, and turn them into a progress
// fraction that sets size, reach or fading. Random shapes come from a generator made from a fixed
// name inside the drawing function. AddEffects stores each frame as a picture of its own and
// returns animations that refer to those frames by name, so both sides must spell the names alike.
// AddBanners does the lettering, which depends on the language tables.
const char* const kDisplayFace = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";

// A gold corner bracket; (fx, fy) = (1, 1) opens towards the lower right (the top-left corner).
Picture Corner(int fx, int fy) {
    const int s = 20;
    Picture shape(s, s);
    cairo_t* cr = shape.Cr();
    // The origin moves to the bracket's elbow, 3 pixels in from its corner, and the scale by 1 or
    // -1 mirrors the arms. One path thus serves all four corners: with fx = -1 the elbow is at x =
    // 17 and the arm runs back to x = 4.
    cairo_translate(cr, fx > 0 ? 3 : s - 3, fy > 0 ? 3 : s - 3);
    cairo_scale(cr, fx, fy);
    cairo_move_to(cr, 0, 13);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, 13, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, kBoardInk);
    cairo_set_line_width(cr, 6.5);
    // The path is kept for the gold stroke below. Gold 3.8 wide over ink 6.5 wide leaves 1.35
    // pixels of ink showing on each side.
    cairo_stroke_preserve(cr);
    // Resetting the matrix does not move the path, which cairo has already transformed. It makes
    // the gradient run from the picture's top left to its bottom right in all four corners, so the
    // light does not flip with the bracket.
    cairo_identity_matrix(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, s, s);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.97, 0.75);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 1, 0.78, 0.2);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.75, 0.45, 0.05);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 3.8);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // The shadow is added to the finished, already mirrored shape, so it falls the same way for
    // every corner.
    return WithShadow(shape, 0.8, 1.2, 1, 0.6);
}

// A fat green arrow pointing right (or left when mirrored), the hint's pointer.
Picture HintArrow(bool left) {
    const int w = 30, h = 26;
    Picture shape(w, h);
    cairo_t* cr = shape.Cr();
    if (left) {
        // Shift, then flip: x becomes 30 - x, so the tip at 28 lands at 2 and the arrow stays
        // inside the picture.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    PolygonPath(cr, {{2, 9}, {14, 9}, {14, 2.5}, {28, 13}, {14, 23.5}, {14, 17}, {2, 17}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    VerticalGradient(cr, 2, 24, Hex("#e8ffb0"), Hex("#3aa020"));
    // The path must survive the fill, because Ink strokes the same outline and then clears it.
    cairo_fill_preserve(cr);
    Ink(cr, 1.8);
    // A highlight just below the shaft's upper edge, which lies at y = 9.
    cairo_move_to(cr, 4, 10.5);
    cairo_line_to(cr, 15, 10.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Stacked from back to front: pale halo, dark shadow, arrow. Pasting the arrow last keeps both
    // blurs behind it.
    Picture out(w, h);
    PaintShadow(out, shape, 0, 0, 3, Rgba{1, 1, 0.7, 0.9});  // a light halo so it reads on dark wood
    PaintShadow(out, shape, 1, 1.5, 1, Rgba{0.05, 0.02, 0, 0.6});
    out.Paste(shape, 0, 0);
    return out;
}

// Fire explosion frame f of n: a spiky flash of flame that opens, then smoke puffs and sparks.
Picture Explosion(int f, int n, int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    // Here t runs from exactly 0 to exactly 1, so n must be at least 2. R stops short of half the
    // size, which leaves a margin of about 3 pixels in a 96-pixel picture.
    const double t = static_cast<double>(f) / (n - 1), c = size / 2.0, R = size * 0.47;
    Rng rng = Rng::ForName("explosion");
    // Smoke behind the flame, growing and thinning.
    if (t > 0.25) {
        // Rescales the rest of the time to 0..1. With 10 frames smoke first appears at f = 3 (t =
        // 0.33, s = 0.11), and its alpha reaches 0 in the last frame.
        const double s = (t - 0.25) / 0.75;
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * M_PI / 9 + rng.Range(-0.3, 0.3);
            const double d = R * (0.35 + 0.45 * s), r = R * (0.2 + 0.18 * s) * rng.Range(0.8, 1.2);
            CirclePath(cr, c + d * std::cos(a), c + d * std::sin(a), r);
            cairo_set_source_rgba(cr, 0.55, 0.48, 0.45, 0.75 * (1 - s));
            cairo_fill(cr);
        }
    }
    // Full strength up to t = 0.6, then a fade that ends at t = 0.9. With 10 frames, f = 6 gives
    // 0.78, f = 7 gives 0.41 and f = 9 gives 0, which skips the flame altogether.
    const double flame = t < 0.6 ? 1.0 : std::max(0.0, 1 - (t - 0.6) / 0.3);
    if (flame > 0) {
        // The flame opens from 45% of R to its full reach at t = 0.35, well before it starts to
        // fade.
        const double outer = R * (0.45 + 0.55 * std::min(1.0, t / 0.35)), inner = outer * 0.62;
        // With no current point, the first cairo_line_to of the loop acts as a move, so the loop
        // needs no special first step.
        cairo_new_sub_path(cr);
        for (int i = 0; i < 24; ++i) {
            const double a = i * M_PI / 12 + 0.2;
            // Even points are tips and odd ones notches. Every fourth point keeps its full radius
            // and the others are cut to 0.9, so six long spikes alternate with six shorter ones.
            const double r = (i % 2 ? inner : outer) * (i % 4 == 0 ? 1.0 : 0.9);
            cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, outer);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, flame);
        cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.9, 0.3, flame);
        cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 0.5, 0.08, flame);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.15, 0.05, flame);
        cairo_set_source(cr, g);
        // Keeps the spiky path so that the dark red outline can follow the same edge.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, 0.45, 0.08, 0.02, 0.8 * flame);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        Glow(cr, c, c, inner * 0.8, Rgba{1, 1, 1, 0.9 * flame}, Rgba{1, 1, 0.6, 0});
    }
    for (int i = 0; i < 10; ++i) {
        const double a = rng.Range(0, 2 * M_PI), d = R * (0.3 + 0.7 * t) * rng.Range(0.75, 1.0);
        // The sparks shrink from radius 5 to 1 while they move outwards. Their alpha falls only to
        // 0.2, so they are still faintly there in the last frame.
        StarPath(cr, c + d * std::cos(a), c + d * std::sin(a), 4 * (1 - t) + 1, 0.8, 4, a);
        cairo_set_source_rgba(cr, 1, 0.92, 0.5, 1 - t * 0.8);
        cairo_fill(cr);
    }
    return p;
}

// The quiet pop of a piece matched outside a cascade: a ring of white-gold sparkles.
Picture Pop(int f, int n, int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    // Time is taken at the middle of the frame, so it never reaches 0 or 1: with 8 frames it runs
    // from 0.0625 to 0.9375.
    const double t = (f + 0.5) / n, c = size / 2.0, R = size * 0.45;
    // Stays at 1 until t = 1/6, then falls evenly; the last of 8 frames still has 0.075, so no
    // frame is blank.
    const double fade = std::clamp(1.2 - t * 1.2, 0.0, 1.0);
    Glow(cr, c, c, R * (0.35 + 0.4 * t), Rgba{1, 1, 0.9, fade}, Rgba{1, 0.85, 0.4, 0});
    // cairo_arc draws a line from any current point to its start; a new sub-path rules that out.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, R * (0.25 + 0.7 * t), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 0.8, 0.25, 0.95 * fade);
    // The ring gets thinner as it widens, from about 8.6 pixels in the first of 8 frames to 2.4 in
    // the last.
    cairo_set_line_width(cr, 7 * (1 - t) + 2);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.3, d = R * (0.25 + 0.7 * t);
        const double x = c + d * std::cos(a), y = c + d * std::sin(a), r = 9 * (1 - t) + 2.5;
        StarPath(cr, x, y, r, r * 0.22, 4);
        cairo_set_source_rgba(cr, 0.75, 0.45, 0.05, 0.8 * fade);
        cairo_set_line_width(cr, 1.6);
        // The dark outline goes down first and the light fill covers its inner half, so the small
        // stars keep their shape on a bright background.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.85, fade);
        cairo_fill(cr);
    }
    return p;
}

// The cascade burst: a golden ring with rays, growing and fading.
Picture ComboBurst(int f, int n, int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double t = (f + 0.5) / n, c = size / 2.0, R = size * 0.47;
    const double fade = std::clamp(1.25 - t * 1.25, 0.0, 1.0);
    for (int i = 0; i < 12; ++i) {
        // The rays turn slowly as they grow: 0.6 radians over the whole time, about 31 degrees
        // between the first and last of 12 frames.
        const double a = i * M_PI / 6 + t * 0.6;
        // Each ray is a thin triangle. Its base sits on a circle of 15% of R, and its tip moves
        // from half of R out towards all of it.
        cairo_move_to(cr, c + R * 0.15 * std::cos(a - 0.12), c + R * 0.15 * std::sin(a - 0.12));
        cairo_line_to(cr, c + R * (0.5 + 0.5 * t) * std::cos(a), c + R * (0.5 + 0.5 * t) * std::sin(a));
        cairo_line_to(cr, c + R * 0.15 * std::cos(a + 0.12), c + R * 0.15 * std::sin(a + 0.12));
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.85, 0.35, 0.8 * fade);
        cairo_fill(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, R * (0.3 + 0.65 * t), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 0.95, 0.6, fade);
    cairo_set_line_width(cr, 7 * (1 - t) + 1.5);
    cairo_stroke(cr);
    // Painted last, so that it hides the bases of the rays under one bright centre.
    Glow(cr, c, c, R * 0.5, Rgba{1, 1, 0.85, 0.8 * fade}, Rgba{1, 0.8, 0.3, 0});
    return p;
}

// Icy burst where the colour spell strikes.
Picture IceBurst(int f, int n, int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double t = (f + 0.5) / n, c = size / 2.0, R = size * 0.46;
    const double fade = std::clamp(1.25 - t * 1.25, 0.0, 1.0);
    Glow(cr, c, c, R * (0.5 + 0.5 * t), Rgba{0.85, 0.95, 1, 0.9 * fade}, Rgba{0.3, 0.6, 1, 0});
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.2, d = R * (0.15 + 0.75 * t);
        const double x = c + d * std::cos(a), y = c + d * std::sin(a);
        // The shard is laid out along x and turned to face outwards, its longer point (6 against
        // 5) leading. Restoring brings back the matrix but keeps the path, which is then filled
        // and stroked.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, -5, 0);
        cairo_line_to(cr, 0, -2.5);
        cairo_line_to(cr, 6, 0);
        cairo_line_to(cr, 0, 2.5);
        cairo_close_path(cr);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.9, 0.97, 1, fade);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.2, 0.45, 0.8, fade);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    return p;
}

// The colour spell's bolt, drawn lying along x over its 128-pixel width.
Picture Lightning() {
    const int w = 128, h = 32;
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    Rng rng = Rng::ForName("storm bolt");
    std::vector<std::pair<double, double>> pts;
    // 17 points, 8 pixels apart. Both ends stay at mid-height, so the bolt meets its axis there.
    // The others stray up to 9 pixels, which with the widest stroke still fits the height of 32.
    for (int i = 0; i <= 16; ++i) pts.push_back({i * w / 16.0, h / 2.0 + (i == 0 || i == 16 ? 0 : rng.Range(-9, 9))});
    // The same zigzag is stroked three times, from a wide faint blue to a thin solid white, so the
    // bright core lies on top of its own glow.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_new_path(cr);
        for (const auto& [x, y] : pts) cairo_line_to(cr, x, y);
        const double widths[3] = {9, 4.5, 1.8};
        const Rgba colours[3] = {{0.45, 0.6, 1, 0.35}, {0.7, 0.85, 1, 0.8}, {1, 1, 1, 1}};
        SetSource(cr, colours[pass]);
        cairo_set_line_width(cr, widths[pass]);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    return p;
}

// The middle stays clear and the ring is brightest at 0.8 of the radius, 25.6 pixels out for a
// size of 64. cairo_paint fills the whole square, but beyond the radius the gradient continues its
// last stop, which is transparent, so the corners stay empty.
Picture Halo(int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.95, 0.8, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    return p;
}

// The same colour serves as centre and rim because Glow itself fades the rim to nothing; the hue
// then stays constant. The white glow at half the radius gives the spark its hot core.
Picture Spark(int size, const Rgba& colour) {
    Picture p(size, size);
    Glow(p.Cr(), size / 2.0, size / 2.0, size / 2.0, colour, colour);
    Glow(p.Cr(), size / 2.0, size / 2.0, size / 4.0, Rgba{1, 1, 1, 1}, Rgba{1, 1, 1, 1});
    return p;
}

// The radius is 1 short of half the size to leave room for the outer 0.6 pixels of the rim. At
// size 10 that gives a radius of 4, with a highlight of radius 1 set 1.4 up and to the left.
Picture Bubble(int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0, r = size / 2.0 - 1;
    CirclePath(cr, c, c, r);
    cairo_set_source_rgba(cr, 0.8, 0.95, 1, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    CirclePath(cr, c - r * 0.35, c - r * 0.35, r * 0.25);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    return p;
}

// A soft-edged white square. Only the alpha of the drawn shape is blurred, and the picture is then
// rebuilt from it, so the edge fades without turning grey.
Picture WhiteFlash() {
    const int s = 55;
    Picture p(s, s);
    cairo_t* cr = p.Cr();
    RoundedRectPath(cr, 1, 1, s - 2, s - 2, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    Plane a = AlphaOf(p);
    Blur(a, 2);
    Picture out(s, s);
    uint32_t* px = out.Pixels();
    for (size_t i = 0; i < a.values.size(); ++i) {
        // In premultiplied white all four channels equal the alpha: 0.85 becomes 217 in each. The
        // clamp keeps a blurred value from spilling into the neighbouring channel.
        const uint32_t v = static_cast<uint32_t>(std::lround(std::clamp(a.values[i], 0.f, 1.f) * 255));
        px[i] = (v << 24) | (v << 16) | (v << 8) | v;
    }
    // Needed because the pixels were written directly and not through cairo.
    out.MarkDirty();
    return out;
}

// Cracks spreading over an earth cell, frame f of n.
Picture Cracks(int f, int n) {
    const int s = 55;
    Picture p(s, s);
    cairo_t* cr = p.Cr();
    Rng rng = Rng::ForName("earth cracks");
    // Reaches exactly 1 in the last frame, which lets every arm run its full length there.
    const double grow = (f + 1.0) / n;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int arm = 0; arm < 6; ++arm) {
        double x = s / 2.0 + rng.Range(-3, 3), y = s / 2.0 + rng.Range(-3, 3);
        double a = arm * M_PI / 3 + rng.Range(-0.4, 0.4);
        cairo_move_to(cr, x, y);
        const int steps = 5;
        for (int i = 0; i < steps; ++i) {
            // The heading is nudged, not chosen anew, so an arm wanders but keeps going roughly
            // outwards.
            a += rng.Range(-0.6, 0.6);
            const double len = rng.Range(3, 5.5);
            // Limits the length by frame: with 4 frames the arms have 1, 2, 3 and finally all 5
            // segments.
            if ((i + 1.0) / steps > grow) break;
            x += len * std::cos(a);
            y += len * std::sin(a);
            cairo_line_to(cr, x, y);
        }
    }
    // All six arms form one path, so crossings do not get darker. The pale stroke goes down first
    // and shows 0.75 pixels on each side of the dark one, like a chipped edge.
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.12, 0.05, 0.0, 0.95);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return p;
}

// A freed spirit: a warm glowing wisp with two bright eyes.
Picture Spirit(int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0;
    Glow(cr, c, c, c, Rgba{1, 0.95, 0.7, 0.7}, Rgba{1, 0.7, 0.3, 0});
    Glow(cr, c, c, c * 0.45, Rgba{1, 1, 0.95, 1}, Rgba{1, 0.9, 0.6, 0});
    // One eye on each side of the centre; at size 40 they lie 3.2 pixels out and have a radius of
    // 1.4.
    for (int side = -1; side <= 1; side += 2) {
        CirclePath(cr, c + side * size * 0.08, c - size * 0.02, size * 0.035);
        cairo_set_source_rgba(cr, 0.35, 0.2, 0.05, 0.8);
        cairo_fill(cr);
    }
    return p;
}

// Lettering in the titles' look, in a picture just large enough for it, its outline and shadow.
Picture Banner(const std::string& text, double size, const Rgba& top, const Rgba& bottom) {
    // The minimum matters for small lettering: size 30 would give 2.1 and gets 2.6, while size 50
    // gives 3.5.
    const double outline = std::max(2.6, size * 0.07);
    // The width is measured with the same face and size that DrawTitle gets below. Change them
    // together, or the text may no longer fit.
    const int w =
        static_cast<int>(std::ceil(TitleTextWidth(text, kDisplayFace, size) + 2 * outline + size * 0.25 + 10));
    // For size 30 this is 37.5 + 5.2 + 8, rounded up to 51.
    const int h = static_cast<int>(std::ceil(size * 1.25 + 2 * outline + 8));
    Picture p(w, h);
    TitleStyle style{kDisplayFace, size, top, bottom, kBoardInk, outline};
    DrawTitle(p, text, w / 2.0, h * 0.5 + size * 0.3, style);
    return p;
}

// The box ends 3 pixels before the right and bottom edges but starts 2 from the left and top,
// leaving more room where the shadow falls. The inner line runs 3 pixels inside the border all
// round.
Picture Tooltip(int w, int h) {
    Picture shape(w, h);
    cairo_t* cr = shape.Cr();
    RoundedRectPath(cr, 2, 2, w - 5, h - 5, 8);
    VerticalGradient(cr, 2, h - 3, Hex("#fff6dc"), Hex("#e8cc98"));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex("#8a5a28"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRectPath(cr, 5, 5, w - 11, h - 11, 6);
    cairo_set_source_rgba(cr, 0.8, 0.55, 0.2, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return WithShadow(shape, 1, 2, 2, 0.5);
}

// Counts from 1, as the picture names in AddEffects do; both must change together or the
// animations will name frames that do not exist.
std::vector<std::string> Frames(const std::string& prefix, int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

}  // namespace

// Compares whole names, so a picture renamed in AddEffects must be renamed here too, or it
// silently counts as not additive.
bool IsAdditiveEffect(const std::string& name) {
    return name == "halobomb" || name == "storm" || name == "luminos" || name == "whiteeffect" ||
        name == "rocketspark" || name == "combomatchglow";
}

// Fills the atlas and returns the animations; the caller needs both, since an animation holds only
// the names of its frames. Still pictures are found by name alone and have no entry in the result.
std::vector<EffectAnim> AddEffects(PictureSet& atlas) {
    std::vector<EffectAnim> anims;
    atlas.Add("seltopleft", Corner(1, 1));
    atlas.Add("seltopright", Corner(-1, 1));
    atlas.Add("selbottomleft", Corner(1, -1));
    atlas.Add("selbottomright", Corner(-1, -1));
    atlas.Add("hintright", HintArrow(false));
    atlas.Add("hintleft", HintArrow(true));

    // Each count is used three times: for the loop, for the timing inside the drawing function and
    // for the list of names. Changing it here keeps them in step.
    const int exploFrames = 10, popFrames = 8, comboFrames = 12, iceFrames = 8, crackFrames = 4;
    // Frames are drawn from index 0 but named from 1, so explo1f1 to explo1f10.
    for (int f = 0; f < exploFrames; ++f) atlas.Add("explo1f" + std::to_string(f + 1), Explosion(f, exploFrames, 96));
    anims.push_back({"explo1", Frames("explo1f", exploFrames), 24, 3, 1});
    for (int f = 0; f < popFrames; ++f) atlas.Add("explopopf" + std::to_string(f + 1), Pop(f, popFrames, 80));
    // The animation's name and the prefix of its frames are independent: explo1png plays
    // explopopf1 to explopopf8.
    anims.push_back({"explo1png", Frames("explopopf", popFrames), 24, 3, 1});
    for (int f = 0; f < comboFrames; ++f) atlas.Add("combof" + std::to_string(f + 1), ComboBurst(f, comboFrames, 64));
    anims.push_back({"combo1", Frames("combof", comboFrames), 30, 3, 2});
    for (int f = 0; f < iceFrames; ++f) atlas.Add("exploglacef" + std::to_string(f + 1), IceBurst(f, iceFrames, 64));
    anims.push_back({"exploglace", Frames("exploglacef", iceFrames), 20, 3, 1});
    for (int f = 0; f < crackFrames; ++f) atlas.Add("crackf" + std::to_string(f + 1), Cracks(f, crackFrames));
    anims.push_back({"animcracks", Frames("crackf", crackFrames), 16, 3, 1});

    const Rgba white = Hex("#ffffff"), cream = Hex("#fff0c0");
    // The number is both the label and part of the name: 5 gives a picture pt5 that reads +5.
    for (int points : {5, 10, 15, 30})
        atlas.Add("pt" + std::to_string(points), Banner("+" + std::to_string(points), 30, white, cream));
    atlas.Add("storm", Lightning());
    atlas.Add("halobomb", Halo(64));
    atlas.Add("rocketspark", Spark(16, Rgba{1, 0.6, 0.15, 0.9}));
    atlas.Add("bubble", Bubble(10));
    atlas.Add("whiteeffect", WhiteFlash());
    atlas.Add("luminos", Spirit(40));
    atlas.Add("tooltip", Tooltip(200, 40));
    return anims;
}

// Draws each banner once per language, sized to its own wording, so translations differ in width.
// Returns false when a banner has no words at all, but still draws the others.
bool AddBanners(PictureSet& english, PictureSet& translated, const std::string& sources) {
    struct BannerLook {
        // `element` is the picture's name in the sets, `code` the key its words are looked up by.
        const char *element, *code;
        double size;
        Rgba top, bottom;
    };
    const BannerLook looks[] = {
        {"combomatch", "bannercombo", 50, Hex("#fff8d0"), Hex("#e08a18")},
        {"levelcomplete", "bannerlevelcomplete", 64, Hex("#fff8d0"), Hex("#e08a18")},
        {"nomoremoves", "bannernomoremoves", 56, Hex("#ffffff"), Hex("#a8d0ff")},
    };
    bool ok = true;
    for (const BannerLook& look : looks) {
        const std::vector<LanguageWords> words = WordsInEveryLanguage(sources, look.code);
        // Remembers the failure without leaving the loop, so one missing text does not cost the
        // other banners.
        ok &= !words.empty();
        for (const LanguageWords& w : words) {
            Picture banner = Banner(w.text, look.size, look.top, look.bottom);
            // English goes into its own set under the plain name. Any other language gets a
            // suffix, as in combomatch_de for "de", because all translations share one set and
            // would otherwise clash.
            if (w.language == "en") english.Add(look.element, std::move(banner));
            else translated.Add(std::string(look.element) + "_" + w.language, std::move(banner));
        }
    }
    return ok;
}
