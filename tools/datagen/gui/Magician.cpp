// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "gui/Magician.h"

#include "common/Atlas.h"
#include "common/Effects.h"
#include "common/Rng.h"
#include "common/Shapes.h"
#include "gui/Widgets.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace {

// Paints the magician as separate pictures to be laid over one another, plus a speech bubble and
// button. Portrait gives the base with robe, head and open eyes; the other part painters each draw
// one feature. They share a coordinate frame with y pointing up, which Part turns into pixels of a
// picture centred on the feature, so eyes, lids and glasses line up because they repeat the same
// numbers. Moving a feature means changing it in each painter that repeats them. The bubble pieces
// work in plain pixels instead. AddMagicianParts runs the painters and files the results in the
// atlas.
const Rgba kSkin = Hex("#f3c8a0");
const Rgba kSkinShade = Hex("#d89a70");
const Rgba kInk = Hex("#3a1d0c");
// Colours the hair at the sides and the eyebrows. Beard and MoustacheHalf carry their own whites,
// so a change here has to be repeated there to keep the hair matching.
const Rgba kBeard = Hex("#f4f1ea");
const Rgba kBeardShade = Hex("#b8b4ac");
const Rgba kRobe = Hex("#4a3aa0");
const Rgba kRobeDark = Hex("#22185a");

// A part picture of w x h centred on the part's place; (x, y) below are in the portrait's frame
// (y up), converted to the picture's pixels.
struct Part {
    Picture picture;
    double ox, oy;  // the part's place in the portrait frame
    Part(int w, int h, double x, double y) : picture(w, h), ox(x), oy(y) {}
    // For the glasses, 70 wide and centred on x -2, the left eye at -12 lands on pixel 35 - 10 =
    // 25.
    double X(double x) const { return picture.Width() / 2.0 + (x - ox); }
    // Subtracts because the frame counts upwards and pixels count downwards. For the glasses, 32
    // high and centred on y 39, the eyes at 38 land on pixel 16 + 1 = 17.
    double Y(double y) const { return picture.Height() / 2.0 - (y - oy); }
    cairo_t* Cr() const { return picture.Cr(); }
};

// Strokes the current path and clears it, so a fill of the same shape has to come first and keep
// the path.
void Outline(cairo_t* cr, double width = 2.0) {
    cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) { EllipsePath(cr, cx, cy, rx, ry); }

