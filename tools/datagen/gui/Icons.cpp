// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "gui/Icons.h"

#include "common/Atlas.h"
#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/Shapes.h"

#include <cmath>

// Draws the small scene pictures with cairo and hands them to the atlas. AddIcons drives the work:
// it walks the keys below, calls one painter per picture and stores each result by name, with
// frame numbers counted from 1. A medallion joins a gold rim and a dark disc with the drawing that
// Symbol selects by key, so a new key needs a branch there too, or its medallion stays without a
// symbol. The painters build a path, fill it while keeping it, then stroke it, which uses it up;
// several finish in WithShadow.
const std::vector<std::string>& AchievementKeys() {
    static const std::vector<std::string> keys = {
        "score", "chain", "spellused", "challenge", "statue", "money", "rocket", "completion", "cage", "combo"};
    return keys;
}

namespace {

const Rgba kInk = Hex("#3a1d0c");

// Lays the shape over its own shadow in a new picture of the same size. The shadow must go in
// first, or it would darken the shape instead of lying beneath it. The result does not grow to
// make room, so a painter has to leave a margin for the shadow to show.
Picture WithShadow(Picture& shape, int blur = 2) {
    Picture out(shape.Width(), shape.Height());
    PaintShadow(out, shape, 1, 2, blur, Rgba{0, 0, 0, 0.5});
    out.Paste(shape, 0, 0);
    return out;
}

// Strokes the current path and uses it up, because cairo_stroke clears the path. Callers therefore
// fill with cairo_fill_preserve first, so that the same outline is still there to stroke. Colour
// and width stay set on the context afterwards.
void Ink(cairo_t* cr, double width) {
    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Builds a hexagon from corners 60 degrees apart, starting at 30 degrees, so that it stands on a
// point with upright left and right sides. With r 10 the first corner lies 8.66 right of the
// centre and 5 below it.
void Gem(cairo_t* cr, double cx, double cy, double r, const Rgba& colour) {
    // Leaves no current point, so the first cairo_line_to acts as a move and no stray line leads
    // to the first corner.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + i * M_PI / 3;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    BallGradient(cr, cx, cy, r, Mix(colour, Hex("#ffffff"), 0.7), colour, Mix(colour, Hex("#000000"), 0.5));
    cairo_fill_preserve(cr);
    Ink(cr, 1.4);
}

// The symbol of each achievement on its medallion, drawn around (c, c) within radius r.
void Symbol(cairo_t* cr, const std::string& key, double c, double r) {
    // Caps and joins stay set for whichever branch runs. A key that matches no branch draws
    // nothing.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (key == "score") {
        StarPath(cr, c, c + 1, r * 0.8, r * 0.36, 5);
        BallGradient(cr, c, c, r * 0.8, Hex("#fffbe0"), Hex("#ffc830"), Hex("#b06a00"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.6);
    } else if (key == "chain") {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // The links climb to the right: with r 19.5 their centres lie at (-9.75, 4.875), (0,
            // 0) and (9.75, -4.875) from the middle, y counting downwards.
            cairo_translate(cr, c - r * 0.5 + i * r * 0.5, c + r * 0.25 - i * r * 0.25);
            cairo_rotate(cr, -0.6);
            cairo_scale(cr, r * 0.36, r * 0.22);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // The unit circle became an ellipse while the scale was in force; dropping the scale
            // before the strokes keeps the line width in pixels and even all round.
            cairo_restore(cr);
            cairo_set_source_rgb(cr, 0.25, 0.22, 0.2);
            cairo_set_line_width(cr, 6);
            // The path is kept for a second, narrower stroke: 3.5 px of light over 6 px of dark
            // leaves a dark edge of 1.25 px on each side.
            cairo_stroke_preserve(cr);
            cairo_set_source_rgb(cr, 0.78, 0.78, 0.8);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
    } else if (key == "spellused") {
        cairo_move_to(cr, c - r * 0.6, c + r * 0.6);
        cairo_line_to(cr, c + r * 0.25, c - r * 0.25);
        cairo_set_source_rgb(cr, 0.15, 0.08, 0.04);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.45, 0.25, 0.12);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        StarPath(cr, c + r * 0.35, c - r * 0.35, r * 0.45, r * 0.17, 4, 0.3);
        cairo_set_source_rgb(cr, 1, 1, 0.85);
        cairo_fill_preserve(cr);
        Ink(cr, 1.2);
    } else if (key == "challenge") {
        // The discs go from large to small, since each covers the middle of the one before: radii
        // of 0.8, 0.54 and 0.28 r in red, white and red.
        for (int k = 0; k < 3; ++k) {
            CirclePath(cr, c, c, r * (0.8 - k * 0.26));
            cairo_set_source_rgb(cr, k % 2 ? 1.0 : 0.85, k % 2 ? 1.0 : 0.2, k % 2 ? 1.0 : 0.15);
            cairo_fill_preserve(cr);
            Ink(cr, 1.2);
        }
        cairo_move_to(cr, c + r * 0.75, c - r * 0.75);
        cairo_line_to(cr, c + 1, c - 1);
        Ink(cr, 3);
    } else if (key == "statue") {
        // A little golden owl idol.
        cairo_move_to(cr, c - r * 0.45, c + r * 0.75);
        cairo_curve_to(cr, c - r * 0.6, c, c - r * 0.55, c - r * 0.6, c - r * 0.3, c - r * 0.75);
        // The dip between the ear tips. The right side then repeats the left one mirrored and in
        // reverse order, which closes the body.
        cairo_line_to(cr, c, c - r * 0.55);
        cairo_line_to(cr, c + r * 0.3, c - r * 0.75);
        cairo_curve_to(cr, c + r * 0.55, c - r * 0.6, c + r * 0.6, c, c + r * 0.45, c + r * 0.75);
        cairo_close_path(cr);
        BallGradient(cr, c, c, r * 0.8, Hex("#fff0b0"), Hex("#e0a030"), Hex("#8a5410"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.5);
        for (int s : {-1, 1}) {
            CirclePath(cr, c + s * r * 0.2, c - r * 0.3, r * 0.17);
            cairo_set_source_rgb(cr, 1, 1, 0.95);
            cairo_fill_preserve(cr);
            Ink(cr, 1);
            CirclePath(cr, c + s * r * 0.2, c - r * 0.3, r * 0.07);
            cairo_set_source_rgb(cr, 0.1, 0.05, 0);
            cairo_fill(cr);
        }
    } else if (key == "money") {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // The pile is built from the bottom up, each coin 0.28 r above the last and
            // overlapping it, so the top one is seen whole.
            cairo_translate(cr, c, c + r * 0.45 - i * r * 0.28);
            cairo_scale(cr, r * 0.6, r * 0.22);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            // The gradient spans the pile and not the single coin, so the coins share one run of
            // light from top to bottom.
            VerticalGradient(cr, c - r * 0.3, c + r * 0.6, Hex("#fff2a0"), Hex("#c08010"));
            cairo_fill_preserve(cr);
            Ink(cr, 1.3);
        }
    } else if (key == "rocket") {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        // The rocket is drawn upright around the origin. With y pointing down a positive angle
        // turns clockwise, so the nose ends up at the upper right. Turning and moving leave
        // lengths alone, so strokes inside this block keep their width.
        cairo_rotate(cr, M_PI / 4);
        cairo_move_to(cr, 0, -r * 0.8);
        cairo_curve_to(cr, r * 0.3, -r * 0.5, r * 0.3, r * 0.2, r * 0.22, r * 0.45);
        cairo_line_to(cr, -r * 0.22, r * 0.45);
        cairo_curve_to(cr, -r * 0.3, r * 0.2, -r * 0.3, -r * 0.5, 0, -r * 0.8);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.85, 0.2, 0.15);
        cairo_fill_preserve(cr);
        Ink(cr, 1.4);
        cairo_move_to(cr, -r * 0.18, r * 0.5);
        cairo_line_to(cr, 0, r * 0.9);
        cairo_line_to(cr, r * 0.18, r * 0.5);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 0.75, 0.2);
        cairo_fill(cr);
        CirclePath(cr, 0, -r * 0.2, r * 0.14);
        cairo_set_source_rgb(cr, 0.7, 0.9, 1);
        cairo_fill_preserve(cr);
        Ink(cr, 1);
        cairo_restore(cr);
    } else if (key == "completion") {
        // A little house with a garden tree: the land restored.
        cairo_rectangle(cr, c - r * 0.55, c - r * 0.05, r * 0.65, r * 0.6);
        cairo_set_source_rgb(cr, 0.95, 0.88, 0.7);
        cairo_fill_preserve(cr);
        Ink(cr, 1.3);
        // The roof comes after the wall because it has to cover the wall's upper edge, which lies
        // 0.05 r above the eaves.
        cairo_move_to(cr, c - r * 0.7, c);
        cairo_line_to(cr, c - r * 0.22, c - r * 0.5);
        cairo_line_to(cr, c + r * 0.26, c);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.8, 0.3, 0.2);
        cairo_fill_preserve(cr);
        Ink(cr, 1.3);
        CirclePath(cr, c + r * 0.45, c - r * 0.05, r * 0.3);
        cairo_set_source_rgb(cr, 0.35, 0.7, 0.25);
        cairo_fill_preserve(cr);
        Ink(cr, 1.3);
        // The trunk starts where the crown ends: centre -0.05 r plus radius 0.3 r gives 0.25 r. A
        // left edge at 0.41 r and a width of 0.08 r centre it under the crown at 0.45 r.
        cairo_rectangle(cr, c + r * 0.41, c + r * 0.25, r * 0.08, r * 0.3);
        cairo_set_source_rgb(cr, 0.4, 0.25, 0.1);
        cairo_fill(cr);
    } else if (key == "cage") {
        RoundedRectPath(cr, c - r * 0.55, c - r * 0.55, r * 1.1, r * 1.15, r * 0.3);
        cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 0.25);
        cairo_fill_preserve(cr);
        Ink(cr, 2.5);
        // The gem goes in after the cage's back and before the bars, so that the bars run across
        // it.
        Gem(cr, c, c + r * 0.05, r * 0.33, Hex("#40a0e0"));
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, c + i * r * 0.3, c - r * 0.55);
            cairo_line_to(cr, c + i * r * 0.3, c + r * 0.6);
        }
        cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else if (key == "combo") {
        cairo_move_to(cr, c + r * 0.15, c - r * 0.85);
        cairo_line_to(cr, c - r * 0.45, c + r * 0.1);
        cairo_line_to(cr, c - r * 0.02, c + r * 0.1);
        cairo_line_to(cr, c - r * 0.2, c + r * 0.85);
        cairo_line_to(cr, c + r * 0.5, c - r * 0.15);
        cairo_line_to(cr, c + r * 0.06, c - r * 0.15);
        cairo_close_path(cr);
        VerticalGradient(cr, c - r, c + r, Hex("#fffbd0"), Hex("#ffb020"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.6);
    }
}

