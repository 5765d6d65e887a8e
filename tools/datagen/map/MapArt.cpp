// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "map/MapArt.h"

#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ValleyPicture makes its canvas this size. The spots, the river, the roads and the constants in
// Terrain are absolute pixels on that canvas, so a new width or height crops or extends the map
// instead of scaling it.
constexpr int kWidth = 1024, kHeight = 768;
const Rgba kOutline = Hex("#3a1d0c");

// Where each restored thing stands (picture pixels, y down) and the size of its sprite.
const MapSpot kSpots[kShopThings] = {
    {500, 490, 96, 80},
    {610, 408, 110, 70},
    {395, 588, 120, 56},
    {700, 330, 110, 100},
    {455, 450, 40, 80},
    {597, 478, 100, 100},
    {282, 446, 80, 64},
    {790, 512, 150, 100},
    {392, 500, 70, 80},
    {300, 300, 110, 110},
    {860, 356, 120, 120},
    {915, 462, 90, 60},
    {190, 296, 110, 120},
    {700, 592, 130, 90},
    {108, 520, 120, 120},
    {440, 290, 80, 90},
    {530, 330, 70, 130},
    {845, 264, 160, 44},
    {612, 584, 90, 60},
    {845, 302, 130, 50},
    {248, 582, 120, 70},
    {500, 588, 130, 70},
    {878, 610, 120, 70},
    {748, 212, 170, 110},
    {362, 196, 80, 150},
    {400, 378, 150, 50},
    {150, 424, 100, 120},
    {565, 172, 80, 110},
};

// The river from the falls to the lake, and the lake itself.
const double kRiver[][2] = {
    {748, 250}, {712, 300}, {660, 362}, {610, 406}, {548, 398}, {478, 388}, {408, 410}, {352, 432}, {318, 444}};
// Centre and radii of the lake's ellipse. The river's last point (318, 444) lies well inside it:
// (33/78)² + (8/46)² is about 0.21, below 1. The lake is painted after the river and so hides the
// blunt end of the stroke. Keep that true when moving either of them.
constexpr double kLakeX = 285, kLakeY = 452, kLakeRx = 78, kLakeRy = 46;
constexpr double kMountainX = 565, kMountainY = 212;
// These landmarks use the same centre-and-size form as kSpots. The mill stands just below spot 10,
// whose sprite holds the sails: with that sprite centred on its spot the hub falls at y 356,
// inside the mill's roof, which PaintLandmarks draws from y 345 to about 371. Move the two
// together.
const MapSpot kWindmill{860, 386, 60, 90};
const MapSpot kLighthouse{108, 536, 40, 100};
const MapSpot kCastle{845, 206, 150, 110};

