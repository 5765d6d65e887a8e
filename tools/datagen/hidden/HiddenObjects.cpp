// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "hidden/HiddenObjects.h"

#include "common/Effects.h"
#include "common/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The shared outline colour. Paint uses it for each shape it outlines, which ties the drawings
// together in style.
const Rgba kInk = Hex("#3a1d0c");

// t is the share of white: 0 leaves the colour as it is, 1 gives pure white. Darker does the same
// towards black, and both let a drawing derive its shades from the one colour it is given.
Rgba Lighter(const Rgba& c, double t) { return Mix(c, Hex("#ffffff"), t); }
Rgba Darker(const Rgba& c, double t) { return Mix(c, Hex("#000000"), t); }

// Fills the current path with a rounded shading lit from the upper left, then outlines it.
void Paint(cairo_t* cr, const Rgba& c, double cx = 50, double cy = 50, double r = 40, double ink = 3.0) {
    // The bright spot lies up and to the left of the given centre: the defaults put it at (36, 34)
    // with a radius of 52. Small parts pass their own centre and radius; with the defaults they
    // would show only a slice of the big ball's shading.
    BallGradient(cr, cx - r * 0.35, cy - r * 0.4, r * 1.3, Lighter(c, 0.45), c, Darker(c, 0.45));
    // The fill keeps the path so that the outline follows the same edge. The stroke at the end
    // clears it, so after Paint the next shape starts from an empty path.
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}
// Strokes the current path and clears it. A drawing that wants an inked rim around a line
// therefore builds the path twice, first wide in ink and then narrower in colour: 9 under 5 leaves
// 2 units of ink on each side.
void Line(cairo_t* cr, const Rgba& c, double width) {
    SetSource(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) { EllipsePath(cr, cx, cy, rx, ry); }
// A half-transparent white highlight without an outline. It goes on after Paint, which would
// otherwise cover it.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry) {
    Ellipse(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// Like the other drawings here, it works in a square of 100 x 100 units with y pointing down,
// which DrawThing scales to the wanted size. Later parts cover earlier ones, so spout and handle
// come first and the body hides where they join.
void Teapot(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 22, 52);  // spout
    cairo_curve_to(cr, 10, 44, 6, 30, 4, 28);
    cairo_curve_to(cr, 14, 30, 20, 40, 28, 46);
    cairo_close_path(cr);
    Paint(cr, c);
    cairo_new_sub_path(cr);  // handle
    cairo_arc(cr, 76, 56, 14, -M_PI / 2, M_PI / 2);
    Line(cr, kInk, 9);
    cairo_arc(cr, 76, 56, 14, -M_PI / 2, M_PI / 2);
    Line(cr, c, 5);
    Ellipse(cr, 50, 60, 30, 24);
    Paint(cr, c);
    RoundedRectPath(cr, 34, 30, 32, 10, 4);
    Paint(cr, Darker(c, 0.15));
    CirclePath(cr, 50, 27, 5);
    Paint(cr, Lighter(c, 0.2));
    Gloss(cr, 40, 52, 8, 5);
}
void GoldenKey(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24, 50, 16, 0, 2 * M_PI);
    // An arc begins with a straight line from the current point if there is one. A new sub-path
    // drops that point, so no stray line links the two circles.
    cairo_new_sub_path(cr);
    // The inner circle runs the other way round. Under cairo's default winding rule the two
    // directions cancel out inside it, which leaves a real hole that the background shows through.
    cairo_arc_negative(cr, 24, 50, 7, 0, -2 * M_PI);
    Paint(cr, c, 24, 50, 16);
    // The shank starts at 38, inside the bow's right edge at 40, so the two parts overlap and no
    // gap can open. The two bits hang from the shank's lower edge at 55.
    cairo_rectangle(cr, 38, 45, 52, 10);
    cairo_rectangle(cr, 74, 55, 7, 12);
    cairo_rectangle(cr, 84, 55, 6, 16);
    Paint(cr, c, 60, 50, 30);
}
void Candle(cairo_t* cr, const Rgba& c) {
    Ellipse(cr, 50, 86, 26, 8);
    Paint(cr, Hex("#c89a40"));
    RoundedRectPath(cr, 38, 34, 24, 52, 4);
    Paint(cr, c);
    cairo_move_to(cr, 50, 6);
    cairo_curve_to(cr, 60, 18, 58, 28, 50, 31);
    cairo_curve_to(cr, 42, 28, 40, 18, 50, 6);
    // A small part gets its own light centre and a thinner ink line, as the usual 3 units would
    // swallow it.
    Paint(cr, Hex("#ffb830"), 50, 22, 10, 2);
    Ellipse(cr, 50, 24, 3, 5);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 0.9);
    cairo_fill(cr);
}
void Book(cairo_t* cr, const Rgba& c) {
    PolygonPath(cr, {{14, 30}, {72, 18}, {88, 64}, {30, 80}});
    Paint(cr, c);
    // The page edge reuses the cover's two lower corners, (30, 80) and (88, 64), so that the faces
    // meet exactly. Move them in both polygons together.
    PolygonPath(cr, {{30, 80}, {88, 64}, {88, 72}, {31, 88}});
    Paint(cr, Hex("#f4e8c8"));
    cairo_move_to(cr, 34, 36);
    cairo_line_to(cr, 66, 29);
    Line(cr, Hex("#e8c050"), 3);
}
void Potion(cairo_t* cr, const Rgba& c) {
    RoundedRectPath(cr, 42, 8, 16, 26, 3);
    Paint(cr, Hex("#d8e8e8"));
    RoundedRectPath(cr, 40, 4, 20, 8, 3);
    Paint(cr, Hex("#9a6234"));
    CirclePath(cr, 50, 62, 30);
    Paint(cr, Hex("#d8eef0"));
    cairo_new_sub_path(cr);
    // With y pointing down, these angles trace the lower part of the circle. Closing the path
    // draws the level surface of the liquid, at about y = 66.
    cairo_arc(cr, 50, 62, 25, 0.15, M_PI - 0.15);
    cairo_close_path(cr);
    Paint(cr, c, 50, 70, 24, 1.5);
    Gloss(cr, 38, 50, 6, 9);
}
// The right half mirrors the left about x = 50, and the outline starts and ends in the dip at (50,
// 30), where the stalk is rooted.
void Apple(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 50, 30);
    cairo_curve_to(cr, 20, 12, 4, 50, 24, 78);
    cairo_curve_to(cr, 34, 92, 44, 86, 50, 84);
    cairo_curve_to(cr, 56, 86, 66, 92, 76, 78);
    cairo_curve_to(cr, 96, 50, 80, 12, 50, 30);
    Paint(cr, c);
    cairo_move_to(cr, 50, 30);
    cairo_curve_to(cr, 48, 20, 50, 14, 54, 8);
    Line(cr, kInk, 4);
    LeafPath(cr, 54, 16, -0.5, 24, 11);
    Paint(cr, Hex("#5a9a30"), 64, 12, 10, 2);
    Gloss(cr, 34, 44, 6, 10);
}
void Pear(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 50, 14);
    cairo_curve_to(cr, 36, 14, 38, 40, 28, 52);
    cairo_curve_to(cr, 12, 74, 28, 94, 50, 92);
    cairo_curve_to(cr, 72, 94, 88, 74, 72, 52);
    cairo_curve_to(cr, 62, 40, 64, 14, 50, 14);
    Paint(cr, c);
    cairo_move_to(cr, 50, 14);
    cairo_line_to(cr, 54, 4);
    Line(cr, kInk, 4);
    Gloss(cr, 36, 66, 5, 9);
}
void Mushroom(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 40, 50);
    cairo_curve_to(cr, 38, 70, 34, 84, 36, 90);
    cairo_line_to(cr, 64, 90);
    cairo_curve_to(cr, 66, 84, 62, 70, 60, 50);
    cairo_close_path(cr);
    Paint(cr, Hex("#f4e8d0"));
    cairo_move_to(cr, 8, 54);
    cairo_curve_to(cr, 10, 16, 90, 16, 92, 54);
    cairo_curve_to(cr, 70, 60, 30, 60, 8, 54);
    Paint(cr, c);
    // The first entry spells out its type because the compiler deduces the list's element type
    // from it; the bare braces after it cannot supply one.
    for (auto [x, y, r] : {std::array<double, 3>{32, 36, 6}, {56, 30, 5}, {72, 44, 5}, {46, 48, 4}}) {
        CirclePath(cr, x, y, r);
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, 0.95);
        cairo_fill(cr);
    }
}
void Bell(cairo_t* cr, const Rgba& c) {
    // The hanging loop is painted before the body, which hides its lower part; the clapper is
    // painted last and overlaps the rim.
    CirclePath(cr, 50, 12, 7);
    Paint(cr, c);
    cairo_move_to(cr, 50, 16);
    cairo_curve_to(cr, 26, 16, 28, 50, 22, 66);
    cairo_curve_to(cr, 16, 76, 12, 78, 12, 80);
    cairo_line_to(cr, 88, 80);
    cairo_curve_to(cr, 88, 78, 84, 76, 78, 66);
    cairo_curve_to(cr, 72, 50, 74, 16, 50, 16);
    Paint(cr, c);
    CirclePath(cr, 50, 86, 8);
    Paint(cr, Darker(c, 0.2));
    Gloss(cr, 38, 40, 5, 14);
}
void Mug(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    // The half circle is centred on the mug's right edge at x = 72, so both its ends fall on that
    // edge and the body painted afterwards covers them.
    cairo_arc(cr, 72, 52, 16, -M_PI / 2, M_PI / 2);
    Line(cr, kInk, 10);
    cairo_arc(cr, 72, 52, 16, -M_PI / 2, M_PI / 2);
    Line(cr, c, 6);
    RoundedRectPath(cr, 20, 26, 52, 60, 8);
    Paint(cr, c);
    cairo_move_to(cr, 26, 46);
    cairo_line_to(cr, 66, 46);
    Line(cr, Lighter(c, 0.6), 4);
}
void WizardHat(cairo_t* cr, const Rgba& c) {
    // The brim goes first. The cone's base lies on the brim's middle line at y = 80, so the hat
    // seems to stand inside the brim.
    Ellipse(cr, 50, 80, 44, 12);
    Paint(cr, c);
    cairo_move_to(cr, 24, 80);
    cairo_curve_to(cr, 36, 60, 44, 30, 62, 6);
    cairo_curve_to(cr, 62, 30, 70, 60, 78, 80);
    cairo_close_path(cr);
    Paint(cr, c);
    StarPath(cr, 52, 56, 9, 4, 5);
    Paint(cr, Hex("#ffd040"), 52, 56, 9, 1.5);
}
// A parchment half unrolled between its two rolls, their curled ends showing, with lines of writing
// and a red seal: at play size it reads as a scroll, not as a spool.
void Scroll(cairo_t* cr, const Rgba& c) {
    // The sheet ends at y = 24 and 76, under the two rolls painted later, which reach from 12 to
    // 28 and from 72 to 88 and hide its wavy ends.
    cairo_move_to(cr, 24, 24);
    cairo_curve_to(cr, 40, 28, 60, 20, 76, 24);
    cairo_line_to(cr, 76, 76);
    cairo_curve_to(cr, 60, 72, 40, 80, 24, 76);
    cairo_close_path(cr);
    Paint(cr, c);
    for (auto [y, w] : {std::pair<double, double>{36, 40}, {45, 34}, {54, 38}, {63, 24}}) {
        cairo_move_to(cr, 31, y);
        cairo_line_to(cr, 31 + w, y);
        Line(cr, Darker(c, 0.55), 2.2);
    }
    for (double y : {20.0, 80.0}) {
        RoundedRectPath(cr, 14, y - 8, 72, 16, 8);
        Paint(cr, Darker(c, 0.1), 50, y, 30, 2.5);
        // The curl of the roll's end, on both sides.
        for (double x : {18.0, 82.0}) {
            cairo_new_sub_path(cr);
            // A spiral of about one and a third turns that winds inwards: the radius falls from
            // 6.5 to 0.9 at the last step, t = 8. Much further and it would go below zero and wind
            // out again. The first line_to only sets the starting point, because the path is
            // empty.
            for (double t = 0; t < 2.6 * M_PI; t += 0.25) {
                const double r = 6.5 - t * 0.7;
                cairo_line_to(cr, x + r * std::cos(t), y + r * std::sin(t));
            }
            Line(cr, Darker(c, 0.5), 1.8);
        }
    }
    CirclePath(cr, 62, 70, 7);
    Paint(cr, Hex("#c0282a"), 62, 70, 7, 2);
}
void Feather(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 20, 90);
    cairo_curve_to(cr, 30, 60, 50, 20, 84, 8);
    cairo_curve_to(cr, 84, 40, 60, 72, 26, 84);
    cairo_close_path(cr);
    Paint(cr, c);
    // The quill starts outside the vane, at (16, 94), so that its bare end sticks out at the
    // bottom left.
    cairo_move_to(cr, 16, 94);
    cairo_curve_to(cr, 36, 64, 56, 34, 82, 12);
    Line(cr, Darker(c, 0.5), 2.5);
}
void CrystalBall(cairo_t* cr, const Rgba& c) {
    PolygonPath(cr, {{24, 90}, {32, 72}, {68, 72}, {76, 90}});
    Paint(cr, Hex("#8a5a2a"));
    // The ball reaches down to y = 76, below the stand's top at 72, and so appears to rest in it.
    CirclePath(cr, 50, 42, 34);
    Paint(cr, c, 50, 42, 34);
    StarPath(cr, 58, 36, 7, 2.5, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    Gloss(cr, 38, 28, 9, 6);
}
void Hourglass(cairo_t* cr, const Rgba& c) {
    // A single outline runs down one side and up the other, through a waist 8 units wide at y =
    // 50. The end boards come last and cover the glass's straight edges at 14 and 86.
    cairo_move_to(cr, 30, 14);
    cairo_line_to(cr, 70, 14);
    cairo_curve_to(cr, 70, 40, 54, 44, 54, 50);
    cairo_curve_to(cr, 54, 56, 70, 60, 70, 86);
    cairo_line_to(cr, 30, 86);
    cairo_curve_to(cr, 30, 60, 46, 56, 46, 50);
    cairo_curve_to(cr, 46, 44, 30, 40, 30, 14);
    Paint(cr, Hex("#e0f0f0"));
    cairo_move_to(cr, 36, 84);
    cairo_curve_to(cr, 40, 70, 60, 70, 64, 84);
    cairo_close_path(cr);
    Paint(cr, c, 50, 78, 14, 1.5);
    for (double y : {10.0, 90.0}) {
        RoundedRectPath(cr, 22, y - 5, 56, 10, 3);
        Paint(cr, Hex("#8a5a2a"));
    }
}
void Spoon(cairo_t* cr, const Rgba& c) {
    PolygonPath(cr, {{52, 44}, {56, 94}, {44, 94}, {48, 44}});
    Paint(cr, c);
    Ellipse(cr, 50, 26, 16, 22);
    Paint(cr, c);
    Gloss(cr, 44, 20, 4, 8);
}
void Umbrella(cairo_t* cr, const Rgba& c) {
    // The stick is drawn first so that the canopy hides its top.
    cairo_move_to(cr, 50, 40);
    cairo_line_to(cr, 50, 84);
    cairo_curve_to(cr, 50, 94, 36, 94, 36, 84);
    Line(cr, kInk, 5);
    cairo_move_to(cr, 6, 46);
    cairo_curve_to(cr, 10, 8, 90, 8, 94, 46);
    // Four scallops of 22 units each run back along the rim and meet at x = 72, 50 and 28. The
    // stick stands under the middle one of these points.
    cairo_curve_to(cr, 84, 38, 76, 38, 72, 46);
    cairo_curve_to(cr, 66, 38, 56, 38, 50, 46);
    cairo_curve_to(cr, 44, 38, 34, 38, 28, 46);
    cairo_curve_to(cr, 24, 38, 16, 38, 6, 46);
    Paint(cr, c);
}
// Only the stone takes the given colour; the band stays gold. The band is 8 units wide and left
// open in the middle by the reversed inner circle, as in GoldenKey. The stone comes last and
// covers the top of the band.
void Ring(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 62, 28, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, 62, 20, 0, -2 * M_PI);
    Paint(cr, Hex("#f0c040"), 50, 62, 28);
    PolygonPath(cr, {{50, 16}, {64, 28}, {50, 42}, {36, 28}});
    Paint(cr, c, 50, 28, 14, 2);
}
void Star(cairo_t* cr, const Rgba& c) {
    StarPath(cr, 50, 52, 44, 19, 5);
    Paint(cr, c);
}
void Fish(cairo_t* cr, const Rgba& c) {
    // The tail reaches in to x = 70 while the body ends at 80, so the body covers the joint.
    PolygonPath(cr, {{70, 50}, {94, 30}, {94, 70}});
    Paint(cr, Darker(c, 0.15));
    Ellipse(cr, 44, 50, 36, 20);
    Paint(cr, c);
    CirclePath(cr, 24, 46, 4);
    SetSource(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, 40, 36);
    cairo_curve_to(cr, 46, 44, 46, 56, 40, 64);
    Line(cr, Darker(c, 0.4), 2.5);
}
void Cheese(cairo_t* cr, const Rgba& c) {
    PolygonPath(cr, {{10, 70}, {84, 30}, {90, 70}});
    Paint(cr, c);
    // The front face shares the edge y = 70 with the top face. The holes keep clear of that edge,
    // so each one lies on a single face.
    PolygonPath(cr, {{10, 70}, {90, 70}, {90, 84}, {10, 84}});
    Paint(cr, Darker(c, 0.1));
    for (auto [x, y, r] : {std::array<double, 3>{60, 58, 6}, {76, 48, 4}, {40, 76, 4}, {70, 77, 3}}) {
        CirclePath(cr, x, y, r);
        SetSource(cr, Darker(c, 0.35));
        cairo_fill(cr);
    }
}
void Carrot(cairo_t* cr, const Rgba& c) {
    // Three leaves fan out by half a radian around a direction up and to the left. They are
    // painted first so that the root covers the point they grow from.
    for (double a : {-0.5, 0.0, 0.5}) {
        LeafPath(cr, 30, 30, -2.4 + a, 26, 9);
        Paint(cr, Hex("#4a9a2a"), 20, 20, 12, 2);
    }
    cairo_move_to(cr, 24, 28);
    cairo_curve_to(cr, 40, 20, 50, 30, 42, 42);
    cairo_line_to(cr, 90, 90);
    cairo_line_to(cr, 30, 48);
    cairo_curve_to(cr, 18, 42, 18, 34, 24, 28);
    Paint(cr, c);
}
void Flower(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 50, 50);
    cairo_curve_to(cr, 52, 70, 46, 80, 50, 96);
    Line(cr, Hex("#3a7a2a"), 5);
    // Six petals stand 60 degrees apart, 18 units from the centre. With a radius of 13 they
    // overlap their neighbours and reach to within 5 units of the centre, where the disc of radius
    // 10 covers their inner ends.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        Ellipse(cr, 50 + 18 * std::cos(a), 40 + 18 * std::sin(a), 13, 13);
        Paint(cr, c, 50 + 18 * std::cos(a), 40 + 18 * std::sin(a), 13, 2.2);
    }
    CirclePath(cr, 50, 40, 10);
    Paint(cr, Hex("#ffd040"), 50, 40, 10, 2);
}
// Seen from above: two large fore wings and two smaller hind wings on a slim body, dark wing edges
// with pale spots, and clubbed feelers, so the outline says "butterfly" even when small.
void Butterfly(cairo_t* cr, const Rgba& c) {
    // Each pass draws one side complete, hind wing before fore wing so that the fore wing lies on
    // top.
    for (int side : {-1, 1}) {
        // Mirrors an offset about the body's axis at x = 50: 20 becomes 30 on the left and 70 on
        // the right. Both sides come from the same numbers and cannot drift apart.
        auto x = [side](double dx) { return 50 + side * dx; };
        cairo_move_to(cr, x(3), 60);
        cairo_curve_to(cr, x(20), 64, x(34), 92, x(22), 92);
        cairo_curve_to(cr, x(12), 92, x(4), 80, x(3), 62);
        cairo_close_path(cr);
        Paint(cr, Darker(c, 0.1), x(18), 76, 16, 2.5);
        cairo_move_to(cr, x(3), 56);
        cairo_curve_to(cr, x(12), 30, x(32), 10, x(46), 16);
        cairo_curve_to(cr, x(52), 30, x(40), 56, x(3), 60);
        cairo_close_path(cr);
        Paint(cr, c, x(26), 34, 24, 2.5);
        // The dark border and veins of the fore wing, with its pale spots.
        cairo_move_to(cr, x(30), 16);
        cairo_curve_to(cr, x(42), 12, x(50), 22, x(44), 36);
        Line(cr, kInk, 4);
        cairo_move_to(cr, x(5), 57);
        cairo_line_to(cr, x(36), 22);
        cairo_move_to(cr, x(5), 58);
        cairo_line_to(cr, x(40), 42);
        Line(cr, Darker(c, 0.55), 1.6);
        for (auto [dx, dy] : {std::pair<double, double>{40, 20}, {45, 30}, {20, 86}}) {
            CirclePath(cr, x(dx), dy, 2.4);
            cairo_set_source_rgba(cr, 1, 1, 0.95, 0.95);
            cairo_fill(cr);
        }
        cairo_move_to(cr, x(2), 36);
        cairo_curve_to(cr, x(6), 24, x(12), 14, x(18), 8);
        Line(cr, kInk, 2);
        CirclePath(cr, x(18), 8, 3);
        SetSource(cr, kInk);
        cairo_fill(cr);
    }
    // Body and head come after both sides, since they hide the wing roots, which start 3 units
    // from the axis; the body is 4.5 wide to each side.
    Ellipse(cr, 50, 60, 4.5, 24);
    Paint(cr, Hex("#3a241a"), 50, 60, 8, 2);
    CirclePath(cr, 50, 37, 5);
    Paint(cr, Hex("#3a241a"), 50, 37, 5, 2);
}
void Snail(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 8, 80);
    cairo_curve_to(cr, 14, 64, 90, 66, 94, 82);
    cairo_close_path(cr);
    Paint(cr, Hex("#d8b890"));
    cairo_move_to(cr, 80, 70);
    cairo_line_to(cr, 86, 46);
    Line(cr, kInk, 3);
    CirclePath(cr, 46, 50, 30);
    Paint(cr, c);
    cairo_new_sub_path(cr);
    // Two turns inwards on a shell of radius 30. The radius drops from 26 by 2 per radian and ends
    // just above 1, so the line stops before it crosses the centre.
    for (double t = 0; t < 4 * M_PI; t += 0.2) {
        const double r = 26 - t * 2;
        cairo_line_to(cr, 46 + r * std::cos(t), 50 + r * std::sin(t));
    }
    Line(cr, Darker(c, 0.5), 2.5);
}
void Lantern(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    // Cairo raises an end angle that is smaller than the start by full turns, so this runs from pi
    // to two pi: over the top, as y points down.
    cairo_arc(cr, 50, 16, 10, M_PI, 0);
    Line(cr, kInk, 4);
    RoundedRectPath(cr, 30, 24, 40, 10, 3);
    Paint(cr, c);
    RoundedRectPath(cr, 34, 34, 32, 44, 4);
    Paint(cr, Hex("#ffe070"), 50, 56, 22);
    // Bars at both edges and in the middle of the pane. They are drawn before the base, which
    // covers their lower ends.
    for (double x : {34.0, 50.0, 66.0}) {
        cairo_move_to(cr, x, 34);
        cairo_line_to(cr, x, 78);
        Line(cr, Darker(c, 0.3), 3);
    }
    RoundedRectPath(cr, 28, 78, 44, 12, 3);
    Paint(cr, c);
}
// A thick U, open downward, with flared heels, a groove along its middle and its nail holes.
void Horseshoe(cairo_t* cr, const Rgba& c) {
    // The centre line of the U. Each stroke uses the path up, so the layers below call this again
    // before they draw. A change here moves ink, metal and groove together.
    auto shoe = [cr] {
        cairo_move_to(cr, 28, 84);
        cairo_line_to(cr, 25, 50);
        cairo_arc(cr, 50, 48, 25, M_PI, 2 * M_PI);
        cairo_line_to(cr, 72, 84);
    };
    shoe();
    SetSource(cr, kInk);
    // Stroked by hand and not through Line, whose round caps would push the wide ink far past the
    // open ends. At 23 under 16 it leaves a rim of 3.5 units on each side.
    cairo_set_line_width(cr, 23);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The heels go between ink and metal, so that the metal stroke runs on into them without an
    // outline across the joint.
    for (double x : {28.0, 72.0}) {
        RoundedRectPath(cr, x - 11, 80, 22, 12, 3);
        Paint(cr, Darker(c, 0.1), x, 86, 10, 2.5);
    }
    shoe();
    Line(cr, c, 16);
    shoe();
    Line(cr, Lighter(c, 0.35), 4);
    shoe();
    Line(cr, Darker(c, 0.45), 1.5);
    // Angles in units of pi, in pairs around 1.5, which is the top of the arch: 1.15 mirrors 1.85
    // and 1.38 mirrors 1.62.
    for (double turn : {1.15, 1.38, 1.62, 1.85}) {
        const double t = turn * M_PI;
        RoundedRectPath(cr, 50 + 25 * std::cos(t) - 2.5, 48 + 25 * std::sin(t) - 2, 5, 4, 1);
        SetSource(cr, kInk);
        cairo_fill(cr);
    }
    for (double x : {26.5, 73.5})
        for (double y : {58.0, 70.0}) {
            RoundedRectPath(cr, x - 2.5, y - 2, 5, 4, 1);
            SetSource(cr, kInk);
            cairo_fill(cr);
        }
}
void Shell(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 50, 88);
    // The fan's rim is nine points from 1.1 pi to 1.9 pi on an ellipse, the middle one at (50,
    // 18), straight above the hinge.
    for (int i = 0; i <= 8; ++i) {
        const double a = M_PI * (1.1 + i * 0.1);
        cairo_line_to(cr, 50 + 42 * std::cos(a), 70 + 52 * std::sin(a));
    }
    cairo_close_path(cr);
    Paint(cr, c);
    // The ribs use the same angles as the rim but leave out the first and last, which are the
    // outline itself. They end 2 units short of the rim so as not to cross it.
    for (int i = 1; i < 8; ++i) {
        const double a = M_PI * (1.1 + i * 0.1);
        cairo_move_to(cr, 50, 86);
        cairo_line_to(cr, 50 + 40 * std::cos(a), 70 + 50 * std::sin(a));
    }
    Line(cr, Darker(c, 0.35), 2);
}
void Pumpkin(cairo_t* cr, const Rgba& c) {
    RoundedRectPath(cr, 46, 12, 9, 16, 3);
    Paint(cr, Hex("#5a7a2a"));
    // The outer lobes come first and the middle one last, on top of them. Comparing with 0 is
    // exact, as the values are literals and not computed.
    for (double dx : {-20.0, 20.0, 0.0}) {
        Ellipse(cr, 50 + dx, 58, dx == 0 ? 22 : 24, 30);
        Paint(cr, dx == 0 ? c : Darker(c, 0.1), 50 + dx, 58, 26);
    }
}
void Sock(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 34, 8);
    cairo_line_to(cr, 66, 8);
    cairo_line_to(cr, 66, 60);
    cairo_curve_to(cr, 66, 70, 78, 70, 86, 74);
    cairo_curve_to(cr, 96, 80, 90, 96, 76, 94);
    cairo_line_to(cr, 44, 90);
    cairo_curve_to(cr, 34, 88, 34, 80, 34, 70);
    cairo_close_path(cr);
    Paint(cr, c);
    for (double y : {18.0, 28.0}) {
        cairo_move_to(cr, 36, y);
        cairo_line_to(cr, 64, y);
        Line(cr, Hex("#f4f0e8"), 5);
    }
}
void Boot(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 30, 6);
    cairo_line_to(cr, 62, 6);
    cairo_line_to(cr, 62, 58);
    cairo_curve_to(cr, 80, 62, 94, 70, 94, 84);
    cairo_line_to(cr, 94, 92);
    cairo_line_to(cr, 26, 92);
    cairo_close_path(cr);
    Paint(cr, c);
    // This line sets off the sole, the lowest 6 units of the boot.
    cairo_move_to(cr, 26, 86);
    cairo_line_to(cr, 94, 86);
    Line(cr, Darker(c, 0.5), 4);
}
void Vase(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 36, 10);
    cairo_line_to(cr, 64, 10);
    cairo_curve_to(cr, 58, 24, 60, 30, 74, 44);
    cairo_curve_to(cr, 90, 62, 76, 92, 50, 92);
    cairo_curve_to(cr, 24, 92, 10, 62, 26, 44);
    cairo_curve_to(cr, 40, 30, 42, 24, 36, 10);
    Paint(cr, c);
    cairo_move_to(cr, 22, 60);
    cairo_curve_to(cr, 40, 66, 60, 66, 78, 60);
    Line(cr, Lighter(c, 0.55), 4);
}
void Dice(cairo_t* cr, const Rgba& c) {
    RoundedRectPath(cr, 14, 14, 72, 72, 12);
    Paint(cr, c);
    for (auto [x, y] : {std::pair<double, double>{32, 32}, {68, 32}, {50, 50}, {32, 68}, {68, 68}}) {
        CirclePath(cr, x, y, 6);
        SetSource(cr, kInk);
        cairo_fill(cr);
    }
}
void Hammer(cairo_t* cr, const Rgba& c) {
    RoundedRectPath(cr, 44, 30, 12, 66, 4);
    Paint(cr, Hex("#b07a40"));
    RoundedRectPath(cr, 16, 10, 68, 24, 5);
    Paint(cr, c);
}
void Clock(cairo_t* cr, const Rgba& c) {
    // The two bells overlap the case by about 3 units. They are painted first so that the case
    // covers the joint.
    for (double x : {26.0, 74.0}) {
        CirclePath(cr, x, 16, 10);
        Paint(cr, c, x, 16, 10);
    }
    CirclePath(cr, 50, 54, 38);
    Paint(cr, c);
    CirclePath(cr, 50, 54, 29);
    Paint(cr, Hex("#fff8e8"), 50, 54, 29, 2);
    // Both hands start at the centre and form one path, so they are stroked together at the same
    // width.
    cairo_move_to(cr, 50, 54);
    cairo_line_to(cr, 50, 32);
    cairo_move_to(cr, 50, 54);
    cairo_line_to(cr, 66, 60);
    Line(cr, kInk, 3.5);
}
void Egg(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 80, 8, 90, 60, 84, 72);
    cairo_curve_to(cr, 76, 94, 24, 94, 16, 72);
    cairo_curve_to(cr, 10, 60, 20, 8, 50, 8);
    Paint(cr, c);
    Gloss(cr, 36, 34, 6, 10);
}
void Heart(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 50, 90);
    cairo_curve_to(cr, 10, 60, 4, 34, 20, 20);
    cairo_curve_to(cr, 34, 8, 48, 18, 50, 30);
    cairo_curve_to(cr, 52, 18, 66, 8, 80, 20);
    cairo_curve_to(cr, 96, 34, 90, 60, 50, 90);
    Paint(cr, c);
    Gloss(cr, 30, 34, 6, 8);
}
void Cherries(cairo_t* cr, const Rgba& c) {
    // The stalks meet at (62, 8), where the leaf also begins. The fruits come after them and hide
    // their lower ends.
    cairo_move_to(cr, 30, 66);
    cairo_curve_to(cr, 40, 40, 54, 20, 62, 8);
    cairo_move_to(cr, 72, 70);
    cairo_curve_to(cr, 70, 40, 66, 20, 62, 8);
    Line(cr, Hex("#4a6a2a"), 4);
    LeafPath(cr, 62, 10, -0.3, 28, 12);
    Paint(cr, Hex("#5a9a30"), 72, 8, 12, 2);
    for (double x : {30.0, 72.0}) {
        CirclePath(cr, x, 74, 17);
        Paint(cr, c, x, 74, 17);
        Gloss(cr, x - 6, 68, 3, 5);
    }
}
void WateringCan(cairo_t* cr, const Rgba& c) {
    // Spout and handle run behind the body, which is painted last and covers their ends.
    PolygonPath(cr, {{70, 60}, {96, 26}, {98, 34}, {74, 76}});
    Paint(cr, c);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 40, 40, 20, M_PI, 0);
    Line(cr, kInk, 8);
    cairo_arc(cr, 40, 40, 20, M_PI, 0);
    Line(cr, c, 4);
    RoundedRectPath(cr, 14, 44, 58, 44, 8);
    Paint(cr, c);
}
void Bucket(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 34, 32, M_PI, 0);
    Line(cr, kInk, 4);
    PolygonPath(cr, {{16, 30}, {84, 30}, {74, 92}, {26, 92}});
    Paint(cr, c);
    for (double y : {44.0, 78.0}) {
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, 80, y);
        Line(cr, Darker(c, 0.4), 3);
    }
}
void Leaf(cairo_t* cr, const Rgba& c) {
    LeafPath(cr, 20, 84, -0.85, 86, 40);
    Paint(cr, c);
    cairo_move_to(cr, 20, 84);
    cairo_line_to(cr, 74, 26);
    Line(cr, Darker(c, 0.4), 2.5);
}
void Acorn(cairo_t* cr, const Rgba& c) {
    Ellipse(cr, 50, 62, 24, 30);
    Paint(cr, c);
    cairo_move_to(cr, 20, 46);
    cairo_curve_to(cr, 20, 16, 80, 16, 80, 46);
    cairo_close_path(cr);
    Paint(cr, Hex("#7a5a30"));
    cairo_move_to(cr, 50, 22);
    cairo_line_to(cr, 54, 8);
    Line(cr, kInk, 4);
}
void Moon(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 40, 0.7, 2 * M_PI - 0.7);
    // The bite is an arc around a centre moved to the right, traced backwards through its left
    // side so that the outline returns to its start. Cairo links the two arcs with a short line,
    // which makes the upper horn, and closing the path makes the lower one.
    cairo_arc_negative(cr, 66, 46, 32, 2 * M_PI - 1.25, 1.25);
    cairo_close_path(cr);
    Paint(cr, c);
}
void Broom(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 82, 6);
    cairo_line_to(cr, 44, 62);
    Line(cr, kInk, 9);
    cairo_move_to(cr, 82, 6);
    cairo_line_to(cr, 44, 62);
    Line(cr, Hex("#b07a40"), 5);
    PolygonPath(cr, {{40, 54}, {54, 64}, {30, 96}, {6, 78}});
    Paint(cr, c);
}
// The given colour goes to the handle only; glass and rim have fixed colours. The rim is built as
// a second circle because Paint has used up the first one.
void Magnifier(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 62, 62);
    cairo_line_to(cr, 90, 90);
    Line(cr, kInk, 14);
    cairo_move_to(cr, 62, 62);
    cairo_line_to(cr, 90, 90);
    Line(cr, c, 9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 42, 42, 28, 0, 2 * M_PI);
    Paint(cr, Hex("#c8e4f0"), 42, 42, 28);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 42, 42, 28, 0, 2 * M_PI);
    Line(cr, Hex("#c09030"), 5);
    Gloss(cr, 34, 32, 6, 9);
}
void Bottle(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 42, 6);
    cairo_line_to(cr, 58, 6);
    cairo_line_to(cr, 58, 30);
    cairo_curve_to(cr, 72, 36, 72, 44, 72, 52);
    cairo_line_to(cr, 72, 92);
    cairo_line_to(cr, 28, 92);
    cairo_line_to(cr, 28, 52);
    cairo_curve_to(cr, 28, 44, 28, 36, 42, 30);
    cairo_close_path(cr);
    Paint(cr, c);
    RoundedRectPath(cr, 32, 56, 36, 22, 3);
    Paint(cr, Hex("#f4e8c8"), 50, 66, 18, 2);
    Gloss(cr, 36, 48, 3, 10);
}
void Glove(cairo_t* cr, const Rgba& c) {
    // One outline from the cuff's lower left corner: up to the thumb, then four fingers, each an
    // arch 10 units wide with a gap of 2 to the next, and down the right side.
    cairo_move_to(cr, 30, 92);
    cairo_line_to(cr, 28, 50);
    cairo_curve_to(cr, 14, 44, 10, 34, 16, 30);
    cairo_curve_to(cr, 22, 28, 28, 36, 32, 40);
    cairo_line_to(cr, 32, 14);
    cairo_curve_to(cr, 32, 8, 42, 8, 42, 14);
    cairo_line_to(cr, 44, 10);
    cairo_curve_to(cr, 44, 4, 54, 4, 54, 10);
    cairo_line_to(cr, 56, 12);
    cairo_curve_to(cr, 56, 6, 66, 6, 66, 12);
    cairo_line_to(cr, 68, 18);
    cairo_curve_to(cr, 68, 12, 78, 12, 78, 18);
    cairo_line_to(cr, 76, 92);
    cairo_close_path(cr);
    Paint(cr, c);
}
void Coin(cairo_t* cr, const Rgba& c) {
    CirclePath(cr, 50, 50, 38);
    Paint(cr, c);
    CirclePath(cr, 50, 50, 28);
    Line(cr, Darker(c, 0.35), 2.5);
    StarPath(cr, 50, 50, 14, 6, 5);
    SetSource(cr, Darker(c, 0.3));
    cairo_fill(cr);
}
void Pipe(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 10, 30);
    cairo_curve_to(cr, 40, 34, 50, 50, 56, 60);
    Line(cr, kInk, 10);
    cairo_move_to(cr, 10, 30);
    cairo_curve_to(cr, 40, 34, 50, 50, 56, 60);
    Line(cr, Darker(c, 0.2), 6);
    // The bowl is painted after the stem, whose right end lies inside it.
    cairo_move_to(cr, 50, 40);
    cairo_line_to(cr, 90, 40);
    cairo_curve_to(cr, 90, 80, 84, 90, 70, 90);
    cairo_curve_to(cr, 56, 90, 50, 80, 50, 40);
    Paint(cr, c);
}
void Thimble(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 26, 86);
    cairo_curve_to(cr, 26, 40, 30, 14, 50, 14);
    cairo_curve_to(cr, 70, 14, 74, 40, 74, 86);
    cairo_close_path(cr);
    Paint(cr, c);
    // Twelve dimples in three rows of four: i = 5 is column 1 of row 1, at (45, 50).
    for (int i = 0; i < 12; ++i) {
        CirclePath(cr, 36 + (i % 4) * 9, 36 + (i / 4) * 14, 2.2);
        SetSource(cr, Darker(c, 0.4));
        cairo_fill(cr);
    }
}