// The 3 px taken off the radius leave room for the rim's stroke and the shadow. Size 56 gives
// centre 28, rim radius 25, dark disc 20 and symbol radius 19.5, so a symbol that keeps within its
// r stays on the dark disc.
Picture Medallion(const std::string& key, int size) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    const double c = size / 2.0, r = size / 2.0 - 3;
    CirclePath(cr, c, c, r);
    BallGradient(cr, c, c, r, Hex("#fff2b0"), Hex("#d89a30"), Hex("#7a4a10"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.6);
    CirclePath(cr, c, c, r * 0.8);
    VerticalGradient(cr, c - r, c + r, Hex("#7a4a2a"), Hex("#3a1e0c"));
    cairo_fill(cr);
    Symbol(cr, key, c, r * 0.78);
    return WithShadow(shape);
}

// Both versions share one outline, so they cover each other exactly when placed at the same spot;
// reached changes the fill and the strength of the line.
Picture RankStar(int size, bool reached) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    const double c = size / 2.0;
    StarPath(cr, c, c + 0.5, c - 1, (c - 1) * 0.45, 5);
    if (reached) BallGradient(cr, c, c, c, Hex("#fffbe0"), Hex("#ffc830"), Hex("#b06a00"));
    else VerticalGradient(cr, 0, size, Rgba{0.5, 0.45, 0.4, 0.9}, Rgba{0.25, 0.22, 0.2, 0.9});
    cairo_fill_preserve(cr);
    // Ink strokes opaque, so the line is set up by hand here to give the unreached star an alpha
    // of 0.7.
    cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, reached ? 1.0 : 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return shape;
}