// Centred on the origin, the picture covers x -120 to 120 and y -165 to 165, so the robe runs off
// its lower edge. The layers go from back to front, and the order matters: the head hides the
// inner halves of the ears, and the hair and cheeks lie on the head.
Picture Portrait() {
    Part p(240, 330, 0, 0);
    cairo_t* cr = p.Cr();
    // Robe and shoulders.
    cairo_move_to(cr, p.X(-112), p.Y(-165));
    cairo_curve_to(cr, p.X(-110), p.Y(-90), p.X(-80), p.Y(-45), p.X(-30), p.Y(-35));
    cairo_line_to(cr, p.X(30), p.Y(-35));
    cairo_curve_to(cr, p.X(80), p.Y(-45), p.X(110), p.Y(-90), p.X(112), p.Y(-165));
    cairo_close_path(cr);
    // The gradient takes pixel rows, so the higher place in the frame comes first: -35 is row 200
    // and -165 is row 330.
    VerticalGradient(cr, p.Y(-35), p.Y(-165), kRobe, kRobeDark);
    cairo_fill_preserve(cr);
    Outline(cr, 2.5);
    Rng rng = Rng::ForName("robe stars");
    // Nine tries, not nine stars: a place that falls under the beard is dropped and not drawn
    // again. (30, -90) is skipped, while (30, -130) and (60, -90) are kept.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Range(-95, 95), y = rng.Range(-155, -60);
        if (std::fabs(x) < 40 && y > -110) continue;  // under the beard
        StarPath(cr, p.X(x), p.Y(y), rng.Range(5, 8), 2.5, 5, rng.Range(0, 1));
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
        cairo_fill(cr);
    }
    // Gold collar trim.
    cairo_move_to(cr, p.X(-60), p.Y(-50));
    cairo_curve_to(cr, p.X(-30), p.Y(-70), p.X(30), p.Y(-70), p.X(60), p.Y(-50));
    GoldStroke(cr, p.Y(-50), p.Y(-70), 5);
    // Drops whatever is left of the collar's path, so that it is not filled and outlined again
    // with the first ear.
    cairo_new_path(cr);
    // Ears, head, white hair at the sides.
    for (int side : {-1, 1}) {
        Ellipse(cr, p.X(side * 47), p.Y(26), 10, 15);
        cairo_set_source_rgb(cr, kSkinShade.r, kSkinShade.g, kSkinShade.b);
        cairo_fill_preserve(cr);
        Outline(cr, 1.8);
    }
    // The head's half width of 47 equals the distance of the ears from the middle, so it covers
    // exactly their inner halves.
    Ellipse(cr, p.X(0), p.Y(25), 47, 58);
    // The inner circle sits up and to the left of the head's centre, which puts the highlight
    // there and the shade at the lower right.
    cairo_pattern_t* g = cairo_pattern_create_radial(p.X(-12), p.Y(45), 5, p.X(0), p.Y(25), 60);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.9, 0.78);
    cairo_pattern_add_color_stop_rgb(g, 0.6, kSkin.r, kSkin.g, kSkin.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kSkinShade.r, kSkinShade.g, kSkinShade.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, 2.2);
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            // The tufts step outwards and down while they shrink: on the right they lie at (50,
            // 55), (53, 41) and (56, 27) with radii 11, 10 and 9.
            CirclePath(cr, p.X(side * (50 + k * 3)), p.Y(55 - k * 14), 11 - k);
            cairo_set_source_rgb(cr, kBeard.r, kBeard.g, kBeard.b);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, kBeardShade.r, kBeardShade.g, kBeardShade.b, 1);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // Rosy cheeks.
        cairo_pattern_t* cheek = cairo_pattern_create_radial(p.X(side * 26), p.Y(12), 1, p.X(side * 26), p.Y(12), 13);
        cairo_pattern_add_color_stop_rgba(cheek, 0, 0.95, 0.45, 0.4, 0.55);
        // The colour fades to nothing at radius 13, the same as the circle filled below, so the
        // cheek has no visible edge.
        cairo_pattern_add_color_stop_rgba(cheek, 1, 0.95, 0.45, 0.4, 0);
        cairo_set_source(cr, cheek);
        CirclePath(cr, p.X(side * 26), p.Y(12), 13);
        cairo_fill(cr);
        cairo_pattern_destroy(cheek);
    }
    // Open eyes (the eyelid parts cover them during a blink).
    for (double ex : {-12.0, 14.0}) {
        // The eyes sit at -12 and 14, not evenly about zero. Glasses and the two Eyelid calls use
        // the same centres and have to follow any change here.
        Ellipse(cr, p.X(ex), p.Y(38), 7.5, 8.5);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        Outline(cr, 1.4);
        // Iris and pupil share a centre 1 right of and 1 below the eye's middle, and the small
        // light spot goes on last, up and to the right of them.
        CirclePath(cr, p.X(ex + 1), p.Y(37), 4.2);
        cairo_set_source_rgb(cr, 0.22, 0.35, 0.6);
        cairo_fill(cr);
        CirclePath(cr, p.X(ex + 1), p.Y(37), 2.2);
        cairo_set_source_rgb(cr, 0.05, 0.03, 0.02);
        cairo_fill(cr);
        CirclePath(cr, p.X(ex + 2.5), p.Y(39), 1.2);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    // The shadow needs a second picture, since it is made from the finished drawing and has to lie
    // beneath it.
    Picture result(p.picture.Width(), p.picture.Height());
    PaintShadow(result, p.picture, 2, 4, 3, Rgba{0, 0, 0, 0.35});
    result.Paste(p.picture, 0, 0);
    return result;
}