// Short names that keep the tables readable. They are bits joined with |, so L | H stands for a
// thing that can be placed in either way.
constexpr unsigned S = kStands, L = kLies, H = kHangs;
// A row ties a code to a colour, a drawing function and the placement bits. Codes have to be
// unique, since FindObjectKind returns the first match. The colour is text, and DrawObject does
// not read it: the caller passes the colour to use. A new object needs its drawing function above
// this table.
const std::vector<ObjectKind> kKinds = {
    {"hidteapot", "#5a8ac8", Teapot, S, 1.05},
    {"hidkey", "#e8b830", GoldenKey, L | H, 0.8},
    {"hidcandle", "#f4ecd8", Candle, S, 0.95},
    {"hidbook", "#a83a3a", Book, S | L, 1.0},
    {"hidpotion", "#a050d0", Potion, S, 0.9},
    {"hidapple", "#d83a2a", Apple, S, 0.72},
    {"hidpear", "#b8c840", Pear, S, 0.78},
    {"hidmushroom", "#d83a2a", Mushroom, S, 0.8},
    {"hidbell", "#e8b830", Bell, S | H, 0.85},
    {"hidmug", "#4a9a8a", Mug, S | H, 0.82},
    {"hidhat", "#5a3aa0", WizardHat, S | H, 1.15},
    {"hidscroll", "#e8d8a8", Scroll, S | L, 1.0},
    {"hidfeather", "#6ab0c8", Feather, L, 0.9},
    {"hidcrystal", "#8ab8f0", CrystalBall, S, 0.95},
    {"hidhourglass", "#e8c060", Hourglass, S, 0.9},
    {"hidspoon", "#c8c8d0", Spoon, L | H, 0.8},
    {"hidumbrella", "#c84a6a", Umbrella, L | H, 1.25},
    {"hidring", "#3ab8a0", Ring, L, 0.62},
    {"hidstar", "#f0c830", Star, L | H, 0.75},
    {"hidfish", "#e88a3a", Fish, L | H, 1.0},
    {"hidcheese", "#f0c850", Cheese, S, 0.9},
    {"hidcarrot", "#f08a2a", Carrot, L, 0.85},
    {"hidflower", "#e86aa0", Flower, L, 0.85},
    {"hidbutterfly", "#f09a30", Butterfly, S, 0.8},
    {"hidsnail", "#c88a4a", Snail, S, 0.7},
    {"hidlantern", "#6a5a4a", Lantern, S | H, 1.0},
    {"hidhorseshoe", "#9aa0a8", Horseshoe, L | H, 0.8},
    {"hidshell", "#f0b8a0", Shell, L, 0.7},
    {"hidpumpkin", "#f08a2a", Pumpkin, S, 1.1},
    {"hidsock", "#c83a4a", Sock, L | H, 0.85},
    {"hidboot", "#7a4a2a", Boot, S, 1.1},
    {"hidvase", "#4a7ac8", Vase, S, 1.0},
    {"hiddice", "#f4f0e8", Dice, L, 0.6},
    {"hidhammer", "#8a8a92", Hammer, L | H, 1.0},
    {"hidclock", "#c84a3a", Clock, S, 0.95},
    {"hidegg", "#f4ead8", Egg, S, 0.6},
    {"hidheart", "#e83a5a", Heart, L | H, 0.75},
    {"hidcherries", "#c8202a", Cherries, L | H, 0.75},
    {"hidcan", "#5aa05a", WateringCan, S, 1.15},
    {"hidbucket", "#8a8a9a", Bucket, S | H, 1.15},
    {"hidleaf", "#6ab040", Leaf, L, 0.8},
    {"hidacorn", "#c88a40", Acorn, S, 0.58},
    {"hidmoon", "#f0e080", Moon, L | H, 0.8},
    {"hidbroom", "#d8b050", Broom, S | H, 1.3},
    {"hidmagnifier", "#8a5a2a", Magnifier, L, 0.9},
    {"hidbottle", "#3a8a4a", Bottle, S, 0.95},
    {"hidglove", "#c8a070", Glove, L | H, 0.85},
    {"hidcoin", "#d8a040", Coin, L, 0.55},
    {"hidpipe", "#8a5a30", Pipe, L, 0.8},
    {"hidthimble", "#b8b8c8", Thimble, S, 0.55},
};