// Paints one step of a burst that swells and shrinks. frame indexes grow directly, so it has to be
// 0 to 3; at size 40 the radius runs 7, 15, 20, 12.
Picture SparkleFrame(int size, int frame) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0;
    const double grow[] = {0.35, 0.75, 1.0, 0.6};
    const double r = c * grow[frame];
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.9);
    // The outer stop has zero alpha and cairo carries it on beyond the radius, so painting the
    // whole picture leaves the area outside the glow transparent.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    StarPath(cr, c, c, r * 0.95, r * 0.14, 4, frame * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 0.95);
    cairo_fill(cr);
    return p;
}

Picture FloorTile(int size, bool earth) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    RoundedRectPath(cr, 2, 2, size - 4, size - 4, 6);
    if (earth) {
        VerticalGradient(cr, 0, size, Hex("#9a6a3a"), Hex("#5a3a1a"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.5);
        Rng rng = Rng::ForName("tutoearth");
        for (int i = 0; i < 14; ++i) {
            // Centres at least 8 px in and radii of at most 5 keep the clods inside the tile,
            // whose edge lies 2 px in.
            CirclePath(cr, rng.Range(8, size - 8), rng.Range(8, size - 8), rng.Range(2, 5));
            cairo_set_source_rgba(cr, 0.3, 0.18, 0.08, 0.7);
            cairo_fill(cr);
        }
        // A crack.
        cairo_move_to(cr, size * 0.2, size * 0.3);
        cairo_line_to(cr, size * 0.45, size * 0.5);
        cairo_line_to(cr, size * 0.4, size * 0.75);
        // Starts a second line at the bend of the first, so the crack forks there; both are
        // stroked together.
        cairo_move_to(cr, size * 0.45, size * 0.5);
        cairo_line_to(cr, size * 0.8, size * 0.45);
        Ink(cr, 1.6);
    } else {
        VerticalGradient(cr, 0, size, Hex("#e8dcc0"), Hex("#b8a47c"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.5);
        Gem(cr, size / 2.0, size / 2.0, size * 0.3, Hex("#e03a3a"));
    }
    return WithShadow(shape);
}

// The shaft takes 0.3 of the height and the head starts at 0.6 of the width. At 40 x 26 the shaft
// runs from y 9.1 to 16.9, the head's base stands at x 24 and the tip at (37, 13).
Picture Arrow(int w, int h) {
    // Points right; the tutorial turns it.
    Picture shape(w, h);
    cairo_t* cr = shape.Cr();
    const double m = h / 2.0;
    cairo_move_to(cr, 3, m - h * 0.15);
    cairo_line_to(cr, w * 0.6, m - h * 0.15);
    cairo_line_to(cr, w * 0.6, 3);
    cairo_line_to(cr, w - 3, m);
    cairo_line_to(cr, w * 0.6, h - 3);
    cairo_line_to(cr, w * 0.6, m + h * 0.15);
    cairo_line_to(cr, 3, m + h * 0.15);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, h, Hex("#fff4a0"), Hex("#f09020"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.8);
    return WithShadow(shape);
}

Picture Magnifier(int size, int frame) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    // Frames 0 to 3 give 0, 4, 0 and -4, so the glass swings right and up, back, then left and
    // down, and frame 4 would equal frame 0.
    const double wobble = std::sin(frame * M_PI / 2) * 4;
    const double cx = size * 0.42 + wobble, cy = size * 0.42 - wobble * 0.5, r = size * 0.26;
    // The handle begins on the rim, as 0.7 r both ways is about r along the diagonal, and is drawn
    // before the lens so that the rim covers its start.
    cairo_move_to(cr, cx + r * 0.7, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 1.7, cy + r * 1.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.04);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.3, 0.12);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    CirclePath(cr, cx, cy, r);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.45);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.4, 0.1);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    GoldStroke(cr, cy - r, cy + r, 2);
    // Without an empty path, cairo_arc would join the glint to the lens circle with a line.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.65, M_PI * 1.05, M_PI * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return WithShadow(shape);
}