// The picture covers x -105 to 105 and y -42 to 158 of the frame. Cone, band and ornaments come
// first and the brim last, because the brim has to hide the cone's flat foot at y 76 and the lower
// part of the band.
Picture Hat() {
    Part p(210, 200, 0, 58);
    cairo_t* cr = p.Cr();
    // Cone with a bent tip.
    cairo_move_to(cr, p.X(-62), p.Y(76));
    cairo_curve_to(cr, p.X(-40), p.Y(110), p.X(-10), p.Y(140), p.X(18), p.Y(152));
    cairo_curve_to(cr, p.X(38), p.Y(158), p.X(55), p.Y(150), p.X(62), p.Y(138));
    cairo_curve_to(cr, p.X(45), p.Y(140), p.X(30), p.Y(125), p.X(36), p.Y(110));
    cairo_curve_to(cr, p.X(45), p.Y(95), p.X(56), p.Y(85), p.X(62), p.Y(76));
    cairo_close_path(cr);
    // Runs from left to right and not downwards, which makes the cone look round and lit from the
    // left.
    cairo_pattern_t* g = cairo_pattern_create_linear(p.X(-60), 0, p.X(60), 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.32, 0.78);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.3, 0.22, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.1, 0.38);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, 2.2);
    // Gold band.
    cairo_move_to(cr, p.X(-58), p.Y(82));
    cairo_curve_to(cr, p.X(-20), p.Y(90), p.X(20), p.Y(90), p.X(58), p.Y(82));
    cairo_line_to(cr, p.X(53), p.Y(94));
    cairo_curve_to(cr, p.X(20), p.Y(101), p.X(-20), p.Y(101), p.X(-52), p.Y(94));
    cairo_close_path(cr);
    VerticalGradient(cr, p.Y(100), p.Y(82), Hex("#fff0a0"), Hex("#b07818"));
    cairo_fill_preserve(cr);
    Outline(cr, 1.4);
    // Stars and a moon.
    for (auto [x, y, r] : {std::tuple{-22.0, 118.0, 7.0}, {8.0, 130.0, 5.0}, {24.0, 108.0, 6.0}}) {
        StarPath(cr, p.X(x), p.Y(y), r, r * 0.42, 5);
        cairo_set_source_rgb(cr, 1.0, 0.88, 0.4);
        cairo_fill(cr);
    }
    // Placed at the end of the bent tip, which the cone's outline reaches at (62, 138).
    CirclePath(cr, p.X(60), p.Y(136), 7);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.3);
    cairo_fill_preserve(cr);
    Outline(cr, 1.4);
    // Brim.
    Ellipse(cr, p.X(0), p.Y(76), 88, 14);
    VerticalGradient(cr, p.Y(90), p.Y(62), Hex("#5a48b0"), Hex("#1e1450"));
    cairo_fill_preserve(cr);
    Outline(cr, 2.2);
    Picture result(p.picture.Width(), p.picture.Height());
    PaintShadow(result, p.picture, 0, 4, 3, Rgba{0, 0, 0, 0.3});
    result.Paste(p.picture, 0, 0);
    return result;
}

Picture Beard() {
    Part p(140, 150, 2, -88);
    cairo_t* cr = p.Cr();
    // A cloud of curls narrowing to a point: the curls are filled once in grey a little larger, then
    // in white, which leaves a scalloped outline around the whole cloud.
    Rng rng = Rng::ForName("beard");
    struct Curl {
        double x, y, r;
    };
    // The curls are stored because their places and sizes are jittered: both passes below must use
    // the same values, or the grey rim would not fit the white.
    std::vector<Curl> curls;
    // Each row holds its height in the frame, its half width and the radius of its curls.
    const double rows[][3] = {
        {-25, 52, 14}, {-45, 50, 15}, {-70, 44, 15}, {-95, 36, 14}, {-120, 24, 13}, {-145, 10, 11}};
    for (const auto& row : rows) {
        // Spaces the curls by the row's width. A half width of 52 gives n 5 and six curls from -52
        // to 52, 20.8 apart; a half width of 10 gives n 1 and two curls. The added 1 also keeps
        // the division by n below from dividing by zero.
        const int n = static_cast<int>(row[1] / 11) + 1;
        for (int i = 0; i <= n; ++i)
            curls.push_back({-row[1] + 2 * row[1] * i / n, row[0] + rng.Range(-3, 3), row[2] + rng.Range(-2, 2)});
    }
    // The whole grey cloud has to be down before the white one. Curl by curl, grey rims would show
    // inside the beard and not just around it.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (const Curl& c : curls) CirclePath(cr, p.X(2 + c.x), p.Y(c.y), pass == 0 ? c.r + 1.8 : c.r);
        if (pass == 0) {
            cairo_set_source_rgb(cr, 0.45, 0.42, 0.38);
        } else {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, p.Y(-20), 0, p.Y(-160));
            cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.98);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.8, 0.78, 0.74);
            cairo_set_source(cr, g);
            // The context keeps its own reference to the pattern, so it can be released here
            // although the fill comes later.
            cairo_pattern_destroy(g);
        }
        cairo_fill(cr);
    }
    // Curl strokes inside.
    cairo_set_source_rgba(cr, 0.6, 0.58, 0.55, 0.8);
    cairo_set_line_width(cr, 1.2);
    // The arcs are collected in one path and stroked once, so the translucent colour does not
    // darken where two of them cross. The new sub-path keeps each from being joined to the one
    // before.
    for (int i = 0; i < 12; ++i) {
        const double x = rng.Range(-40, 40), y = rng.Range(-135, -35);
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.X(2 + x), p.Y(y), 6, 0.3, 2.4);
    }
    cairo_stroke(cr);
    // A member of a local object is not moved out on return by itself; std::move spares a copy of
    // the picture.
    return std::move(p.picture);
}