// ---- The room's ordinary things ------------------------------------------------------------------

void Jar(cairo_t* cr, const Rgba& c) {
    // The lid is painted after the body and covers its upper edge by 2 units.
    RoundedRectPath(cr, 26, 24, 48, 68, 12);
    Paint(cr, c);
    RoundedRectPath(cr, 30, 10, 40, 16, 4);
    Paint(cr, Hex("#a87a4a"));
    cairo_move_to(cr, 32, 46);
    cairo_line_to(cr, 32, 80);
    Line(cr, Lighter(c, 0.5), 4);
}
void Box(cairo_t* cr, const Rgba& c) {
    cairo_rectangle(cr, 10, 34, 80, 58);
    Paint(cr, c);
    // The lid is 4 units wider than the body on each side and overlaps its top. The board lines
    // start at 42, just below it.
    cairo_rectangle(cr, 6, 26, 88, 14);
    Paint(cr, Lighter(c, 0.12));
    for (double x : {30.0, 50.0, 70.0}) {
        cairo_move_to(cr, x, 42);
        cairo_line_to(cr, x, 90);
        Line(cr, Darker(c, 0.35), 1.5);
    }
}
void Sack(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 40, 24);
    cairo_curve_to(cr, 10, 40, 8, 92, 30, 94);
    cairo_line_to(cr, 72, 94);
    cairo_curve_to(cr, 94, 92, 90, 40, 60, 24);
    cairo_curve_to(cr, 64, 14, 36, 14, 40, 24);
    Paint(cr, c);
    cairo_move_to(cr, 38, 26);
    cairo_line_to(cr, 62, 26);
    Line(cr, Darker(c, 0.5), 4);
}
void Stone(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 14, 88);
    cairo_curve_to(cr, 6, 60, 30, 44, 52, 46);
    cairo_curve_to(cr, 80, 46, 96, 70, 88, 88);
    cairo_close_path(cr);
    Paint(cr, c);
}
void Plate(cairo_t* cr, const Rgba& c) {
    CirclePath(cr, 50, 54, 40);
    Paint(cr, c);
    CirclePath(cr, 50, 54, 26);
    Line(cr, Darker(c, 0.2), 3);
    CirclePath(cr, 50, 54, 34);
    Line(cr, Hex("#4a6aa8"), 2.5);
}
// Only the bottom book takes the given colour; the others are fixed so that they stand apart from
// it. Each is 20 units high and starts 20 above the last, so they rest on each other, and each is
// 10 narrower than the one below.
void Books(cairo_t* cr, const Rgba& c) {
    const Rgba colours[] = {c, Hex("#2a4a7a"), Hex("#3a6a3a")};
    for (int k = 0; k < 3; ++k) {
        RoundedRectPath(cr, 10 + k * 4, 72 - k * 20, 80 - k * 10, 20, 3);
        Paint(cr, colours[k]);
        cairo_rectangle(cr, 18 + k * 4, 78 - k * 20, 60 - k * 10, 3);
        SetSource(cr, Hex("#e8c050"));
        cairo_fill(cr);
    }
}
void FlowerPot(cairo_t* cr, const Rgba& c) {
    // The leaves fan out around straight up, which is minus half pi here. Their common root at y =
    // 40 is then hidden by the pot's rim.
    for (double a : {-0.7, 0.0, 0.7}) {
        LeafPath(cr, 50, 40, -M_PI / 2 + a, 30, 12);
        Paint(cr, Hex("#4a8a2a"), 50, 20, 14, 2);
    }
    PolygonPath(cr, {{24, 40}, {76, 40}, {68, 92}, {32, 92}});
    Paint(cr, c);
    cairo_rectangle(cr, 20, 36, 60, 12);
    Paint(cr, Lighter(c, 0.1));
}
// A folded cloth: three layers, striped along its edge.
void Cloth(cairo_t* cr, const Rgba& c) {
    // Built from the lowest layer up. Layers are 16 high but only 14 apart, so each covers the
    // upper edge of the one below.
    for (int k = 0; k < 3; ++k) {
        const double y = 78 - k * 14;
        RoundedRectPath(cr, 12 + k * 4, y - 14, 76 - k * 8, 16, 5);
        Paint(cr, k % 2 ? Lighter(c, 0.25) : c);
        // Start and end move in with the layer, so the stripes stay on the cloth: six on the
        // lowest layer, from 22 to 82, and five on the next, from 26 to 74.
        for (double x = 22 + k * 4; x < 84 - k * 4; x += 12) {
            cairo_move_to(cr, x, y - 12);
            cairo_line_to(cr, x, y);
            Line(cr, Hex("#f4ecd8"), 2.5);
        }
    }
}
void Basket(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 32, M_PI, 2 * M_PI);
    Line(cr, kInk, 7);
    cairo_arc(cr, 50, 50, 32, M_PI, 2 * M_PI);
    Line(cr, c, 4);
    PolygonPath(cr, {{12, 50}, {88, 50}, {78, 92}, {22, 92}});
    Paint(cr, c);
    for (double y : {60.0, 70.0, 80.0}) {
        // The weave lines shorten with depth to follow the slanting sides: at y = 60 they run from
        // 18 to 82, at y = 80 from 22 to 78.
        cairo_move_to(cr, 16 + (y - 50) * 0.2, y);
        cairo_line_to(cr, 84 - (y - 50) * 0.2, y);
        Line(cr, Darker(c, 0.35), 1.5);
    }
}
void Cup(cairo_t* cr, const Rgba& c) {
    // Saucer first, then the handle in ink alone, then the cup over the handle's ends.
    Ellipse(cr, 50, 84, 38, 8);
    Paint(cr, c);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 74, 62, 10, -M_PI / 2, M_PI / 2);
    Line(cr, kInk, 7);
    cairo_move_to(cr, 26, 46);
    cairo_line_to(cr, 74, 46);
    cairo_curve_to(cr, 72, 70, 64, 82, 50, 82);
    cairo_curve_to(cr, 36, 82, 28, 70, 26, 46);
    Paint(cr, c);
}
void Bowl(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 8, 50);
    cairo_line_to(cr, 92, 50);
    cairo_curve_to(cr, 88, 80, 70, 90, 50, 90);
    cairo_curve_to(cr, 30, 90, 12, 80, 8, 50);
    Paint(cr, c);
    // The dark opening is as wide as the bowl's straight upper edge, 8 to 92, so that the two
    // outlines meet at the corners.
    Ellipse(cr, 50, 50, 42, 8);
    Paint(cr, Darker(c, 0.3));
}
void Rope(cairo_t* cr, const Rgba& c) {
    // Coils are laid from the bottom up, each 12 units higher and 3 narrower to each side. They
    // are lines and not filled shapes, so the middle stays open.
    for (int k = 0; k < 3; ++k) {
        Ellipse(cr, 50, 80 - k * 12, 36 - k * 3, 12);
        Line(cr, kInk, 9);
        Ellipse(cr, 50, 80 - k * 12, 36 - k * 3, 12);
        Line(cr, c, 6);
    }
}
void Gear(cairo_t* cr, const Rgba& c) {
    cairo_new_sub_path(cr);
    // Twenty corners that alternate between radius 40 and 30 make ten pointed teeth. They run
    // clockwise on the picture and the hub circle runs the other way, which keeps the hub open as
    // in GoldenKey.
    for (int i = 0; i < 20; ++i) {
        const double a = i * M_PI / 10, r = i % 2 ? 30 : 40;
        cairo_line_to(cr, 50 + r * std::cos(a), 52 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, 52, 10, 0, -2 * M_PI);
    Paint(cr, c, 50, 52, 40);
}
void Bread(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 8, 84);
    cairo_curve_to(cr, 6, 40, 94, 40, 92, 84);
    cairo_close_path(cr);
    Paint(cr, c);
    for (double x : {32.0, 50.0, 68.0}) {
        cairo_move_to(cr, x - 6, 58);
        cairo_line_to(cr, x + 4, 50);
        Line(cr, Lighter(c, 0.5), 3);
    }
}
void Tin(cairo_t* cr, const Rgba& c) {
    RoundedRectPath(cr, 24, 30, 52, 62, 4);
    Paint(cr, c);
    Ellipse(cr, 50, 30, 26, 7);
    Paint(cr, Lighter(c, 0.2));
    // The label comes last and has its own light centre, so it stands out from the metal it is
    // wrapped around.
    cairo_rectangle(cr, 24, 50, 52, 20);
    Paint(cr, Hex("#c83a2a"), 50, 60, 26, 2);
}
void Brush(cairo_t* cr, const Rgba& c) {
    RoundedRectPath(cr, 12, 40, 60, 18, 6);
    Paint(cr, c);
    cairo_rectangle(cr, 14, 58, 56, 18);
    Paint(cr, Hex("#3a2a1a"));
    RoundedRectPath(cr, 70, 44, 22, 10, 4);
    Paint(cr, c);
}