// Eased step from 0 at e0 to 1 at e1, flat at both ends so that colour bands meet without a
// visible edge. For Smooth(0, 0.07, 0.0175), t is 0.25 and the result 0.0625 * 2.5, about 0.16.
// The two edges must differ, because their difference is the divisor.
double Smooth(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Builds an opaque pixel, alpha in the top byte, and ignores c.a. Each channel is clamped before
// scaling, since Shade can push it above 1 and an overflow would spill into the neighbouring
// channel. Red 1, green 0.5, blue 0 gives 0xFFFF8000.
uint32_t Pack(const Rgba& c) {
    auto ch = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Scales the colour but keeps its alpha. A factor above 1 may leave channels over 1; in
// PaintTerrain it is Pack that brings them back into range.
Rgba Shade(const Rgba& c, double f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Strokes the current path and consumes it, so a caller that needs the shape again has to build it
// anew. Colour, line width and join stay changed on the context afterwards.
void Outline(cairo_t* cr, double width = 1.6) {
    SetSource(cr, kOutline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void FillOutlined(cairo_t* cr, const Rgba& colour, double width = 1.6) {
    SetSource(cr, colour);
    // The preserving fill keeps the path alive for Outline. A plain cairo_fill would clear it and
    // leave nothing to stroke.
    cairo_fill_preserve(cr);
    Outline(cr, width);
}

// Draws a unit circle under a scaled matrix, so the gradient is squashed into the same ellipse as
// the shape and fades out exactly at its rim. Call it before starting a path of your own: the fill
// takes in whatever path is pending and then clears it. Both radii must be non-zero, or the matrix
// cannot be inverted.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.15, 0.05, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.15, 0.05, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases just the one taken at
    // creation.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// ---- Building blocks, drawn in a sprite's own pixels, `base` the ground line ------------------------

void Tree(cairo_t* cr, double x, double base, double r, const Rgba& leaf, uint64_t seed, bool apples = false) {
    // Here x is the middle of the trunk and r sets every proportion. With r = 20 the trunk is 5.2
    // wide and 22 tall, and the crown's centre sits 29 above the ground line. The shadow leans
    // right, in keeping with light from the left.
    GroundShadow(cr, x + r * 0.2, base, r * 0.9, r * 0.3);
    cairo_rectangle(cr, x - r * 0.13, base - r * 1.1, r * 0.26, r * 1.1);
    FillOutlined(cr, Hex("#7a4a24"), 1.2);
    Rng rng(seed);
    const double cy = base - r * 1.45;
    // Six leaf balls go round the crown at 60 degree steps, each nudged by up to 0.3 radians so
    // that the ring does not look regular. They share one gradient centre, which makes them read
    // as a single lit mass.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + rng.Range(-0.3, 0.3);
        CirclePath(cr, x + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.35, r * rng.Range(0.5, 0.62));
        BallGradient(cr, x - r * 0.3, cy - r * 0.4, r * 1.2, Mix(leaf, Hex("#ffffa0"), 0.35), leaf, Shade(leaf, 0.55));
        cairo_fill_preserve(cr);
        Outline(cr, 1.1);
    }
    // This last ball has no outline. It covers the inner arcs left by the six outlined ones, so
    // the line work remains mainly around the edge of the crown.
    CirclePath(cr, x, cy, r * 0.6);
    BallGradient(cr, x - r * 0.3, cy - r * 0.4, r * 1.1, Mix(leaf, Hex("#ffffa0"), 0.35), leaf, Shade(leaf, 0.6));
    cairo_fill(cr);
    // The apples take their random numbers after the crown has taken its own, so a given seed
    // grows the same crown with or without fruit.
    if (apples)
        for (int i = 0; i < 7; ++i) {
            CirclePath(cr, x + rng.Range(-r * 0.7, r * 0.7), cy + rng.Range(-r * 0.5, r * 0.5), r * 0.11);
            FillOutlined(cr, Hex("#d83020"), 0.8);
        }
}

void House(
    cairo_t* cr, double x, double base, double w, double h, const Rgba& wall, const Rgba& roof, bool chimney = false) {
    // The house stands centred on x. The walls take the lower 55 percent of h and the roof the
    // rest, so the ridge is exactly h above the ground line and a chimney rises 2 percent higher.
    GroundShadow(cr, x + w * 0.15, base, w * 0.65, h * 0.14);
    const double left = x - w / 2, wallTop = base - h * 0.55;
    cairo_rectangle(cr, left, wallTop, w, h * 0.55);
    FillOutlined(cr, wall);
    // Timber frame.
    SetSource(cr, Shade(wall, 0.55));
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, left, wallTop + h * 0.2);
    cairo_line_to(cr, left + w, wallTop + h * 0.2);
    cairo_stroke(cr);
    // Drawn before the roof on purpose: the foot of the chimney, 0.72 h above ground, lies below
    // the roof's slope at that place, and the roof painted next hides it.
    if (chimney) {
        cairo_rectangle(cr, x + w * 0.18, base - h * 1.02, w * 0.13, h * 0.3);
        FillOutlined(cr, Hex("#a0583a"), 1.2);
    }
    // The eaves reach 8 percent of the width past each wall, and the extra pixel downwards covers
    // the outline along the top of the wall.
    cairo_move_to(cr, left - w * 0.08, wallTop + 1);
    cairo_line_to(cr, x, base - h);
    cairo_line_to(cr, left + w * 1.08, wallTop + 1);
    cairo_close_path(cr);
    VerticalGradient(cr, base - h, wallTop, Mix(roof, Hex("#ffffff"), 0.2), Shade(roof, 0.7));
    cairo_fill_preserve(cr);
    Outline(cr);
    // Door and windows.
    RoundedRectPath(cr, x - w * 0.09, base - h * 0.3, w * 0.18, h * 0.3, 3);
    FillOutlined(cr, Hex("#6a3a1a"), 1.2);
    for (double wx : {x - w * 0.32, x + w * 0.2}) {
        cairo_rectangle(cr, wx, wallTop + h * 0.26, w * 0.13, h * 0.13);
        FillOutlined(cr, Hex("#ffe08a"), 1.1);
    }
}

void StoneTower(
    cairo_t* cr, double x, double base, double w, double h, const Rgba& stone, const Rgba& roof, bool roofOn) {
    // The shaft narrows from w at the ground to 0.84 w at 72 percent of h. The roof starts at 70
    // percent and so covers the shaft's upper edge. Without a roof the tower ends at 0.72 h, and
    // the roof colour goes unused.
    GroundShadow(cr, x + w * 0.3, base, w * 0.9, w * 0.25);
    cairo_move_to(cr, x - w / 2, base);
    cairo_line_to(cr, x - w * 0.42, base - h * 0.72);
    cairo_line_to(cr, x + w * 0.42, base - h * 0.72);
    cairo_line_to(cr, x + w / 2, base);
    cairo_close_path(cr);
    // Shading runs across the tower, pale on the left and dark on the right, which agrees with the
    // upper-left light that PaintTerrain puts on the land.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, Mix(stone, Hex("#ffffff"), 0.25).r, Mix(stone, Hex("#ffffff"), 0.25).g,
        Mix(stone, Hex("#ffffff"), 0.25).b);
    cairo_pattern_add_color_stop_rgb(p, 1, stone.r * 0.6, stone.g * 0.6, stone.b * 0.6);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr);
    // Stone courses.
    SetSource(cr, Shade(stone, 0.6));
    cairo_set_line_width(cr, 0.9);
    // The courses are collected into one path and stroked together after the loop.
    for (double y = base - h * 0.1; y > base - h * 0.7; y -= h * 0.1) {
        cairo_move_to(cr, x - w * 0.46, y);
        cairo_line_to(cr, x + w * 0.46, y);
    }
    cairo_stroke(cr);
    if (roofOn) {
        cairo_move_to(cr, x - w * 0.58, base - h * 0.7);
        cairo_line_to(cr, x, base - h);
        cairo_line_to(cr, x + w * 0.58, base - h * 0.7);
        cairo_close_path(cr);
        VerticalGradient(cr, base - h, base - h * 0.7, Mix(roof, Hex("#ffffff"), 0.25), Shade(roof, 0.7));
        cairo_fill_preserve(cr);
        Outline(cr);
    }
}

// Scatters eleven stones up to 0.45 w to either side of x and up to 0.22 w above the ground line.
// The generator is local and starts from the caller's seed, so the heap does not depend on what
// was drawn before it.
void Rubble(cairo_t* cr, double x, double base, double w, uint64_t seed) {
    GroundShadow(cr, x, base, w * 0.6, w * 0.16);
    Rng rng(seed);
    for (int i = 0; i < 11; ++i) {
        const double sx = x + rng.Range(-w * 0.45, w * 0.45), sy = base - rng.Range(0, w * 0.22);
        const double s = rng.Range(w * 0.06, w * 0.13);
        cairo_save(cr);
        cairo_translate(cr, sx, sy);
        cairo_rotate(cr, rng.Range(-0.6, 0.6));
        RoundedRectPath(cr, -s, -s * 0.7, 2 * s, 1.4 * s, s * 0.3);
        // Restoring brings back the matrix but leaves the path, which cairo does not count as
        // saved state. The stone keeps its tilt and is then painted in ordinary sprite pixels.
        cairo_restore(cr);
        const Rgba stone = Mix(Hex("#9a9080"), Hex("#6a6458"), rng.Unit());
        FillOutlined(cr, stone, 1.0);
    }
}

// The gradient reaches zero alpha at the same radius as the circle, so the light has no visible
// rim. The colour's own alpha is not used.
void Glow(cairo_t* cr, double x, double y, double r, const Rgba& colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    CirclePath(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Lantern(cairo_t* cr, double x, double base, double h, bool lit) {
    cairo_rectangle(cr, x - 2, base - h, 4, h);
    FillOutlined(cr, Hex("#4a3020"), 1.0);
    // The glow goes over the post but under the lamp box, which keeps the box crisp against its
    // own light.
    if (lit) Glow(cr, x, base - h - 6, h * 0.45, Hex("#ffd060"));
    RoundedRectPath(cr, x - 6, base - h - 13, 12, 14, 3);
    FillOutlined(cr, lit ? Hex("#ffe890") : Hex("#6a6050"), 1.1);
    cairo_move_to(cr, x - 8, base - h - 13);
    cairo_line_to(cr, x, base - h - 20);
    cairo_line_to(cr, x + 8, base - h - 13);
    cairo_close_path(cr);
    FillOutlined(cr, Hex("#3a2a20"), 1.0);
}

void Water(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& deep) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The ellipse is already in the path, so the scaling can be dropped here. If it stayed, the
    // gradient would be distorted and Outline's pen squashed, thick along one axis and thin along
    // the other.
    cairo_restore(cr);
    // The bright point sits up and to the left of the centre, while the outer circle uses the
    // larger radius. In a flat pool the deep colour is therefore reached at the long ends, and the
    // near and far banks stay lighter.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - rx * 0.3, y - ry * 0.4, 0, x, y, std::max(rx, ry));
    cairo_pattern_add_color_stop_rgb(p, 0, 0.6, 0.85, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr, 1.4);
}

// Here x and y are the middle of the bed, and w and h its full extent. Centres stay within that
// box, but leaves and petals may reach a few pixels beyond it, which is why callers pass a little
// less than the sprite's size.
void Flowers(cairo_t* cr, double x, double y, double w, double h, int count, uint64_t seed, bool roses) {
    Rng rng(seed);
    const char* colours[] = {"#f04060", "#ffd040", "#ffffff", "#c070f0", "#ff8030"};
    for (int i = 0; i < count; ++i) {
        const double fx = x + rng.Range(-w / 2, w / 2), fy = y + rng.Range(-h / 2, h / 2);
        // A green disc, larger than the blossom and two pixels lower, goes down first so that a
        // leaf edge shows beneath the petals.
        CirclePath(cr, fx, fy + 2, roses ? 5 : 3.4);
        SetSource(cr, Hex("#3e7a2a"));
        cairo_fill(cr);
        // Roses blend between two reds. Other flowers pick from the table above, and the bounds 0
        // and 4 are its first and last index, so they must change along with the number of
        // colours.
        const Rgba petal = roses ? Mix(Hex("#d01838"), Hex("#ff5070"), rng.Unit()) : Hex(colours[rng.Int(0, 4)]);
        CirclePath(cr, fx, fy, roses ? 3.2 : 2.2);
        FillOutlined(cr, petal, 0.7);
    }
}

void Sheep(cairo_t* cr, double x, double y, double s) {
    GroundShadow(cr, x, y + s * 0.6, s * 1.1, s * 0.3);
    // The legs come before the fleece, which reaches 0.36 s below y and so hides their upper ends.
    for (double dx : {-0.35, 0.35}) {
        cairo_rectangle(cr, x + dx * s - 1.5, y + s * 0.1, 3, s * 0.5);
        SetSource(cr, Hex("#2a2020"));
        cairo_fill(cr);
    }
    // Five overlapping circles form one path and fill as one fleece. The second and fourth are
    // raised by 0.15 s to make the back bumpy. The head follows at the right end, so the animal
    // faces right.
    for (int i = 0; i < 5; ++i) CirclePath(cr, x - s * 0.5 + i * s * 0.25, y - (i % 2) * s * 0.15, s * 0.36);
    SetSource(cr, Hex("#fbf8f0"));
    cairo_fill_preserve(cr);
    Outline(cr, 1.0);
    CirclePath(cr, x + s * 0.75, y - s * 0.1, s * 0.22);
    FillOutlined(cr, Hex("#2a2020"), 0.8);
}

// ---- The things the shop restores ------------------------------------------------------------------

void DrawThing(cairo_t* cr, int item, double w, double h) {
    // Sizes w and h are those of the thing's entry in kSpots. The cases mix fractions of them with
    // fixed pixel offsets, so changing a sprite's size there moves some parts of the drawing and
    // not others. The six pixels below the ground line leave room for shadows and outlines.
    const double cx = w / 2, base = h - 6;
    // The seed comes from the item number alone, so drawing other things first does not alter this
    // one. Changing the text or renumbering the items gives new scatters.
    const uint64_t seed = Rng::HashName("shop thing " + std::to_string(item));
    Rng rng(seed);
    // The case number is the index into kSpots, so the two must be reordered together. An unknown
    // number draws nothing.
    switch (item) {
    case 0: {  // the fountain in the square
        GroundShadow(cr, cx, base - 6, w * 0.46, h * 0.16);
        Water(cr, cx, base - 14, w * 0.42, h * 0.16, Hex("#2a70b0"));
        cairo_rectangle(cr, cx - 5, base - 52, 10, 40);
        FillOutlined(cr, Hex("#c8c0b0"));
        Water(cr, cx, base - 52, w * 0.16, h * 0.06, Hex("#3a80c0"));
        SetSource(cr, Hex("#d0f0ff"));
        cairo_set_line_width(cr, 2.2);
        // Both jets are mirrored from one curve by the sign of side, and gathered into a single
        // path before the stroke.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx, base - 58);
            cairo_curve_to(cr, cx + side * 14, base - 72, cx + side * 26, base - 46, cx + side * 30, base - 20);
        }
        cairo_stroke(cr);
        break;
    }
    case 1: {  // a new wooden bridge
        GroundShadow(cr, cx, base - 10, w * 0.5, h * 0.18);
        // The deck is one closed band: the upper edge runs left to right, then the lower edge
        // returns ten pixels beneath it.
        cairo_move_to(cr, 6, base - 12);
        cairo_curve_to(cr, w * 0.3, base - 34, w * 0.7, base - 34, w - 6, base - 12);
        cairo_line_to(cr, w - 6, base - 2);
        cairo_curve_to(cr, w * 0.7, base - 24, w * 0.3, base - 24, 6, base - 2);
        cairo_close_path(cr);
        FillOutlined(cr, Hex("#a8703a"));
        SetSource(cr, Hex("#6a4020"));
        cairo_set_line_width(cr, 1);
        for (int i = 1; i < 10; ++i) {
            const double t = i / 10.0, bx = 6 + t * (w - 12);
            const double by = base - 12 - 22 * std::sin(t * M_PI) * 0.95;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx, by + 10);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2.2);
        cairo_move_to(cr, 8, base - 26);
        cairo_curve_to(cr, w * 0.3, base - 50, w * 0.7, base - 50, w - 8, base - 26);
        for (int i = 0; i <= 6; ++i) {
            const double t = i / 6.0, bx = 8 + t * (w - 16);
            // The posts must meet the handrail's curve. Its control points are 24 above its ends,
            // and a cubic with both controls level rises to three quarters of that, 18, which is
            // the factor used with the sine here. At t = 0.5 the post begins at base - 44, right
            // on the rail.
            const double by = base - 26 - 18 * std::sin(t * M_PI);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx, by + 14);
        }
        SetSource(cr, Hex("#5a3418"));
        cairo_stroke(cr);
        break;
    }
    case 2: Flowers(cr, cx, h / 2, w - 16, h - 14, 60, seed, false); break;  // flowers for the gardens
    case 3: {                                                                // the mill by the river
        House(cr, cx - 10, base, w * 0.55, h * 0.75, Hex("#e8d8b0"), Hex("#b04a30"));
        // The wheel is painted over the house. Its hub is 0.3 h above the ground and its radius
        // 0.28 h, so the rim just clears the ground line.
        const double wx = cx + w * 0.28, wy = base - h * 0.3, r = h * 0.28;
        CirclePath(cr, wx, wy, r);
        cairo_set_line_width(cr, 4);
        SetSource(cr, Hex("#7a4a24"));
        // The path is kept so that a thin dark line can be drawn along the middle of the thick
        // brown rim.
        cairo_stroke_preserve(cr);
        Outline(cr, 1.2);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            cairo_move_to(cr, wx, wy);
            cairo_line_to(cr, wx + std::cos(a) * r, wy + std::sin(a) * r);
        }
        SetSource(cr, Hex("#5a3418"));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    }
    case 4: Lantern(cr, cx, base, h * 0.62, true); break;  // a lantern for the path
    case 5:                                                // the baker's little house
        House(cr, cx, base, w * 0.8, h * 0.85, Hex("#f4e2b8"), Hex("#c8582e"), true);
        CirclePath(cr, cx + w * 0.33, base - h * 0.55, 7);
        FillOutlined(cr, Hex("#e0a050"), 1.0);
        break;
    case 6: {  // a boat for the lake
        cairo_move_to(cr, 8, base - 16);
        cairo_line_to(cr, w - 8, base - 16);
        cairo_curve_to(cr, w - 16, base - 2, 16, base - 2, 8, base - 16);
        FillOutlined(cr, Hex("#a0602e"));
        // The mast starts at y 6 and is base - 22 long, so it ends at base - 16, exactly on the
        // top edge of the hull.
        cairo_rectangle(cr, cx - 1.5, 6, 3, base - 22);
        FillOutlined(cr, Hex("#5a3418"), 1.0);
        cairo_move_to(cr, cx + 3, 8);
        cairo_line_to(cr, cx + 3, base - 22);
        cairo_line_to(cr, w - 12, base - 22);
        cairo_close_path(cr);
        FillOutlined(cr, Hex("#fff8e8"));
        break;
    }
    case 7:  // apple trees in the orchard
        // The two trees standing farther back, with higher ground lines, are drawn before the
        // front one so that it overlaps them. Neighbouring seeds give each its own crown.
        Tree(cr, w * 0.22, base - 26, 20, Hex("#4a9a34"), seed, true);
        Tree(cr, w * 0.74, base - 30, 19, Hex("#58a83c"), seed + 1, true);
        Tree(cr, w * 0.48, base, 22, Hex("#3e8e2e"), seed + 2, true);
        break;
    case 8: {  // the old stone well
        GroundShadow(cr, cx, base - 4, w * 0.45, h * 0.12);
        cairo_rectangle(cr, cx - w * 0.32, base - 26, w * 0.64, 24);
        FillOutlined(cr, Hex("#a8a090"));
        // The water's ellipse is centred on the top edge of the stone wall, which turns the flat
        // rectangle into a round opening seen from above.
        Water(cr, cx, base - 26, w * 0.32, 6, Hex("#1a4060"));
        for (double side : {-1.0, 1.0}) {
            cairo_rectangle(cr, cx + side * w * 0.3 - 2, base - 60, 4, 36);
            FillOutlined(cr, Hex("#6a4020"), 1.0);
        }
        cairo_move_to(cr, cx - w * 0.44, base - 56);
        cairo_line_to(cr, cx, base - 74);
        cairo_line_to(cr, cx + w * 0.44, base - 56);
        cairo_close_path(cr);
        FillOutlined(cr, Hex("#b04a30"));
        break;
    }
    case 9: {  // a bench under the oak
        Tree(cr, cx - 10, base - 8, 36, Hex("#3a7e2a"), seed);
        cairo_rectangle(cr, cx + 4, base - 16, 40, 5);
        FillOutlined(cr, Hex("#a0683a"), 1.0);
        cairo_rectangle(cr, cx + 4, base - 26, 40, 4);
        FillOutlined(cr, Hex("#a0683a"), 1.0);
        for (double lx : {cx + 8, cx + 38}) {
            cairo_rectangle(cr, lx, base - 12, 3, 10);
            FillOutlined(cr, Hex("#5a3418"), 0.8);
        }
        break;
    }
    case 10: {  // the windmill's new sails, over the mill's cap
        // The hub sits in the exact middle of the sprite, the point that has to fall on the mill's
        // roof in the valley picture.
        const double hx = cx, hy = h * 0.5;
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, hx, hy);
            // Each arm is drawn along the x axis of its own quarter-turned matrix, starting at 45
            // degrees, so the sails form an X. Saving and restoring around each arm stops the
            // turns from adding up.
            cairo_rotate(cr, M_PI / 4 + i * M_PI / 2);
            cairo_rectangle(cr, 4, -7, w * 0.44, 14);
            FillOutlined(cr, Hex("#fff4dc"), 1.2);
            SetSource(cr, Hex("#8a5a30"));
            cairo_set_line_width(cr, 1);
            // With a sprite 120 wide the arm ends at 52.8, so the bars fall at 10, 18, 26, 34, 42
            // and 50.
            for (double t = 10; t < w * 0.44; t += 8) {
                cairo_move_to(cr, t, -7);
                cairo_line_to(cr, t, 7);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // The hub has a radius of 6 and the arms begin at 4, so it is drawn last to cover their
        // inner ends.
        CirclePath(cr, hx, hy, 6);
        FillOutlined(cr, Hex("#6a4020"), 1.2);
        break;
    }
    case 11:  // beehives on the hill
        for (int i = 0; i < 3; ++i) {
            const double bx = w * (0.2 + 0.3 * i), by = base - (i == 1 ? 8 : 0);
            GroundShadow(cr, bx, by, 15, 4);
            cairo_move_to(cr, bx - 14, by);
            cairo_curve_to(cr, bx - 16, by - 34, bx + 16, by - 34, bx + 14, by);
            cairo_close_path(cr);
            FillOutlined(cr, Hex("#e0b040"));
            SetSource(cr, Hex("#9a6a20"));
            cairo_set_line_width(cr, 1.1);
            for (double y = by - 7; y > by - 26; y -= 6) {
                cairo_move_to(cr, bx - 13, y);
                cairo_line_to(cr, bx + 13, y);
            }
            cairo_stroke(cr);
        }
        // These bees draw on the function's own generator. Most other cases hand the seed to a
        // building block, which makes its own.
        for (int i = 0; i < 8; ++i) {
            CirclePath(cr, rng.Range(8, w - 8), rng.Range(4, h * 0.5), 2);
            FillOutlined(cr, Hex("#ffd020"), 0.6);
        }
        break;
    case 12:  // the chapel with its bell
        // The nave goes first and the bell tower over its left end. The bell hangs at 0.58 h,
        // below the top of the shaft at about 0.68 h.
        House(cr, cx + 12, base, w * 0.56, h * 0.55, Hex("#f0ead8"), Hex("#5a6a9a"));
        StoneTower(cr, cx - w * 0.22, base, w * 0.28, h * 0.95, Hex("#d8d0c0"), Hex("#5a6a9a"), true);
        CirclePath(cr, cx - w * 0.22, base - h * 0.58, 6);
        FillOutlined(cr, Hex("#f0c040"), 1.2);
        break;
    case 13: {  // a scarecrow for the fields
        for (int row = 0; row < 4; ++row) {
            cairo_move_to(cr, 6, base - 8 - row * 14);
            cairo_line_to(cr, w - 6, base - 14 - row * 14);
            SetSource(cr, Hex("#d8b040"));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, cx - 2, base - 66, 4, 60);
        FillOutlined(cr, Hex("#6a4020"), 1.0);
        cairo_rectangle(cr, cx - 22, base - 52, 44, 4);
        FillOutlined(cr, Hex("#6a4020"), 1.0);
        cairo_move_to(cr, cx - 13, base - 56);
        cairo_line_to(cr, cx + 13, base - 56);
        cairo_line_to(cr, cx + 9, base - 30);
        cairo_line_to(cr, cx - 9, base - 30);
        cairo_close_path(cr);
        FillOutlined(cr, Hex("#b84a3a"));
        CirclePath(cr, cx, base - 64, 8);
        FillOutlined(cr, Hex("#f0d8a0"));
        cairo_move_to(cr, cx - 14, base - 68);
        cairo_line_to(cr, cx, base - 84);
        cairo_line_to(cr, cx + 14, base - 68);
        cairo_close_path(cr);
        FillOutlined(cr, Hex("#8a6a30"));
        break;
    }
    case 14: {  // the lighthouse lamp: its light over the tower of the map
        // Light and beams meet at 0.34 h, 40.8 pixels down in a sprite 120 high. Centred on spot
        // 14 that is about y 501 on the map, inside the lighthouse roof, which spans about y 490
        // to 519. Keep this in step with kLighthouse and PaintLandmarks.
        Glow(cr, cx, h * 0.34, w * 0.45, Hex("#fff0a0"));
        cairo_move_to(cr, cx, h * 0.34);
        cairo_line_to(cr, 4, h * 0.18);
        cairo_line_to(cr, 4, h * 0.5);
        cairo_close_path(cr);
        cairo_move_to(cr, cx, h * 0.34);
        cairo_line_to(cr, w - 4, h * 0.18);
        cairo_line_to(cr, w - 4, h * 0.5);
        cairo_close_path(cr);
        // The beams are half transparent, so the picture beneath them still shows. Both triangles
        // are in one path and take a single fill.
        cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.45);
        cairo_fill(cr);
        CirclePath(cr, cx, h * 0.34, 7);
        FillOutlined(cr, Hex("#fff8c0"), 1.2);
        break;
    }
    case 15: {  // a swing in the meadow
        SetSource(cr, Hex("#6a4020"));
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, cx - 28, base);
        cairo_line_to(cr, cx - 18, base - 62);
        cairo_line_to(cr, cx - 8, base);
        cairo_move_to(cr, cx + 8, base);
        cairo_line_to(cr, cx + 18, base - 62);
        cairo_line_to(cr, cx + 28, base);
        cairo_move_to(cr, cx - 22, base - 62);
        cairo_line_to(cr, cx + 22, base - 62);
        cairo_stroke(cr);
        SetSource(cr, Hex("#c0a080"));
        cairo_set_line_width(cr, 1.2);
        // The ropes lean two pixels to the right, and the seat is drawn one pixel right of the
        // middle, so the swing seems to hang in slight motion.
        cairo_move_to(cr, cx - 7, base - 62);
        cairo_line_to(cr, cx - 5, base - 20);
        cairo_move_to(cr, cx + 7, base - 62);
        cairo_line_to(cr, cx + 9, base - 20);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 9, base - 21, 20, 4);
        FillOutlined(cr, Hex("#d04030"), 1.0);
        Flowers(cr, cx, base - 4, w - 10, 8, 10, seed, false);
        break;
    }
    case 16:  // the tower's clock
        StoneTower(cr, cx, base, w * 0.7, h * 0.96, Hex("#e0c8a0"), Hex("#3a6aa0"), true);
        CirclePath(cr, cx, base - h * 0.56, w * 0.17);
        FillOutlined(cr, Hex("#fffbe8"), 1.2);
        SetSource(cr, kOutline);
        cairo_set_line_width(cr, 1.4);
        // Both hands start at the centre of the face. Their lengths, about 0.12 w and 0.09 w, stay
        // within the face's radius of 0.17 w.
        cairo_move_to(cr, cx, base - h * 0.56);
        cairo_line_to(cr, cx, base - h * 0.56 - w * 0.12);
        cairo_move_to(cr, cx, base - h * 0.56);
        cairo_line_to(cr, cx + w * 0.09, base - h * 0.56 + 2);
        cairo_stroke(cr);
        break;
    case 17: Flowers(cr, cx, h / 2, w - 12, h - 10, 38, seed, true); break;  // roses for the castle
    case 18: {                                                               // a cart for the farmer
        GroundShadow(cr, cx, base - 2, w * 0.45, 5);
        // The hay comes first, so that the cart's box covers the outline along its flat lower
        // edge. The wheels go on last, in front of both.
        cairo_move_to(cr, cx - 30, base - 34);
        cairo_curve_to(cr, cx - 20, base - 52, cx + 20, base - 52, cx + 30, base - 34);
        cairo_close_path(cr);
        FillOutlined(cr, Hex("#e8c850"));
        cairo_rectangle(cr, cx - 32, base - 34, 64, 16);
        FillOutlined(cr, Hex("#a8703a"));
        cairo_move_to(cr, cx + 32, base - 24);
        cairo_line_to(cr, w - 2, base - 14);
        SetSource(cr, Hex("#6a4020"));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double wx : {cx - 18, cx + 18}) {
            CirclePath(cr, wx, base - 12, 10);
            FillOutlined(cr, Hex("#7a4a24"), 1.4);
            CirclePath(cr, wx, base - 12, 3);
            FillOutlined(cr, Hex("#3a2a1a"), 0.8);
        }
        break;
    }
    case 19:  // the stone lions by the gate
        for (double side : {-1.0, 1.0}) {
            const double lx = cx + side * w * 0.32;
            cairo_rectangle(cr, lx - 15, base - 12, 30, 12);
            FillOutlined(cr, Hex("#b8b0a0"));
            cairo_save(cr);
            cairo_translate(cr, lx, base - 12);
            // The figure is drawn with its head towards positive x. The left lion has side -1 and
            // keeps that direction; the right one is mirrored, so the two face each other.
            cairo_scale(cr, -side, 1);
            cairo_move_to(cr, -12, 0);
            cairo_curve_to(cr, -14, -18, -4, -22, 2, -20);
            cairo_curve_to(cr, 6, -30, 16, -30, 14, -18);
            cairo_curve_to(cr, 14, -10, 10, -4, 10, 0);
            cairo_close_path(cr);
            cairo_restore(cr);
            FillOutlined(cr, Hex("#d8d0c0"));
        }
        break;
    case 20:  // a pond full of lilies
        Water(cr, cx, h / 2, w * 0.46, h * 0.4, Hex("#2a6a9a"));
        for (int i = 0; i < 9; ++i) {
            // The leaves are placed by angle and distance. At the largest distance, 0.8, a centre
            // lies 0.32 w and 0.256 h from the middle at most, which keeps the leaves inside the
            // pond's radii of 0.46 w and 0.4 h.
            const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0.2, 0.8);
            const double lx = cx + std::cos(a) * d * w * 0.4, ly = h / 2 + std::sin(a) * d * h * 0.32;
            cairo_move_to(cr, lx, ly);
            // The arc stops 0.8 radians short of a full turn, and the path also passes through the
            // centre, which cuts the typical notch into the lily leaf.
            cairo_arc(cr, lx, ly, 6, a, a + 2 * M_PI - 0.8);
            cairo_close_path(cr);
            FillOutlined(cr, Hex("#4aa03a"), 0.8);
            if (i % 2 == 0) {
                CirclePath(cr, lx + 1, ly - 1, 2.6);
                FillOutlined(cr, Hex("#ffa0c8"), 0.6);
            }
        }
        break;
    case 21:  // the market stalls
        for (int i = 0; i < 3; ++i) {
            const double sx = w * (0.18 + 0.32 * i), sb = base - (i == 1 ? 6 : 0);
            GroundShadow(cr, sx, sb, 20, 4);
            cairo_rectangle(cr, sx - 16, sb - 16, 32, 16);
            FillOutlined(cr, Hex("#b88050"));
            // Four stripes of 9.5 make up the 38 pixels of the awning. They are filled without
            // outlines, and the rectangle after the loop then frames them as one cloth.
            for (int k = 0; k < 4; ++k) {
                cairo_rectangle(cr, sx - 19 + k * 9.5, sb - 34, 9.5, 12);
                SetSource(cr, k % 2 ? Hex("#fff4e0") : (i == 1 ? Hex("#3a70c0") : Hex("#d83a30")));
                cairo_fill(cr);
            }
            cairo_rectangle(cr, sx - 19, sb - 34, 38, 12);
            Outline(cr, 1.2);
            for (int k = 0; k < 4; ++k) {
                CirclePath(cr, sx - 10 + k * 7, sb - 18, 3);
                FillOutlined(cr, Hex(k % 2 ? "#f0a020" : "#e04030"), 0.6);
            }
        }
        break;
    case 22:  // sheep in the pasture
        SetSource(cr, Hex("#8a5a30"));
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, 6, 12, w - 12, h - 20);
        cairo_stroke(cr);
        Sheep(cr, w * 0.25, h * 0.4, 14);
        Sheep(cr, w * 0.6, h * 0.34, 13);
        Sheep(cr, w * 0.45, h * 0.68, 15);
        Sheep(cr, w * 0.8, h * 0.66, 12);
        break;
    case 23: {  // a rainbow over the falls
        const char* bands[] = {"#ff4040", "#ff9a30", "#ffe040", "#50d050", "#40a0ff", "#8a60e0"};
        for (int i = 0; i < 6; ++i) {
            // The centre is on the sprite's lower edge and, with y pointing down, the angles from
            // pi to two pi are the upper half of the circle. The radius shrinks by 6 per band,
            // equal to the line width, so neighbouring bands touch without a gap.
            cairo_arc(cr, cx, h, w * 0.46 - i * 6, M_PI, 2 * M_PI);
            const Rgba c = Hex(bands[i]);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.6);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
        break;
    }
    case 24: {  // the magician's tower
        StoneTower(cr, cx, base, w * 0.6, h * 0.95, Hex("#b8a8d8"), Hex("#5a2a9a"), true);
        StarPath(cr, cx, base - h * 0.88, 6, 2.4, 5);
        FillOutlined(cr, Hex("#ffe060"), 0.8);
        for (int i = 0; i < 3; ++i) {
            RoundedRectPath(cr, cx - 4, base - h * (0.25 + 0.18 * i), 8, 11, 4);
            FillOutlined(cr, Hex("#ffe890"), 1.0);
        }
        break;
    }
    case 25:  // lanterns along the river
        // The outer lanterns keep 14 pixels from the sides. For a width of 150 the posts stand at
        // 14, about 54.7, about 95.3 and 136, with the second and fourth set four pixels higher.
        for (int i = 0; i < 4; ++i) Lantern(cr, 14 + i * (w - 28) / 3.0, base - (i % 2) * 4, 22, true);
        break;
    case 26: {  // the great oak's treehouse
        Tree(cr, cx, base, 40, Hex("#3a7a2a"), seed);
        House(cr, cx + 4, base - 62, 36, 30, Hex("#c8905a"), Hex("#b03a2a"));
        SetSource(cr, Hex("#8a5a30"));
        cairo_set_line_width(cr, 1.5);
        for (double y = base - 4; y > base - 58; y -= 7) {
            cairo_move_to(cr, cx - 18, y);
            cairo_line_to(cr, cx - 10, y);
        }
        cairo_stroke(cr);
        break;
    }
    case 27: {  // the crystal of Seravin
        Glow(cr, cx, h * 0.45, w * 0.5, Hex("#a0e0ff"));
        // Corner points as fractions of the sprite's width and height, measured from the point
        // (cx, 0.45 h). They run in order round the outline, since they are joined as they stand.
        const double pts[][2] = {{0, -0.42}, {0.22, -0.1}, {0.14, 0.34}, {-0.14, 0.34}, {-0.22, -0.1}};
        cairo_move_to(cr, cx + pts[0][0] * w, h * 0.45 + pts[0][1] * h);
        for (int i = 1; i < 5; ++i) cairo_line_to(cr, cx + pts[i][0] * w, h * 0.45 + pts[i][1] * h);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(cx - w * 0.2, 0, cx + w * 0.2, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.8, 0.95, 1);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.45, 0.75, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.35, 0.9);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        Outline(cr, 1.6);
        SetSource(cr, Hex("#ffffff"));
        cairo_set_line_width(cr, 1.2);
        // The facet line runs from the top corner to the lower edge: 0.45 - 0.42 = 0.03 and 0.45 +
        // 0.34 = 0.79. These numbers follow the corner table and must change with it.
        cairo_move_to(cr, cx, h * 0.03);
        cairo_line_to(cr, cx, h * 0.79);
        cairo_stroke(cr);
        break;
    }
    default: break;
    }
}