// variant indexes colours directly, so it has to be 0 to 3. It changes just the colour of the
// ball; swirl and star are the same for each.
Picture SpellOrb(int size, int variant) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    const Rgba colours[] = {Hex("#e04040"), Hex("#4080ff"), Hex("#40c040"), Hex("#c060f0")};
    const double c = size / 2.0, r = size / 2.0 - 4;
    CirclePath(cr, c, c, r);
    BallGradient(cr, c, c, r, Mix(colours[variant], Hex("#ffffff"), 0.75), colours[variant],
        Mix(colours[variant], Hex("#000000"), 0.6));
    cairo_fill_preserve(cr);
    Ink(cr, 1.6);
    // A swirl pointing in the spell's direction.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r * 0.55, 0.3, 0.3 + M_PI * 1.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    StarPath(cr, c, c, r * 0.35, r * 0.12, 4);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.95);
    cairo_fill(cr);
    return WithShadow(shape);
}

// A ring of gold stars around a soft glow: the flash of a found object.
Picture StarsFlash(int size) {
    Picture p(size, size);
    cairo_t* cr = p.Cr();
    const double c = size / 2.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Large and small stars alternate, but with seven of them the last and the first are both
    // large. At size 96 the ring's radius is 32.64 and a large star's 10.56, which reaches 43.2 of
    // the 48 px available.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        const double x = c + std::cos(a) * c * 0.68, y = c + std::sin(a) * c * 0.68, r = c * (i % 2 ? 0.16 : 0.22);
        StarPath(cr, x, y, r, r * 0.45, 5, a);
        BallGradient(cr, x, y, r, Hex("#fffbe0"), Hex("#ffc830"), Hex("#b06a00"));
        cairo_fill_preserve(cr);
        Ink(cr, 1.0);
    }
    return p;
}

}  // namespace