void Twig(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 8, 80);
    cairo_curve_to(cr, 40, 70, 60, 66, 94, 50);
    cairo_move_to(cr, 50, 68);
    cairo_line_to(cr, 62, 44);
    cairo_move_to(cr, 30, 76);
    cairo_line_to(cr, 24, 60);
    // Stem and side shoots are inked as one path and then coloured as one path. Done branch by
    // branch, the ink of one would cut across the colour of another at the forks.
    Line(cr, kInk, 9);
    cairo_move_to(cr, 8, 80);
    cairo_curve_to(cr, 40, 70, 60, 66, 94, 50);
    cairo_move_to(cr, 50, 68);
    cairo_line_to(cr, 62, 44);
    cairo_move_to(cr, 30, 76);
    cairo_line_to(cr, 24, 60);
    Line(cr, c, 5);
}

// The last column lists codes from kKinds that go with a thing, such as the bottle, potion and
// vase for the jar. They are plain text that is not checked here, so renaming a code in kKinds
// means changing it here too.
const std::vector<ClutterKind> kClutter = {
    {"twig", "#7a5a3a", Twig, L, 1.0, {}},
    {"jar", "#8aa0a0", Jar, S, 0.9, {"hidbottle", "hidpotion", "hidvase"}},
    {"box", "#9a6a3a", Box, S, 1.0, {}},
    {"sack", "#c8a878", Sack, S, 0.85, {}},
    {"stone", "#8a8a84", Stone, S, 0.7, {}},
    {"plate", "#f0ece0", Plate, S | kRaised, 0.85, {}},
    {"books", "#7a2a2a", Books, S, 1.0, {"hidbook"}},
    {"pot", "#c06a3a", FlowerPot, S, 0.9, {"hidvase", "hidleaf"}},
    {"cloth", "#b84a4a", Cloth, S, 0.8, {}},
    {"basket", "#c89a50", Basket, S, 1.1, {}},
    {"cup", "#e8e0d0", Cup, S | kRaised, 0.7, {"hidmug"}},
    {"bowl", "#a86a3a", Bowl, S, 0.8, {}},
    {"rope", "#c8a060", Rope, S, 0.75, {}},
    {"gear", "#8a8a92", Gear, L, 0.7, {}},
    {"bread", "#d09a50", Bread, S, 0.85, {}},
    {"tin", "#a0a8b0", Tin, S, 0.75, {}},
    {"brush", "#a86a3a", Brush, L, 0.8, {"hidbroom"}},
};

}  // namespace