// The ruins that some of the things replace, at the same spots.
void DrawRuin(cairo_t* cr, int item, double w, double h) {
    // Same size and ground line as in DrawThing, so a ruin and the thing that replaces it line up
    // without any offset.
    const double cx = w / 2, base = h - 6;
    const uint64_t seed = Rng::HashName("ruin " + std::to_string(item));
    switch (item) {
    case 0:  // a dry, broken basin
        GroundShadow(cr, cx, base - 6, w * 0.46, h * 0.16);
        cairo_save(cr);
        cairo_translate(cr, cx, base - 14);
        // The same centre and radii as the fountain's basin in DrawThing, so the restored basin
        // covers the broken one.
        cairo_scale(cr, w * 0.42, h * 0.16);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillOutlined(cr, Hex("#8a8070"));
        Rubble(cr, cx + 10, base - 8, w * 0.4, seed);
        break;
    case 4:  // a fallen post
        cairo_save(cr);
        cairo_translate(cr, cx, base - 4);
        // The post is turned about its foot by 1.2 radians, roughly 69 degrees, and so lies to the
        // right, almost on the ground.
        cairo_rotate(cr, 1.2);
        cairo_rectangle(cr, -2, -30, 4, 30);
        cairo_restore(cr);
        FillOutlined(cr, Hex("#4a3020"), 1.0);
        break;
    case 16:
        // The width matches the restored tower. With no roof the stump is 0.72 * 0.55, about 0.4
        // h, against 0.96 h for the whole tower. The black is a filler for the unused roof colour.
        StoneTower(cr, cx, base, w * 0.7, h * 0.55, Hex("#a89880"), Hex("#000000"), false);
        Rubble(cr, cx, base, w * 0.9, seed);
        break;
    case 24:
        StoneTower(cr, cx, base, w * 0.6, h * 0.4, Hex("#8a8098"), Hex("#000000"), false);
        Rubble(cr, cx, base, w * 0.9, seed);
        break;
    case 12:
        StoneTower(cr, cx - w * 0.22, base, w * 0.28, h * 0.45, Hex("#a8a090"), Hex("#000000"), false);
        Rubble(cr, cx + 10, base, w * 0.7, seed);
        break;
    case 20: {  // a dried, cracked pond
        cairo_save(cr);
        cairo_translate(cr, cx, h / 2);
        cairo_scale(cr, w * 0.46, h * 0.4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillOutlined(cr, Hex("#8a7050"), 1.2);
        Rng rng(seed);
        SetSource(cr, Hex("#5a4028"));
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 10; ++i) {
            double x = cx + rng.Range(-w * 0.3, w * 0.3), y = h / 2 + rng.Range(-h * 0.25, h * 0.25);
            cairo_move_to(cr, x, y);
            // Each crack is a walk of three short random steps from its starting point. The ten
            // walks share one path and are stroked together.
            for (int k = 0; k < 3; ++k) {
                x += rng.Range(-8, 8);
                y += rng.Range(-6, 6);
                cairo_line_to(cr, x, y);
            }
        }
        cairo_stroke(cr);
        break;
    }
    default: Rubble(cr, cx, base, w * 0.8, seed); break;  // the well and anything else
    }
}

}  // namespace