// Two curves between the same corners make an open smile. Both sag, the lower one more: at their
// middles they reach y -15 and -8.25, which leaves an opening of 6.75.
Picture Mouth() {
    Part p(36, 22, 3, -10);
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, p.X(-10), p.Y(-6));
    cairo_curve_to(cr, p.X(-4), p.Y(-18), p.X(10), p.Y(-18), p.X(16), p.Y(-6));
    cairo_curve_to(cr, p.X(8), p.Y(-9), p.X(-2), p.Y(-9), p.X(-10), p.Y(-6));
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.5, 0.12, 0.1);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    return std::move(p.picture);
}

Picture MoustacheHalf() {
    // The left half; the right half is its mirror.
    Part p(52, 28, -15, -10);
    cairo_t* cr = p.Cr();
    // The inner end is a straight edge at x 6 from y -2 to -12, made by closing the path. The
    // outer end curls round near x -36.
    cairo_move_to(cr, p.X(6), p.Y(-2));
    cairo_curve_to(cr, p.X(-6), p.Y(4), p.X(-24), p.Y(2), p.X(-34), p.Y(-8));
    cairo_curve_to(cr, p.X(-40), p.Y(-14), p.X(-36), p.Y(-20), p.X(-30), p.Y(-16));
    cairo_curve_to(cr, p.X(-20), p.Y(-14), p.X(-8), p.Y(-20), p.X(6), p.Y(-12));
    cairo_close_path(cr);
    VerticalGradient(cr, p.Y(4), p.Y(-20), Hex("#ffffff"), Hex("#c8c4bc"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.42, 0.4, 0.36, 1);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    return std::move(p.picture);
}

// Flips a picture left to right into a new one of the same size and leaves the source as it was.
// The moustache is shaded from top to bottom, so the mirrored half keeps matching light.
Picture Mirror(Picture& source) {
    Picture out(source.Width(), source.Height());
    cairo_t* cr = out.Cr();
    // The shift must come before the flip, so that x becomes width - x: at width 52, 47 goes to 5.
    // The flip alone would put the picture left of the edge.
    cairo_translate(cr, source.Width(), 0);
    cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, source.Surface(), 0, 0);
    cairo_paint(cr);
    return out;
}