// Hands out the table itself, not a copy. It is constant and lives until the program ends, so
// references and pointers to its rows stay valid.
const std::vector<ObjectKind>& ObjectKinds() { return kKinds; }

const std::vector<ClutterKind>& ClutterKinds() { return kClutter; }

// Compares names one after another and returns null if none matches, so the caller has to test the
// result. The pointer leads into the constant table and must not be freed.
const ClutterKind* FindClutterKind(const std::string& name) {
    for (const ClutterKind& kind : kClutter)
        if (name == kind.name) return &kind;
    return nullptr;
}

// The same search over the objects, by code: "hidkey" finds its row, while "jar" gives null
// because clutter has its own table.
const ObjectKind* FindObjectKind(const std::string& code) {
    for (const ObjectKind& kind : kKinds)
        if (code == kind.code) return &kind;
    return nullptr;
}

// Draws without the ground shadow. The picture still has the room for it, so its size and position
// match a DrawThing picture that has one.
Picture DrawObject(const ObjectKind& kind, const Rgba& colour, int size) {
    return DrawThing(kind.draw, colour, size, false);
}

// Draws the thing alone on a transparent picture, measures where it touches the ground if asked
// to, then stacks the ground shadow, the soft drop shadow and the thing itself. The result is
// larger than size: 80 gives a picture of 88 x 98 with the drawing square at (4, 4).
Picture DrawThing(void (*draw)(cairo_t*, const Rgba&), const Rgba& colour, int size, bool contactShadow) {
    // Room below for the contact shadow in every picture of a thing, so that its drawing with and
    // without that shadow line up.
    const int margin = 4, below = 4 + size / 8;
    Picture shape(size + 2 * margin, size + margin + below);
    cairo_t* cr = shape.Cr();
    cairo_save(cr);
    // The move comes before the scaling, so the margin is 4 real pixels at any size. Scaling then
    // maps the 100 units of the drawing functions onto size pixels, outline widths included.
    cairo_translate(cr, margin, margin);
    cairo_scale(cr, size / 100.0, size / 100.0);
    draw(cr, colour);
    cairo_restore(cr);
    Picture out(shape.Width(), shape.Height());
    if (contactShadow) {
        // Where the drawing touches the ground: its lowest opaque rows.
        shape.Flush();
        // The drawing was flushed first because its pixels are read directly here. The top byte of
        // each is its alpha.
        const uint32_t* px = shape.Pixels();
        const int w = shape.Width();
        int bottom = -1, left = w, right = -1;
        // Searches upwards and stops after the first row that holds a pixel more than half opaque.
        // An empty drawing leaves bottom at -1, which switches off the steps below.
        for (int y = shape.Height() - 1; y >= 0 && bottom < 0; --y)
            for (int x = 0; x < w; ++x)
                if ((px[static_cast<size_t>(y) * w + x] >> 24) > 128) bottom = y;
        // The width is taken over the lowest sixth of the size and not over one row, because a
        // round thing touches the ground with only a few pixels: size 96 looks at 16 rows above
        // the bottom one.
        for (int y = std::max(0, bottom - size / 6); y <= bottom && bottom >= 0; ++y)
            for (int x = 0; x < w; ++x)
                if ((px[static_cast<size_t>(y) * w + x] >> 24) > 128)
                    left = std::min(left, x), right = std::max(right, x);
        // Skips drawings with no opaque pixel or with a foot only one column wide.
        if (bottom >= 0 && right > left) {
            Picture blot(out.Width(), out.Height());
            // The blot is wider than the foot and shifted 2 pixels to the right: a foot from 20 to
            // 60 gives a centre at 42 and a half width of 27.8. It is solid black here and gets
            // its soft edge and colour from PaintShadow.
            EllipsePath(blot.Cr(), (left + right) / 2.0 + 2, bottom + 1, (right - left) * 0.62 + 3, size * 0.06 + 2);
            cairo_set_source_rgba(blot.Cr(), 0, 0, 0, 1);
            cairo_fill(blot.Cr());
            PaintShadow(out, blot, 0, 0, 3, Rgba{0.08, 0.04, 0.02, 0.5});
        }
    }
    // Both shadows must be in place before the thing is pasted, or they would darken it.
    PaintShadow(out, shape, 1, 2, 2, Rgba{0, 0, 0, 0.4});
    out.Paste(shape, 0, 0);
    return out;
}