// Shows a coin turned about its upright axis by an angle in radians, by narrowing it to the cosine
// of that angle. The absolute value makes both faces alike, and the floor of 0.12 keeps a thin
// edge visible when the coin is seen from the side.
Picture CoinPicture(int size, double turn) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    const double c = size / 2.0, r = size / 2.0 - 3;
    const double sx = std::max(0.12, std::fabs(std::cos(turn)));
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, sx, 1);
    CirclePath(cr, 0, 0, r);
    // The scale applies to the path alone; if it were still in force, the outline would be thinner
    // at the sides.
    cairo_restore(cr);
    BallGradient(cr, c, c, r, Hex("#fff8c0"), Hex("#f0b828"), Hex("#8a5a08"));
    cairo_fill_preserve(cr);
    Ink(cr, 1.4);
    // A coin this narrow has no room for the inner ring and star. At 60 degrees the factor is 0.5
    // and they are drawn, at 90 degrees they are left out.
    if (sx > 0.4) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, sx, 1);
        CirclePath(cr, 0, 0, r * 0.72);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.55, 0.32, 0.02, 0.7);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, sx, 1);
        StarPath(cr, 0, 0, r * 0.45, r * 0.2, 5);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.6, 0.36, 0.02, 0.8);
        cairo_fill(cr);
    }
    return WithShadow(shape, 1);
}

// Fills the atlas with the whole set. The loops of four match the four entries of the tables in
// SparkleFrame and SpellOrb, so a longer loop needs longer tables.
void AddIcons(Atlas& atlas) {
    // 56 px: a notice's description starts close beside its medallion.
    for (const std::string& key : AchievementKeys()) atlas.Add("achieve" + key, Medallion(key, 56));
    atlas.Add("achievestar", RankStar(20, true));
    atlas.Add("achievestarback", RankStar(20, false));
    atlas.Add("moneyico", CoinPicture(32, 0));
    atlas.Add("stars", StarsFlash(96));
    for (int f = 0; f < 4; ++f) atlas.Add("sparkle" + std::to_string(f + 1), SparkleFrame(40, f));
    atlas.Add("tutotile", FloorTile(56, false));
    atlas.Add("tutoearth", FloorTile(56, true));
    atlas.Add("tutoarrow", Arrow(40, 26));
    for (int f = 0; f < 4; ++f) atlas.Add("tutohidden" + std::to_string(f + 1), Magnifier(60, f));
    for (int v = 0; v < 4; ++v) atlas.Add("tutospell" + std::to_string(v + 1), SpellOrb(52, v));
    // Steps of 30 degrees cover half a turn. That is a full cycle, because the coin looks the same
    // again at 180 degrees.
    for (int f = 0; f < 6; ++f) atlas.Add("tutomoney" + std::to_string(f + 1), CoinPicture(48, f * M_PI / 6));
}