// Each lens is a ring of radius 11 around an eye centre, stroked dark at 3 px and then in gold at
// 1.8 px, which leaves a dark edge of 0.6 px on both sides.
Picture Glasses() {
    Part p(70, 32, -2, 39);
    cairo_t* cr = p.Cr();
    for (double ex : {-12.0, 14.0}) {
        CirclePath(cr, p.X(ex), p.Y(38), 11);
        cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.18);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.6, 0.4, 0.1);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        GoldStroke(cr, p.Y(49), p.Y(27), 1.8);
        // Empties the path, as cairo_arc would otherwise draw a line from the lens ring to the
        // start of the glint.
        cairo_new_path(cr);
        // Glint.
        cairo_arc(cr, p.X(ex), p.Y(38), 7, M_PI * 1.1, M_PI * 1.4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The bridge spans the gap between the lenses: -12 + 11 = -1 on the left and 14 - 11 = 3 on
    // the right.
    cairo_move_to(cr, p.X(-1), p.Y(40));
    cairo_curve_to(cr, p.X(0), p.Y(43), p.X(2), p.Y(43), p.X(3), p.Y(40));
    cairo_set_source_rgb(cr, 0.6, 0.4, 0.1);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    return std::move(p.picture);
}

Picture Nose() {
    Part p(30, 28, 4, 24);
    cairo_t* cr = p.Cr();
    // The ball sits 2 below the part's place, which leaves it just under the middle of the
    // picture, at pixel (15, 16).
    Ellipse(cr, p.X(4), p.Y(22), 10, 9);
    BallGradient(cr, p.X(4), p.Y(22), 11, Hex("#ffe0c8"), Hex("#f0a080"), Hex("#c06a50"));
    cairo_fill_preserve(cr);
    Outline(cr, 1.6);
    return std::move(p.picture);
}

// One set of offsets serves both brows, as s flips them about the brow's centre c. The left one
// runs from -29 to -3 and the right one from 29 to 3, each with its outer end at y 51 and its
// inner end higher, at 56.
Picture Eyebrow(bool left) {
    Part p(34, 18, left ? -16 : 16, 55);
    cairo_t* cr = p.Cr();
    const double s = left ? 1 : -1, c = left ? -16 : 16;
    cairo_move_to(cr, p.X(c - 13 * s), p.Y(51));
    cairo_curve_to(cr, p.X(c - 8 * s), p.Y(61), p.X(c + 6 * s), p.Y(62), p.X(c + 13 * s), p.Y(56));
    cairo_curve_to(cr, p.X(c + 4 * s), p.Y(56), p.X(c - 6 * s), p.Y(55), p.X(c - 13 * s), p.Y(51));
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, kBeard.r, kBeard.g, kBeard.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.42, 0.4, 0.36, 1);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    return std::move(p.picture);
}

// Paints a closed lid in the face's skin colour. Its ellipse is 0.8 larger each way than the open
// eye, enough to hide the eye's outline, which reaches 0.7 beyond it.
Picture Eyelid(double ex) {
    Part p(22, 22, ex, 38);
    cairo_t* cr = p.Cr();
    Ellipse(cr, p.X(ex), p.Y(38), 8.3, 9.3);
    cairo_set_source_rgb(cr, kSkin.r, kSkin.g, kSkin.b);
    cairo_fill(cr);
    // The line of the closed eye sags from y 37 in the corners towards the middle.
    cairo_move_to(cr, p.X(ex - 7.5), p.Y(37));
    cairo_curve_to(cr, p.X(ex - 3), p.Y(33), p.X(ex + 3), p.Y(33), p.X(ex + 7.5), p.Y(37));
    Outline(cr, 1.6);
    return std::move(p.picture);
}

// The speech bubble, a deep night blue with a gold rim so that the white lines read well: a centre
// piece the game stretches by 1.5 sideways (its left end carries the tail towards the magician) and a
// narrow right end that closes it. The lines are centred on the centre piece, so the bubble is made
// nearly symmetric around it.
void BubblePath(
    cairo_t* cr, double left, double right, double top, double bottom, bool tail, bool roundLeft, bool roundRight) {
    // The corners are quarter circles of this radius, so a bubble has to be at least 44 px high
    // and leave room for them across.
    const double r = 22;
    cairo_new_path(cr);
    if (roundRight) {
        cairo_move_to(cr, right - r, top);
        cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
        cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
    } else {
        cairo_move_to(cr, right, top);
        cairo_line_to(cr, right, bottom);
    }
    if (roundLeft) {
        // The path runs clockwise from the upper right. cairo_arc first draws a line from the
        // current point, and that line is the lower edge.
        cairo_arc(cr, left + r, bottom - r, r, M_PI / 2, M_PI);
        // The tail is drawn just with a round left end, and from the bottom up, since the path
        // climbs that side. At a height of 156 it leaves the edge 96.7 px below the top, points 10
        // px out at 87.4 and returns at 71.8.
        if (tail) {
            const double h = bottom - top;
            cairo_line_to(cr, left, top + h * 0.62);
            cairo_line_to(cr, left - 10, top + h * 0.56);
            cairo_line_to(cr, left, top + h * 0.46);
        }
        cairo_arc(cr, left + r, top + r, r, M_PI, 3 * M_PI / 2);
    } else {
        cairo_line_to(cr, left, bottom);
        cairo_line_to(cr, left, top);
    }
    // Closing the path draws the upper edge back to the start.
    cairo_close_path(cr);
}