// An item outside the table yields a spot of zero size instead of reading past the array.
// ShopThing and RuinPicture size their pictures from this result.
MapSpot ShopSpot(int item) { return item >= 0 && item < kShopThings ? kSpots[item] : MapSpot{0, 0, 0, 0}; }

// Among the valid items this picks 0, 4, 8, 12, 16, 20 and 24. DrawRuin has a case of its own for
// each of these except 8, the well, which takes the default heap of rubble. Adding or moving items
// shifts which of them have ruins. The number is not range-checked here.
bool ReplacesRuin(int item) { return item % 4 == 0; }

Picture ShopThing(int item) {
    const MapSpot spot = ShopSpot(item);
    Picture p(spot.w, spot.h);
    DrawThing(p.Cr(), item, spot.w, spot.h);
    return p;
}

Picture RuinPicture(int item) {
    const MapSpot spot = ShopSpot(item);
    Picture p(spot.w, spot.h);
    DrawRuin(p.Cr(), item, spot.w, spot.h);
    return p;
}

// Draws the thing afresh at map size and shrinks it onto a round badge. The item must be a valid
// one, because the fit divides by the larger side of its spot, and size must exceed 12 for the fit
// to be positive.
Picture ShopIcon(int item, int size) {
    Picture icon(size, size);
    cairo_t* cr = icon.Cr();
    const double c = size / 2.0;
    CirclePath(cr, c, c, c - 2);
    BallGradient(cr, c * 0.7, c * 0.6, c * 1.3, Hex("#fff8e0"), Hex("#f0dcb0"), Hex("#c8a070"));
    cairo_fill_preserve(cr);
    GoldStroke(cr, 0, size, 2.4);
    const MapSpot spot = ShopSpot(item);
    Picture thing = ShopThing(item);
    // Fits the longer side into the icon with six pixels to spare at each end. For size 64 and the
    // 96 by 80 fountain the factor is 52 / 96, about 0.54, giving a picture of 52 by 43.3 placed
    // at (6, 10.3).
    const double fit = (size - 12.0) / std::max(spot.w, spot.h);
    cairo_save(cr);
    // The clip is set before the matrix changes, so its radius is in icon pixels. It cuts off
    // sprite corners that would otherwise cross the gold rim.
    CirclePath(cr, c, c, c - 4);
    cairo_clip(cr);
    cairo_translate(cr, c - spot.w * fit / 2, c - spot.h * fit / 2);
    cairo_scale(cr, fit, fit);
    // The source is set after the scaling because cairo ties a pattern to the matrix in force at
    // that moment. Set earlier, the sprite would be painted at full size.
    cairo_set_source_surface(cr, thing.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return icon;
}

// ---- The valley --------------------------------------------------------------------------------------

namespace {

// Height of the land: an island that is sure to carry every spot, with the mountain to the north.
struct Terrain {
    // Three separate fields, so the coast, the fine relief and the woods do not follow one
    // another. PaintTerrain and PaintForests each build their own Terrain from these fixed names,
    // and so work on the same land.
    Noise shape{Rng::HashName("valley shape")};
    Noise detail{Rng::HashName("valley detail")};
    Noise moisture{Rng::HashName("valley moisture")};

    // Zero is the shoreline and negative values are sea. An ellipse falls from 1 at its middle to
    // 0 at its edge, noise roughens it, and each spot adds a soft bump of 0.22 that fades over
    // some 60 pixels. At the lighthouse lamp (108, 520) the ellipse alone gives about 0.165 and
    // the spot's own bump lifts that to 0.385 before noise.
    double Land(double x, double y) const {
        const double dx = (x - 505) / 480, dy = (y - 392) / 330;
        double v = 1 - (dx * dx + dy * dy) + 0.5 * shape.Fractal(x * 0.0035, y * 0.0035, 5);
        for (const MapSpot& s : kSpots) {
            const double d2 = (x - s.x) * (x - s.x) + (y - s.y) * (y - s.y);
            v += 0.22 * std::exp(-d2 / (2 * 60.0 * 60.0));
        }
        return v;
    }
    // A short range of three peaks, their flanks cut by ridged noise into spurs and gullies.
    double Mountain(double x, double y) const {
        // Each row holds a peak's centre followed by its horizontal and vertical radius.
        const double peaks[][4] = {{505, 222, 85, 58}, {572, 196, 95, 70}, {648, 224, 80, 55}};
        double cone = 0;
        for (const auto& p : peaks) {
            const double dx = (x - p[0]) / p[2], dy = (y - p[1]) / p[3];
            // Taking the maximum, not the sum, keeps the peaks separate, with saddles between them
            // where the cones cross.
            cone = std::max(cone, 1 - std::sqrt(dx * dx + dy * dy));
        }
        // Most of the map lies outside the cones, so this skips the noise there. It also keeps a
        // negative cone away from pow, which has no real result for a fractional exponent.
        if (cone <= 0) return 0;
        // Folding the noise at zero and inverting it gives sharp crests where it changes sign. On
        // a summit, where cone is 1, a crest of 1 yields 1.2 * 1.5 = 1.8. Halfway down, at cone
        // 0.5, the same crest yields about 0.73, just under the snow line used in PaintTerrain.
        const double ridge = 1 - std::fabs(detail.Fractal(x * 0.025, y * 0.025, 4));
        return std::pow(cone, 1.3) * (0.65 + 0.55 * ridge * ridge) * 1.5;
    }
};

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay;
    // Projects the point onto the line and clamps to the segment, so beyond an end the distance is
    // measured to that end. For the segment (0,0) to (10,0) and the point (13,4), t goes from 1.3
    // to 1 and the distance is 5. The end points must differ, as the squared length is the
    // divisor.
    const double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    const double qx = ax + t * vx - px, qy = ay + t * vy - py;
    return std::sqrt(qx * qx + qy * qy);
}

// Measures to the straight lines between the river's points, while the painted river rounds off
// its bends. The result is thus approximate near a bend, and callers need some margin.
double RiverDistance(double x, double y) {
    double best = 1e9;
    for (size_t i = 0; i + 1 < std::size(kRiver); ++i)
        best = std::min(best, DistanceToSegment(x, y, kRiver[i][0], kRiver[i][1], kRiver[i + 1][0], kRiver[i + 1][1]));
    return best;
}

void PaintTerrain(Picture& p) {
    Terrain terrain;
    const int w = p.Width(), h = p.Height();
    // The whole height field is computed first, because the light on a pixel depends on neighbours
    // two pixels away, including some that the colour loop has not reached yet.
    std::vector<float> height(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            height[static_cast<size_t>(y) * w + x] = static_cast<float>(terrain.Land(x, y) * 0.6 +
                terrain.Mountain(x, y) * 1.4 + 0.05 * terrain.detail.Fractal(x * 0.03, y * 0.03, 3));
    uint32_t* px = p.Pixels();
    const Rgba deep = Hex("#1d4a8a"), shallow = Hex("#3a9ac8"), foam = Hex("#dff4ff"), sand = Hex("#ecd89c");
    const Rgba meadow = Hex("#94c850"), lush = Hex("#5a9c34"), rock = Hex("#8a7a6a"), snow = Hex("#f4f8ff");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double land = terrain.Land(x, y);
            const double mount = terrain.Mountain(x, y);
            Rgba c;
            if (land < 0) {
                // Water is deep at -0.35 and below, and turns shallow towards the shore. Foam
                // appears in the last 0.05: at land -0.025 the step is 0.5, which mixes in 35
                // percent of foam.
                const double t = Smooth(-0.35, 0, land);
                c = Mix(deep, shallow, t);
                c = Mix(c, foam, Smooth(-0.05, 0, land) * 0.7);
                c = Mix(c, deep, 0.15 * (terrain.detail.Fractal(x * 0.02, y * 0.05, 3) * 0.5 + 0.5));
            } else {
                // Noise around zero is moved to a range around 0.5. PaintForests samples the
                // moisture at the same scale, so its trees stand where the grass is painted
                // darker.
                const double wet = terrain.moisture.Fractal(x * 0.006, y * 0.006, 4) * 0.5 + 0.5;
                c = Mix(meadow, lush, std::clamp(wet * 1.2 - 0.1, 0.0, 1.0));
                c = Mix(c, Hex("#b8d870"), 0.25 * (terrain.detail.Fractal(x * 0.05, y * 0.05, 2) * 0.5 + 0.5));
                // The beach lies over the grass colours: pure sand at height 0, no sand left from
                // 0.07 upwards.
                c = Mix(sand, c, Smooth(0.0, 0.07, land));
                if (mount > 0.02) {
                    // Rock takes over fully at 0.25 and darkens towards 0.8. Snow is mixed in
                    // after it and so covers the rock, with a little noise added to break up its
                    // lower edge.
                    c = Mix(c, Mix(rock, Hex("#6a5a4e"), Smooth(0.3, 0.8, mount)), Smooth(0.02, 0.25, mount));
                    c = Mix(c, snow, Smooth(0.78, 0.95, mount + 0.08 * terrain.detail.Fractal(x * 0.06, y * 0.06, 2)));
                }
            }
            // Light from the upper left over the height of the land.
            auto at = [&](int xx, int yy) {
                // Clamping lets border pixels reuse the nearest stored height instead of reading
                // outside the field.
                xx = std::clamp(xx, 0, w - 1);
                yy = std::clamp(yy, 0, h - 1);
                return height[static_cast<size_t>(yy) * w + xx];
            };
            if (land >= 0) {
                // Ground rising towards the lower right faces the light and gets brighter. A
                // height difference of 0.01 gives a factor of 1.14 on the meadows and 1.22 on the
                // mountain. The clamp stops steep places from turning black or washing out.
                const double slope = (at(x + 2, y + 2) - at(x - 2, y - 2)) * (mount > 0.02 ? 22.0 : 14.0);
                c = Shade(c, std::clamp(1.0 + slope, 0.55, 1.35));
            }
            // A painter's touch: short strokes of lighter and darker colour along the land.
            if (land >= 0) c = Shade(c, 1.0 + 0.06 * terrain.detail.Fractal(x * 0.12, y * 0.03, 2));
            px[static_cast<size_t>(y) * w + x] = Pack(c);
        }
    // The pixels were written directly, without cairo, so the surface has to be marked before
    // ValleyPicture goes on drawing over it.
    p.MarkDirty();
}

void PaintRiverAndLake(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is built anew for each of the three strokes, because a stroke clears it.
    auto path = [&] {
        cairo_move_to(cr, kRiver[0][0], kRiver[0][1]);
        for (size_t i = 1; i + 1 < std::size(kRiver); ++i) {
            const double mx = (kRiver[i][0] + kRiver[i + 1][0]) / 2, my = (kRiver[i][1] + kRiver[i + 1][1]) / 2;
            // Each inner point serves as both control points, and the curve ends halfway to the
            // next point. Consecutive pieces therefore share a direction where they meet, and the
            // river bends without corners.
            cairo_curve_to(cr, kRiver[i][0], kRiver[i][1], kRiver[i][0], kRiver[i][1], mx, my);
        }
        cairo_line_to(cr, kRiver[std::size(kRiver) - 1][0], kRiver[std::size(kRiver) - 1][1]);
    };
    path();
    SetSource(cr, Hex("#5a7a3a"));
    // Bank, water and highlight are laid over each other from wide to narrow. The bank shows for
    // (22 - 15) / 2 = 3.5 pixels on either side.
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
    path();
    SetSource(cr, Hex("#3a8ac8"));
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgba(cr, 0.8, 0.95, 1, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The falls come down the mountain's flank.
    cairo_move_to(cr, 742, 196);
    // The fall ends at (748, 252), on the river's first point, and the white glow there hides the
    // join.
    cairo_curve_to(cr, 744, 214, 748, 232, 748, 252);
    cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.95);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    Glow(cr, 748, 252, 18, Hex("#ffffff"));
    // A larger ellipse in the bank's green goes under the lake as its shore. Both come after the
    // river strokes and cover the river's mouth.
    Water(cr, kLakeX, kLakeY, kLakeRx + 8, kLakeRy + 6, Hex("#5a7a3a"));
    Water(cr, kLakeX, kLakeY, kLakeRx, kLakeRy, Hex("#2a6aa8"));
}

void PaintRoads(cairo_t* cr) {
    // Each road needs exactly six points. Shorter ones repeat their last point, which adds pieces
    // of no length and leaves the shape unchanged.
    const double roads[][6][2] = {
        {{500, 720}, {505, 640}, {500, 540}, {560, 470}, {610, 420}, {700, 370}},
        {{700, 370}, {770, 330}, {845, 290}, {845, 270}, {845, 262}, {845, 262}},
        {{500, 540}, {430, 530}, {340, 535}, {220, 525}, {168, 450}, {190, 350}},
        {{610, 420}, {700, 440}, {790, 430}, {860, 420}, {860, 420}, {860, 420}},
        {{430, 520}, {420, 440}, {430, 360}, {440, 330}, {400, 260}, {362, 260}},
    };
    // The dark edges of the whole network are laid down before any light surface. Painting road by
    // road would draw the edge of one road across the surface of another at the crossings.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& road : roads) {
            cairo_move_to(cr, road[0][0], road[0][1]);
            for (int i = 1; i + 1 < 6; i += 1) {
                const double mx = (road[i][0] + road[i + 1][0]) / 2, my = (road[i][1] + road[i + 1][1]) / 2;
                cairo_curve_to(cr, road[i][0], road[i][1], road[i][0], road[i][1], mx, my);
            }
            cairo_line_to(cr, road[5][0], road[5][1]);
            SetSource(cr, pass == 0 ? Hex("#9a7a4a") : Hex("#e4cc94"));
            cairo_set_line_width(cr, pass == 0 ? 12 : 8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
}

// Tests the box around each spot, widened by margin on every side, and then the landmarks, which
// are not in kSpots. With margin 14, the lantern at (455, 450), 40 by 80, rules out points less
// than 34 across and 54 down from its centre.
bool NearSpot(double x, double y, double margin) {
    for (const MapSpot& s : kSpots)
        if (std::fabs(x - s.x) < s.w / 2.0 + margin && std::fabs(y - s.y) < s.h / 2.0 + margin) return true;
    for (const MapSpot& s : {kWindmill, kLighthouse, kCastle})
        if (std::fabs(x - s.x) < s.w / 2.0 + margin && std::fabs(y - s.y) < s.h / 2.0 + margin) return true;
    return false;
}

void PaintForests(cairo_t* cr) {
    Terrain terrain;
    Rng rng = Rng::ForName("valley forests");
    // Clusters of trees where the land is lush, away from the roads' places and everything the shop sells.
    struct Tuft {
        double x, y, r;
    };
    std::vector<Tuft> tufts;
    // Candidates are thrown at random and kept if they pass the tests below. The limit on tries
    // ends the loop even when fewer than 260 places can be found.
    for (int i = 0; i < 3000 && tufts.size() < 260; ++i) {
        const double x = rng.Range(40, 990), y = rng.Range(90, 700);
        // A height of 0.12 keeps the trees off the beach, whose sand ends at 0.07, and the
        // mountain limit keeps them off the rocky slopes.
        if (terrain.Land(x, y) < 0.12 || terrain.Mountain(x, y) > 0.08 || NearSpot(x, y, 14)) continue;
        // The painted river with its banks reaches 11 pixels from its middle, so 26 leaves room
        // for the crowns and for the rounded bends.
        if (RiverDistance(x, y) < 26) continue;
        // Scaled this way, the lake widened by 26 pixels becomes a unit circle, and a sum below 1
        // means the point is inside it.
        const double lx = (x - kLakeX) / (kLakeRx + 26), ly = (y - kLakeY) / (kLakeRy + 26);
        if (lx * lx + ly * ly < 1) continue;
        if (terrain.moisture.Fractal(x * 0.006, y * 0.006, 4) < -0.05) continue;
        tufts.push_back({x, y, rng.Range(9, 14)});
    }
    // Sorting by ground line lets nearer trees overlap those behind. It has to precede the drawing
    // loop, which also takes its random choices in this order, so another order would change the
    // kind and colour of individual trees.
    std::sort(tufts.begin(), tufts.end(), [](const Tuft& a, const Tuft& b) { return a.y < b.y; });
    for (const Tuft& t : tufts) {
        const bool pine = rng.Chance(0.35);
        if (pine) {
            GroundShadow(cr, t.x + 3, t.y, t.r * 0.8, t.r * 0.3);
            cairo_move_to(cr, t.x - t.r * 0.7, t.y);
            cairo_line_to(cr, t.x, t.y - t.r * 2.2);
            cairo_line_to(cr, t.x + t.r * 0.7, t.y);
            cairo_close_path(cr);
            VerticalGradient(cr, t.y - t.r * 2.2, t.y, Hex("#4a8a3a"), Hex("#1e4a22"));
            cairo_fill_preserve(cr);
            Outline(cr, 1.0);
        } else {
            // Each leafy tree gets a seed of its own from the forest's generator, so the crowns
            // differ although Tree itself is repeatable.
            Tree(cr, t.x, t.y, t.r * 0.8, Mix(Hex("#3a7a2a"), Hex("#5aa03a"), rng.Unit()), rng.Next());
        }
    }
}

// Landmarks the shop completes: the windmill without its sails, the dark lighthouse, the castle.
void PaintLandmarks(cairo_t* cr) {
    cairo_save(cr);
    // Moves the origin to the upper left corner of the landmark's box, so the tower is placed in
    // local pixels with its foot on the box's lower edge, y 431 on the map.
    cairo_translate(cr, kWindmill.x - 30, kWindmill.y - 45);
    StoneTower(cr, 30, 90, 44, 86, Hex("#e8dcc0"), Hex("#8a4a2a"), true);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, kLighthouse.x - 20, kLighthouse.y - 50);
    StoneTower(cr, 20, 100, 30, 96, Hex("#f4f0ea"), Hex("#c03a2a"), true);
    SetSource(cr, Hex("#d03a2a"));
    cairo_rectangle(cr, 6, 55, 28, 10);
    cairo_rectangle(cr, 8, 30, 24, 8);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, kCastle.x - kCastle.w / 2, kCastle.y - kCastle.h / 2);
    const double w = kCastle.w, h = kCastle.h;
    GroundShadow(cr, w / 2 + 10, h - 6, w * 0.55, 10);
    cairo_rectangle(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.5);
    FillOutlined(cr, Hex("#d8ccb4"));
    // Battlements along the top of the wall: with a width of 150 they start at 30 and repeat every
    // 12, which makes eight of them.
    for (double x = w * 0.2; x < w * 0.8; x += 12) {
        cairo_rectangle(cr, x, h * 0.39, 7, 7);
        FillOutlined(cr, Hex("#d8ccb4"), 1.0);
    }
    // The side towers cover the ends of the wall. The middle tower has its foot at 0.6 h, below
    // the wall's top edge at 0.45 h, so it is drawn after the wall and rises in front of it.
    StoneTower(cr, w * 0.14, h - 4, 30, h * 0.9, Hex("#e0d4bc"), Hex("#3a5aa0"), true);
    StoneTower(cr, w * 0.86, h - 4, 30, h * 0.9, Hex("#e0d4bc"), Hex("#3a5aa0"), true);
    StoneTower(cr, w * 0.5, h * 0.6, 34, h * 0.6, Hex("#e8dcc4"), Hex("#3a5aa0"), true);
    RoundedRectPath(cr, w * 0.43, h * 0.7, w * 0.14, h * 0.26, 8);
    FillOutlined(cr, Hex("#6a3a1a"));
    cairo_restore(cr);
}

}  // namespace

// Paints from back to front, and the order matters. PaintTerrain writes every pixel and would
// erase anything drawn before it. Roads cross over the river, trees follow, and the landmarks come
// last so that nothing hides them. Shop things and ruins are not part of this picture; they come
// from ShopThing and RuinPicture.
Picture ValleyPicture() {
    Picture p(kWidth, kHeight);
    PaintTerrain(p);
    cairo_t* cr = p.Cr();
    PaintRiverAndLake(cr);
    PaintRoads(cr);
    PaintForests(cr);
    PaintLandmarks(cr);
    return p;
}