// Finds the tightest octagon with sides at multiples of 45 degrees around the visible pixels.
// Corners are in pixels from the picture's centre with y pointing up, counter-clockwise. A picture
// with nothing visible gives an empty list, which callers have to expect.
std::vector<std::pair<double, double>> CoveringOctagon(Picture& picture) {
    picture.Flush();
    const uint32_t* px = picture.Pixels();
    const int w = picture.Width(), h = picture.Height();
    // Support of the opaque pixels (their corners) along eight directions, 45 degrees apart.
    double support[8];
    // Starts far below any value a pixel can give, so the first visible pixel replaces it in all
    // eight directions. If it is still there after the scan, nothing was visible.
    std::fill(std::begin(support), std::end(support), -1e9);
    const double s = std::sqrt(0.5);
    // Unit vectors counter-clockwise from the right. The corner step below relies on neighbours in
    // this list being 45 degrees apart.
    const double dx[8] = {1, s, 0, -s, -1, -s, 0, s}, dy[8] = {0, s, 1, s, 0, -s, -1, -s};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A low limit of 40 out of 255 lets soft edges count towards the outline and leaves
            // out the faintest pixels.
            if ((px[static_cast<size_t>(y) * w + x] >> 24) < 40) continue;
            // A pixel covers a square, so its four corners are tested; testing centres alone would
            // cut off up to half a pixel at the sides.
            for (int cy = 0; cy <= 1; ++cy)
                for (int cx = 0; cx <= 1; ++cx) {
                    // Moves the origin to the picture's centre and turns y upwards, since picture
                    // rows count down.
                    const double sx = x + cx - w / 2.0, sy = h / 2.0 - (y + cy);
                    // The dot product is how far the corner reaches in direction k; the largest
                    // one fixes that side of the octagon.
                    for (int k = 0; k < 8; ++k) support[k] = std::max(support[k], sx * dx[k] + sy * dy[k]);
                }
        }
    std::vector<std::pair<double, double>> octagon;
    if (support[0] < -1e8) return octagon;
    // Neighbouring support lines meet at the corners, counter-clockwise.
    for (int k = 0; k < 8; ++k) {
        const int j = (k + 1) % 8;
        // For directions 45 degrees apart this is the sine of 45 degrees, about 0.707, so the
        // divisions below cannot be by zero.
        const double det = dx[k] * dy[j] - dy[k] * dx[j];
        // Solves the two side equations for their crossing. A fully opaque 20 x 10 picture has
        // support 10 to the right and about 10.61 on the diagonal, which gives the corner (10, 5).
        // The next pair gives (10, 5) again, so corners can coincide where the shape fills its own
        // corner.
        const double x = (support[k] * dy[j] - dy[k] * support[j]) / det;
        const double y = (dx[k] * support[j] - support[k] * dx[j]) / det;
        // Rounded to a tenth of a pixel, which can move a corner by up to 0.05 in x and in y.
        octagon.emplace_back(std::round(x * 10) / 10, std::round(y * 10) / 10);
    }
    return octagon;
}