// Draws either half of the bubble; centre chooses the tail, which end is rounded and how high the
// piece sits. Shape and colours otherwise match, so the halves read as one bubble.
Picture BubblePiece(int w, int h, bool centre) {
    Picture p(w, h);
    cairo_t* cr = p.Cr();
    // The game puts the right end 1.5 px lower than the centre: it is drawn 1.5 px higher to meet it.
    const double lift = centre ? 0 : 1.5;
    // At height 170 the centre runs from 6 to 162 and the end from 4.5 to 160.5: both are 156
    // high, so their edges meet after the shift of 1.5.
    const double top = 6 - lift, bottom = h - 8 - lift;
    // The centre's right edge and the end's left edge run past the picture so the seam shows no rim.
    const double left = centre ? 12 : -2, right = centre ? w + 2 : w - 4;
    BubblePath(cr, left, right, top, bottom, centre, centre, !centre);
    VerticalGradient(cr, top, bottom, Hex("#3c3478"), Hex("#1c1440"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 1);
    // The dark line is wider than the gold one that follows, 4 px against 2.2, and frames it with
    // 0.9 px on each side.
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    GoldStroke(cr, top, bottom, 2.2);
    cairo_new_path(cr);
    // A faint starry glow inside, the same on both pieces' rows so the seam does not show.
    Rng rng = Rng::ForName(centre ? "bubble stars centre" : "bubble stars end");
    const int stars = centre ? 14 : 1;
    for (int i = 0; i < stars; ++i) {
        const double x = rng.Range(left + 24, right - 12), y = rng.Range(top + 10, bottom - 10);
        CirclePath(cr, x, y, rng.Range(0.6, 1.4));
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, rng.Range(0.25, 0.6));
        cairo_fill(cr);
    }
    return p;
}

}  // namespace

// Paints each part once and stores it under its name. Places are not passed on here, so whoever
// lays the parts out needs the centres given to Part in each painter.
void AddMagicianParts(Atlas& atlas) {
    atlas.Add("magicianback", Portrait());
    atlas.Add("magmaskhat", Hat());
    atlas.Add("magicianbarb", Beard());
    atlas.Add("magbouche", Mouth());
    Picture left = MoustacheHalf();
    // The mirror image must be taken before the next line moves the left half into the atlas.
    atlas.Add("magmoustright", Mirror(left));
    atlas.Add("magmoustleft", std::move(left));
    atlas.Add("maglunettes", Glasses());
    atlas.Add("magnoze", Nose());
    atlas.Add("magsourcilleft", Eyebrow(true));
    atlas.Add("magsourcilright", Eyebrow(false));
    atlas.Add("mageyeleft", Eyelid(-12));
    atlas.Add("mageyeright", Eyelid(14));
    // 0.75 x 370 + 0.5 x 30 = 292.5: the stretched centre meets the right end without a gap.
    atlas.Add("magguicenter", BubblePiece(370, 170, true));
    atlas.Add("magguiright", BubblePiece(30, 170, false));
    const ButtonLook green{Hex("#8cc060"), Hex("#3a7424"), true};
    // The three button pictures share size and look, so that switching between them changes
    // nothing but the state.
    atlas.Add("magbutton", ButtonPicture(130, 38, ButtonState::Normal, green, 11));
    atlas.Add("magbuttonover", ButtonPicture(130, 38, ButtonState::Hover, green, 11));
    atlas.Add("magbuttondown", ButtonPicture(130, 38, ButtonState::Pressed, green, 11));
}
