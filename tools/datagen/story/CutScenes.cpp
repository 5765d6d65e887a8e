// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The narrated intro (intro.xml) and ending (ending.xml): storybook pictures of the valley of Seravin,
// each drawn as one wide picture and cut into a pair (img11 and img12 side by side) so the game can zoom
// and drift it without showing an edge; the storm clouds and rain drops the intro emits, its white
// flash, the skip button and the subtitle font.
//
// Pictures: intro 1, the valley glowing with magic under Orlan's tower; intro 2, the dark night, the
// sorcerer running off with the Heart while the storm breaks; intro 3, the rain over the grey valley and
// Orlan calling from his tower. Ending 1, the valley restored, the Heart shining by the tower; ending 2,
// the evening feast of lights with Orlan waving.
#include "Modules.h"
#include "common/Atlas.h"
#include "common/DataTree.h"
#include "common/Effects.h"
#include "common/Noise.h"
#include "common/Rng.h"
#include "common/SceneFile.h"
#include "common/Shapes.h"
#include "fonts/FontSet.h"
#include "gui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// One pair is a picture of kPairWidth x kHeight cut into two halves. Shown at scale 1.3 and more, a
// half covers 832 x 915 screen pixels, so the pair overfills the 1024 x 768 screen while it drifts.
constexpr int kHalfWidth = 640;
// The drawing code below uses literal positions on this 1280 x 704 canvas, such as the river's
// course, the cottages and the tower at 820, 520. Changing the size moves the picture's edges but
// not these things.
constexpr int kPairWidth = 2 * kHalfWidth;
constexpr int kHeight = 704;
constexpr double kPi = 3.14159265358979323846;

const Rgba kOutline = Hex("#3a1d0c");

// The pictures fill this by position, and seven of the eight fields are colours, so swapping two
// of them still compiles. Landscape reads `light` for its ink and far trees; the picture functions
// repeat the same number in their calls to Tower, Village and Trees, so both have to be changed
// together.
struct Mood {
    Rgba skyTop, skyBottom;
    Rgba farHills, midHills, nearHills, nearHillsDark;
    Rgba river;
    double light;  // 1 day, 0 night: windows, shadows and gem glow follow it
};

// Paints the entire canvas, so it has to be the first step of a picture. The gradient ends at 70 %
// of the height, about y = 493, and the lower colour continues from there down.
void SkyGradient(cairo_t* cr, const Mood& m) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight * 0.7);
    cairo_pattern_add_color_stop_rgb(sky, 0, m.skyTop.r, m.skyTop.g, m.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, m.skyBottom.r, m.skyBottom.g, m.skyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
}

// Both stops have the same colour and only the opacity falls to zero, so the rim melts into
// whatever lies below. The call replaces the context's source and its fill uses up the current
// path: finish any open path first and set the source again afterwards.
void Glow(cairo_t* cr, double x, double y, double radius, const Rgba& c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    CirclePath(cr, x, y, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A rolling ridge across the whole pair, outlined like an ink drawing.
void Ridge(cairo_t* cr, const Noise& noise, double base, double amplitude, double frequency, const Rgba& top,
    const Rgba& bottom, double outline) {
    // The shape starts and ends 10 pixels outside the canvas on the left, the right and the
    // bottom. The outline's sides and base therefore fall off the picture and only the ridge line
    // shows as ink.
    cairo_move_to(cr, -10, kHeight + 10);
    for (int x = -10; x <= kPairWidth + 10; x += 6) {
        // Noise between -1 and 1 becomes 0 to 1, so the ridge lies between base - amplitude and
        // base: 280 to 400 for the far hills. Using `base` as the second noise coordinate gives
        // each ridge its own row of the noise, and so its own shape.
        const double y = base - amplitude * (0.5 + 0.5 * noise.Fractal(x * frequency, base * 0.01, 3));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kPairWidth + 10, kHeight + 10);
    cairo_close_path(cr);
    VerticalGradient(cr, base - amplitude, kHeight, top, bottom);
    // The preserving fill keeps the path for the ink stroke after it, which then clears it. Most
    // shapes below are inked this way; a plain fill here would leave the stroke nothing to draw.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, kOutline.r, kOutline.g, kOutline.b, outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The river winds from the far hills to the front, widening as it comes near.
void RiverPath(cairo_t* cr, double widthScale) {
    // Seven stations along the river: centre x, y and half the width, so the front is 140 pixels
    // wide at scale 1. The last station lies at y = 720, below the canvas. The three tables are
    // read by the same index and need equal lengths.
    const double xs[] = {560, 600, 520, 430, 560, 760, 700};
    const double ys[] = {440, 470, 505, 550, 610, 670, 720};
    const double ws[] = {6, 10, 16, 24, 36, 52, 70};
    cairo_move_to(cr, xs[0] - ws[0] * widthScale, ys[0]);
    // Both control points sit at half the height between two stations, each straight below or
    // above its own end. From 554, 440 to 590, 470 they are 554, 455 and 590, 455. The bank passes
    // each station vertically, so neighbouring pieces join without a kink.
    for (int i = 1; i < 7; ++i)
        cairo_curve_to(cr, xs[i - 1] - ws[i - 1] * widthScale, (ys[i - 1] + ys[i]) / 2, xs[i] - ws[i] * widthScale,
            (ys[i - 1] + ys[i]) / 2, xs[i] - ws[i] * widthScale, ys[i]);
    for (int i = 6; i >= 1; --i)
        cairo_curve_to(cr, xs[i] + ws[i] * widthScale, (ys[i - 1] + ys[i]) / 2, xs[i - 1] + ws[i - 1] * widthScale,
            (ys[i - 1] + ys[i]) / 2, xs[i - 1] + ws[i - 1] * widthScale, ys[i - 1]);
    cairo_close_path(cr);
}

void River(cairo_t* cr, const Mood& m) {
    RiverPath(cr, 1.0);
    VerticalGradient(cr, 440, kHeight, Mix(m.river, Hex("#ffffff"), 0.3), m.river);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, kOutline.r, kOutline.g, kOutline.b, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The length is written into the users: Gems and EveningFeast take the index modulo 6, and
// Sparkles draws a number from 0 to 5. Change those when adding or removing a colour.
const Rgba kGemColours[] = {
    Hex("#ff4d6d"), Hex("#4dc3ff"), Hex("#7dff6a"), Hex("#ffd84d"), Hex("#c77dff"), Hex("#ff9f43")};

// The valley's gems along the river: bright and glowing, or grey and dull once the magic has gone.
void Gems(cairo_t* cr, const std::string& seed, double glow, double colour, int count) {
    // The three intro pictures pass the same seed and count, so the same gems lie in the same
    // places and only `glow` and `colour` change from one to the next.
    Rng rng = Rng::ForName(seed);
    for (int i = 0; i < count; ++i) {
        // A single draw sets how near the gem is, and everything follows from it. At t = 0 it lies
        // at y = 470 with radius 4 and strays up to 36 pixels sideways; at t = 1 it lies at y =
        // 700 with radius 13 and strays up to 156.
        const double t = rng.Unit();
        const double y = 470 + t * 230, x = 560 + std::sin(t * 5.2) * 90 + rng.Range(-120, 120) * (0.3 + t);
        const double r = 4 + 9 * t;
        const Rgba c = Mix(Hex("#8a8a90"), kGemColours[i % 6], colour);
        if (glow > 0) Glow(cr, x, y, r * 4, c, 0.55 * glow);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_move_to(cr, 0, -r);
        cairo_line_to(cr, r * 0.8, -r * 0.2);
        cairo_line_to(cr, 0, r);
        cairo_line_to(cr, -r * 0.8, -r * 0.2);
        cairo_close_path(cr);
        BallGradient(cr, -r * 0.3, -r * 0.4, r * 1.2, Mix(c, Hex("#ffffff"), 0.6), c, Mix(c, Hex("#000000"), 0.5));
        cairo_fill_preserve(cr);
        SetSource(cr, kOutline);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// x, y is the foot of the trunk and `s` scales everything, so the crown's top is 49 * s above it.
// The three circles form one path, which lets a single gradient light the crown as a whole.
void Tree(cairo_t* cr, double x, double y, double s, const Rgba& leaves, const Rgba& outline) {
    cairo_rectangle(cr, x - 3 * s, y - 18 * s, 6 * s, 18 * s);
    SetSource(cr, Hex("#5a3518"));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        CirclePath(cr, x + (i - 1) * 9 * s, y - 28 * s - (i == 1 ? 8 * s : 0), 13 * s);
    }
    BallGradient(
        cr, x - 8 * s, y - 44 * s, 30 * s, Mix(leaves, Hex("#ffffff"), 0.25), leaves, Mix(leaves, Hex("#000000"), 0.4));
    cairo_fill_preserve(cr);
    SetSource(cr, outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Height in the picture stands for nearness: size grows from 0.6 at y0 to 1.5 at y1, so with 560
// and 690 a tree at y = 625 gets 1.05. y1 must differ from y0, since their difference is a
// divisor. `count` is an upper limit, because some trees are skipped.
void Trees(cairo_t* cr, const std::string& seed, double y0, double y1, int count, const Rgba& leaves, double light) {
    Rng rng = Rng::ForName(seed);
    const Rgba outline = Mix(kOutline, Hex("#000000"), 1 - light);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kPairWidth), y = rng.Range(y0, y1);
        // The test comes after both draws, so a skipped tree uses up its numbers like any other.
        // Moving the bounds adds or removes trees here without shifting the rest.
        if (x > 380 && x < 820 && y > 480) continue;  // the river's banks stay open
        Tree(cr, x, y, 0.6 + (y - y0) / (y1 - y0) * 0.9, Mix(leaves, Hex("#1a2030"), 1 - light), outline);
    }
}

void Cottage(cairo_t* cr, double x, double y, double s, double light, bool lit) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    const Rgba wall = Mix(Hex("#f0d8a8"), Hex("#3a3a50"), 1 - light),
               roof = Mix(Hex("#b8442a"), Hex("#2a2030"), 1 - light);
    cairo_rectangle(cr, -22, -26, 44, 26);
    SetSource(cr, wall);
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_move_to(cr, -28, -24);
    cairo_line_to(cr, 0, -46);
    cairo_line_to(cr, 28, -24);
    cairo_close_path(cr);
    SetSource(cr, roof);
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_stroke(cr);
    cairo_rectangle(cr, -12, -18, 9, 9);
    cairo_rectangle(cr, 5, -18, 9, 9);
    // A lit window has the same yellow in any light; only an unlit one darkens with the scene.
    SetSource(cr, lit ? Hex("#ffd86a") : Mix(Hex("#6a8aa0"), Hex("#202030"), 1 - light));
    cairo_fill(cr);
    cairo_restore(cr);
    // The transform has been restored by now, so the offset and the radius are multiplied by `s`
    // by hand. Coming last also lays the glow over the walls.
    if (lit) Glow(cr, x, y - 14 * s, 40 * s, Hex("#ffc850"), 0.35);
}

void Village(cairo_t* cr, const std::string& seed, double light, bool lit) {
    Rng rng = Rng::ForName(seed);
    // The pictures share one seed, so each cottage keeps its place throughout the story. Lower
    // spots are nearer and larger: 0.9 at y = 520 and 1.35 at y = 610.
    const double spots[][2] = {{250, 560}, {320, 590}, {190, 610}, {860, 575}, {940, 600}, {1010, 560}, {300, 520}};
    for (const auto& p : spots) Cottage(cr, p[0] + rng.Range(-10, 10), p[1], 0.9 + (p[1] - 520) / 200, light, lit);
}

// The magician's tower on the hill right of the river, with its lit top window.
void Tower(cairo_t* cr, double x, double y, double light, bool lit) {
    // x, y is the middle of the tower's foot. The walls rise 250 pixels, the balcony ends at 262,
    // the roof at 370, and the star's tip at 390, which is y = 130 for a tower standing at 520.
    const Rgba stone = Mix(Hex("#d8c8b0"), Hex("#3a3a50"), 1 - light);
    cairo_move_to(cr, x - 42, y);
    cairo_line_to(cr, x - 32, y - 250);
    cairo_line_to(cr, x + 32, y - 250);
    cairo_line_to(cr, x + 42, y);
    cairo_close_path(cr);
    cairo_pattern_t* side = cairo_pattern_create_linear(x - 42, 0, x + 42, 0);
    cairo_pattern_add_color_stop_rgb(side, 0, stone.r * 1.05, stone.g * 1.05, stone.b * 1.05);
    cairo_pattern_add_color_stop_rgb(side, 1, stone.r * 0.7, stone.g * 0.7, stone.b * 0.7);
    cairo_set_source(cr, side);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(side);
    SetSource(cr, kOutline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Stone courses.
    cairo_set_line_width(cr, 1);
    // Each course is 0.8 shorter at either end than the one below it, close to the 0.84 by which
    // the walls lean in over 21 pixels, so the lines stay inside the outline.
    for (int row = 1; row < 12; ++row) {
        const double ry = y - row * 21;
        cairo_move_to(cr, x - 40 + row * 0.8, ry);
        cairo_line_to(cr, x + 40 - row * 0.8, ry);
    }
    cairo_set_source_rgba(cr, kOutline.r, kOutline.g, kOutline.b, 0.35);
    cairo_stroke(cr);
    // Balcony.
    cairo_rectangle(cr, x - 50, y - 262, 100, 14);
    SetSource(cr, Mix(Hex("#8a5a30"), Hex("#2a2030"), 1 - light));
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_stroke(cr);
    // Roof, a tall purple cone with a gold star on top.
    cairo_move_to(cr, x - 46, y - 262);
    cairo_line_to(cr, x, y - 370);
    cairo_line_to(cr, x + 46, y - 262);
    cairo_close_path(cr);
    VerticalGradient(cr, y - 370, y - 262, Mix(Hex("#8a4ad0"), Hex("#201838"), 1 - light),
        Mix(Hex("#4a2080"), Hex("#100820"), 1 - light));
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    StarPath(cr, x, y - 378, 12, 5, 5);
    BallGradient(cr, x - 3, y - 382, 14, Hex("#fff6c0"), Hex("#f0b020"), Hex("#a06010"));
    cairo_fill(cr);
    // Windows.
    for (int i = 0; i < 3; ++i) {
        const double wy = y - 80 - i * 60;
        cairo_move_to(cr, x - 9, wy);
        cairo_line_to(cr, x - 9, wy - 22);
        // With y pointing down, the angles from pi to 2 pi run over the top, from the left side of
        // the window to the right. This gives the round arch.
        cairo_arc(cr, x, wy - 22, 9, kPi, 2 * kPi);
        cairo_line_to(cr, x + 9, wy);
        cairo_close_path(cr);
        SetSource(cr, lit ? Hex("#ffd060") : Hex("#30304a"));
        cairo_fill(cr);
        if (lit) Glow(cr, x, wy - 14, 34, Hex("#ffc040"), 0.35);
    }
}

// Orlan, the old magician: purple robe and hat with stars, white beard, a staff with a glowing tip.
void Magician(cairo_t* cr, double x, double y, double s, double light, bool armUp) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // The robe darkens at only 60 % of the rate used for face and beard, so it stays purple at
    // night. At light 0.7 the dark colour gets a share of 0.18.
    const Rgba robe = Mix(Hex("#6a3ab8"), Hex("#2a1848"), (1 - light) * 0.6);
    cairo_set_line_width(cr, 2.2);
    // Robe.
    cairo_move_to(cr, -26, 0);
    cairo_curve_to(cr, -20, -40, -16, -60, -12, -78);
    cairo_line_to(cr, 12, -78);
    cairo_curve_to(cr, 16, -60, 20, -40, 26, 0);
    cairo_close_path(cr);
    VerticalGradient(cr, -80, 0, Mix(robe, Hex("#ffffff"), 0.15), Mix(robe, Hex("#000000"), 0.3));
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_stroke(cr);
    for (const auto& p : {std::pair<double, double>{-10, -30}, {8, -50}, {12, -14}, {-4, -62}}) {
        StarPath(cr, p.first, p.second, 4, 1.8, 5);
        SetSource(cr, Hex("#ffd84d"));
        cairo_fill(cr);
    }
    // Arm and staff.
    const double hx = armUp ? 30 : 24, hy = armUp ? -104 : -50;
    cairo_move_to(cr, 10, -70);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_width(cr, 9);
    SetSource(cr, robe);
    cairo_stroke(cr);
    cairo_move_to(cr, hx, hy + 50);
    cairo_line_to(cr, hx + 4, hy - 40);
    cairo_set_line_width(cr, 4);
    SetSource(cr, Hex("#7a4a20"));
    cairo_stroke(cr);
    Glow(cr, hx + 4, hy - 44, 34, Hex("#a0e0ff"), 0.9);
    CirclePath(cr, hx + 4, hy - 44, 6);
    SetSource(cr, Hex("#e8fbff"));
    cairo_fill(cr);
    // Face and beard.
    CirclePath(cr, 0, -88, 12);
    SetSource(cr, Mix(Hex("#f4c8a0"), Hex("#6a5060"), 1 - light));
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_move_to(cr, -12, -86);
    // The beard is drawn over the lower part of the face circle. Its upper edge sags to about -81,
    // which leaves the nose and the eyes at -92 free.
    cairo_curve_to(cr, -16, -60, -4, -46, 0, -44);
    cairo_curve_to(cr, 4, -46, 16, -60, 12, -86);
    cairo_curve_to(cr, 6, -80, -6, -80, -12, -86);
    SetSource(cr, Mix(Hex("#ffffff"), Hex("#8a8aa0"), 1 - light));
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_stroke(cr);
    // A round nose and gold glasses over a friendly twinkle.
    CirclePath(cr, 0, -85, 3.6);
    SetSource(cr, Mix(Hex("#f09a80"), Hex("#6a4a50"), 1 - light));
    cairo_fill(cr);
    for (double ex : {-5.5, 5.5}) {
        CirclePath(cr, ex, -92, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill_preserve(cr);
        SetSource(cr, Hex("#d8a020"));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        CirclePath(cr, ex, -92, 1.3);
        SetSource(cr, kOutline);
        cairo_fill(cr);
    }
    // Hat.
    cairo_move_to(cr, -22, -96);
    // The hat comes after the face because its brim at -96 has to cover the top of the head, which
    // reaches -100.
    cairo_line_to(cr, 22, -96);
    cairo_line_to(cr, 6, -136);
    cairo_line_to(cr, -2, -142);
    cairo_close_path(cr);
    SetSource(cr, robe);
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_stroke(cr);
    StarPath(cr, 2, -114, 5, 2.2, 5);
    SetSource(cr, Hex("#ffd84d"));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The Heart of the valley: a large rose-gold gem with rays.
void Heart(cairo_t* cr, double x, double y, double r, double shine) {
    // `shine` fades only this glow and the rays; the gem itself is always drawn solid. The glow
    // reaches five times `r`, so a Heart of radius 26 lights up 130 pixels around it.
    Glow(cr, x, y, r * 5, Hex("#ff8aa0"), 0.6 * shine);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, x + std::cos(a) * r * 1.4, y + std::sin(a) * r * 1.4);
        // Rays alternate between 2.6 and 3.6 times `r`. For r = 26 they start about 36 pixels from
        // the centre and end at 68 or 94, one every 30 degrees.
        cairo_line_to(cr, x + std::cos(a) * r * (2.6 + (i % 2)), y + std::sin(a) * r * (2.6 + (i % 2)));
    }
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.6 * shine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y + r);
    cairo_curve_to(cr, x - r * 1.6, y - r * 0.1, x - r * 0.9, y - r * 1.3, x, y - r * 0.5);
    cairo_curve_to(cr, x + r * 0.9, y - r * 1.3, x + r * 1.6, y - r * 0.1, x, y + r);
    cairo_close_path(cr);
    BallGradient(cr, x - r * 0.4, y - r * 0.5, r * 1.6, Hex("#ffe0e8"), Hex("#ff3a6a"), Hex("#8a1030"));
    cairo_fill_preserve(cr);
    SetSource(cr, kOutline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The jealous sorcerer: a hooded black figure running, the Heart under his arm.
void Sorcerer(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -30, 0);
    cairo_curve_to(cr, -50, -30, -30, -70, -6, -96);
    cairo_curve_to(cr, 4, -110, 20, -104, 22, -88);
    cairo_curve_to(cr, 30, -60, 50, -30, 60, -6);
    cairo_curve_to(cr, 30, -14, 10, 2, -30, 0);
    cairo_close_path(cr);
    VerticalGradient(cr, -110, 0, Hex("#2a2038"), Hex("#0a0810"));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex("#000000"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Two glinting eyes in the hood.
    for (double ex : {4.0, 12.0}) {
        CirclePath(cr, ex, -86, 2.2);
        SetSource(cr, Hex("#ffe040"));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Drawn after the restore, so its place and size are scaled by hand: a sorcerer at 520, 430
    // with s = 1.25 holds a Heart of radius 20 at 562.5, 367.5. It lies over the cloak because it
    // comes last.
    Heart(cr, x + 34 * s, y - 50 * s, 16 * s, 0.8);
}

void Lightning(cairo_t* cr, const std::string& seed, double x, double y, double length) {
    Rng rng = Rng::ForName(seed);
    cairo_move_to(cr, x, y);
    double cx = x, cy = y;
    // Each step goes down by at least 20, so the walk ends, and by at most 44, which bounds how
    // far it passes y + length. A length of 330 takes 8 to 17 steps.
    while (cy < y + length) {
        cx += rng.Range(-26, 26);
        cy += rng.Range(20, 44);
        cairo_line_to(cr, cx, cy);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.7, 0.8, 1, 0.35);
    cairo_set_line_width(cr, 14);
    // The same path is stroked twice, first as a wide faint halo and then as a thin white core, so
    // the first stroke has to preserve it. The round cap set above stays on the context for later
    // strokes.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Heavy clouds: overlapping puffs, lit from the upper left.
void Clouds(cairo_t* cr, const std::string& seed, int count, double y0, double y1, const Rgba& light, const Rgba& dark,
    double alpha) {
    Rng rng = Rng::ForName(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(-60, kPairWidth + 60), y = rng.Range(y0, y1), r = rng.Range(50, 110);
        // The four puffs sit at -0.9, -0.3, 0.3 and 0.9 times `r` and grow from 0.6 to 0.9 of it,
        // every second one a little lower. They are filled together as one path, so a see-through
        // cloud does not get denser where they overlap.
        for (int k = 0; k < 4; ++k)
            CirclePath(cr, x + (k - 1.5) * r * 0.6, y + (k % 2) * r * 0.15, r * (0.6 + 0.1 * k));
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.6, r * 0.1, x, y, r * 1.4);
        cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, alpha);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void Flowers(cairo_t* cr, const std::string& seed, int count, double open) {
    Rng rng = Rng::ForName(seed);
    const Rgba colours[] = {Hex("#ff6a8a"), Hex("#ffe066"), Hex("#ffffff"), Hex("#b07aff")};
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kPairWidth), y = rng.Range(600, kHeight);
        // Size follows nearness and `open` together. At y = 660 a full flower has r = 4, and with
        // open = 0.25 it shrinks to 4 * 0.55 = 2.2 while three quarters of its colour turns grey.
        // Even at 0 a closed bud keeps 40 % of its size.
        const double r = (2 + (y - 600) / 30) * (0.4 + 0.6 * open);
        const Rgba c = Mix(Hex("#7a7a80"), colours[i % 4], open);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            CirclePath(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8);
        }
        SetSource(cr, c);
        cairo_fill(cr);
        CirclePath(cr, x, y, r * 0.5);
        SetSource(cr, Mix(Hex("#6a6a6a"), Hex("#ffb020"), open));
        cairo_fill(cr);
    }
}

void Sparkles(cairo_t* cr, const std::string& seed, int count, double y0, double y1, double alpha) {
    Rng rng = Rng::ForName(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kPairWidth), y = rng.Range(y0, y1), r = rng.Range(3, 9);
        // The colour goes only into the glow; the star on top is nearly white for every sparkle.
        // This is the fourth draw after x, y and r, so changing the order rearranges all the
        // sparkles.
        const Rgba c = kGemColours[rng.Int(0, 5)];
        Glow(cr, x, y, r * 3, c, 0.5 * alpha);
        StarPath(cr, x, y, r, r * 0.25, 4);
        cairo_set_source_rgba(cr, 1, 1, 0.95, alpha);
        cairo_fill(cr);
    }
}

// Painted-paper grain and a soft vignette over the whole picture.
void Finish(Picture& p, const std::string& seed, double vignette) {
    cairo_t* cr = p.Cr();
    cairo_pattern_t* v = cairo_pattern_create_radial(
        kPairWidth / 2.0, kHeight * 0.45, kHeight * 0.35, kPairWidth / 2.0, kHeight * 0.45, kPairWidth * 0.62);
    // The gradient is clear up to 246 pixels from its centre and reaches full strength at 794. The
    // farthest corners are 748 away, so they get about 92 % of `vignette`: 0.55 gives roughly 0.5
    // there.
    cairo_pattern_add_color_stop_rgba(v, 0, 0.1, 0.05, 0.02, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.02, vignette);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    // Cairo has to finish its own drawing before the pixels are read directly, and be told through
    // MarkDirty once they have changed. Finish belongs at the end of a picture, since anything
    // drawn later would have neither grain nor vignette.
    p.Flush();
    uint32_t* px = p.Pixels();
    const Noise grain(Rng::HashName(seed));
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            // One factor serves all three channels, so the grain changes brightness and not hue.
            // Noise of 1 gives 1.05, which takes 200 to 210; 250 would pass 262 and is held at
            // 255.
            const double n = 1.0 + 0.05 * grain.Fractal(x * 0.08, y * 0.08, 2);
            uint32_t& c = px[static_cast<size_t>(y) * p.Width() + x];
            auto channel = [&](int shift) {
                const int v = static_cast<int>(((c >> shift) & 0xFF) * n);
                return static_cast<uint32_t>(std::clamp(v, 0, 255)) << shift;
            };
            // The lambda reads `c` by reference, which works because all three channels are
            // computed before the pixel is overwritten.
            c = 0xFF000000u | channel(16) | channel(8) | channel(0);
        }
    p.MarkDirty();
}

// The valley every picture shows: three ridges of hills, the far trees and the river, in the mood's
// colours and light; the same noise keeps the hills' shapes from picture to picture.
void Landscape(cairo_t* cr, const Mood& m, const Rgba& farLeaves) {
    const Noise noise(11);
    // Darker scenes get stronger ink, and nearer ridges add 0.2 and 0.4 to it. At light 0.2 the
    // three opacities are 0.56, 0.76 and 0.96; even at light 0 the nearest reaches just 1.
    const double ink = 0.4 + 0.2 * (1 - m.light);
    Ridge(cr, noise, 400, 120, 0.004, m.farHills, Mix(m.farHills, m.midHills, 0.6), ink);
    Ridge(cr, noise, 480, 90, 0.006, m.midHills, Mix(m.midHills, m.nearHills, 0.7), ink + 0.2);
    // The far trees go between the middle and the near ridge, so the near hill covers whatever
    // reaches below its line. The seed is fixed here, which keeps these trees in place in every
    // picture.
    Trees(cr, "before far trees", 420, 500, 40, farLeaves, m.light);
    Ridge(cr, noise, 560, 70, 0.008, m.nearHills, m.nearHillsDark, ink + 0.4);
    River(cr, m);
}

// Sets the pattern for the other pictures: sky and clouds first, then the land, the buildings, the
// near trees and the small things in front, and Finish last. StormNight and MagiciansCall reuse
// its seeds and counts for village, near trees, gems and flowers, so they show the same place;
// change these in all three together.
Picture ValleyBefore() {
    Picture p(kPairWidth, kHeight);
    cairo_t* cr = p.Cr();
    const Mood m{Hex("#7ab8f0"), Hex("#ffe8b0"), Hex("#8fb4a4"), Hex("#7ab060"), Hex("#5a9a40"), Hex("#2e6a28"),
        Hex("#3a9ad8"), 1.0};
    SkyGradient(cr, m);
    Glow(cr, 900, 190, 260, Hex("#fff4c0"), 0.8);
    CirclePath(cr, 900, 190, 46);
    SetSource(cr, Hex("#fff8d8"));
    cairo_fill(cr);
    Clouds(cr, "before clouds", 6, 60, 200, Hex("#ffffff"), Hex("#c8d8ec"), 0.9);
    Landscape(cr, m, Hex("#4a8a3a"));
    Tower(cr, 820, 520, 1.0, false);
    Village(cr, "before village", 1.0, false);
    Trees(cr, "before near trees", 560, 690, 26, Hex("#3a8a30"), 1.0);
    Gems(cr, "before gems", 1.0, 1.0, 26);
    Flowers(cr, "before flowers", 160, 1.0);
    Sparkles(cr, "before sparkles", 40, 120, 560, 0.9);
    Finish(p, "intro1", 0.35);
    return p;
}

Picture StormNight() {
    Picture p(kPairWidth, kHeight);
    cairo_t* cr = p.Cr();
    const Mood m{Hex("#0e0c24"), Hex("#3a2a58"), Hex("#2a2a48"), Hex("#20283a"), Hex("#1a2a28"), Hex("#0a1410"),
        Hex("#203048"), 0.2};
    SkyGradient(cr, m);
    Clouds(cr, "storm clouds", 14, 20, 260, Hex("#5a5a80"), Hex("#14142a"), 0.95);
    // The bolts come before the land so that the hills hide their lower ends. The first one runs
    // down to y = 410 or beyond, while the far ridge lies no lower than 400.
    Lightning(cr, "bolt one", 300, 80, 330);
    Lightning(cr, "bolt two", 1030, 60, 300);
    Landscape(cr, m, Hex("#4a8a3a"));
    Tower(cr, 820, 520, 0.2, true);
    Village(cr, "before village", 0.2, false);
    Trees(cr, "before near trees", 560, 690, 26, Hex("#3a8a30"), 0.2);
    // A glow of 0 skips the halos altogether, and a colour of 0.1 leaves the gems almost grey.
    Gems(cr, "before gems", 0.0, 0.1, 26);
    Flowers(cr, "before flowers", 160, 0.1);
    Sorcerer(cr, 520, 430, 1.25);
    // Slanting wind streaks.
    Rng rng = Rng::ForName("storm wind");
    // All streaks are collected into one path and stroked once, so the faint line colour does not
    // build up where they cross. The painted rain in MagiciansCall works the same way.
    for (int i = 0; i < 90; ++i) {
        const double x = rng.Range(0, kPairWidth), y = rng.Range(0, kHeight);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 30, y + 60);
    }
    cairo_set_source_rgba(cr, 0.7, 0.75, 0.95, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Finish(p, "intro2", 0.55);
    return p;
}

Picture MagiciansCall() {
    Picture p(kPairWidth, kHeight);
    cairo_t* cr = p.Cr();
    const Mood m{Hex("#4a5a78"), Hex("#9aa8b8"), Hex("#7a8898"), Hex("#6a7a70"), Hex("#56685a"), Hex("#2e3a32"),
        Hex("#6a8098"), 0.55};
    SkyGradient(cr, m);
    Clouds(cr, "rain clouds", 12, 10, 220, Hex("#b0b8c8"), Hex("#5a6478"), 0.9);
    Landscape(cr, m, Hex("#5a7a5a"));
    Village(cr, "before village", 0.55, true);
    Tower(cr, 820, 520, 0.55, true);
    Trees(cr, "before near trees", 560, 690, 26, Hex("#5a7a4a"), 0.55);
    Gems(cr, "before gems", 0.0, 0.2, 26);
    // The magic lies scattered: faint coloured glimmers all over the valley, waiting to be gathered.
    Sparkles(cr, "scattered magic", 34, 430, 700, 0.55);
    Flowers(cr, "before flowers", 160, 0.25);
    // A pale light behind Orlan, and a value of 0.7 for him against the scene's 0.55, lift him out
    // of the grey valley. EveningFeast does the same with 0.9 against 0.75. Both draw him late, so
    // he stands in front of trees, gems and flowers.
    Glow(cr, 470, 560, 160, Hex("#a0d0ff"), 0.35);
    Magician(cr, 470, 700, 2.3, 0.7, true);
    // Rain painted into the picture; the game's drops fall over it.
    Rng rng = Rng::ForName("painted rain");
    for (int i = 0; i < 420; ++i) {
        const double x = rng.Range(0, kPairWidth), y = rng.Range(0, kHeight), l = rng.Range(10, 24);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - l * 0.25, y + l);
    }
    cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.28);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Finish(p, "intro3", 0.45);
    return p;
}

Picture ValleyRestored() {
    Picture p(kPairWidth, kHeight);
    cairo_t* cr = p.Cr();
    const Mood m{Hex("#5aa8f0"), Hex("#fff0c8"), Hex("#94bca4"), Hex("#80c060"), Hex("#60a840"), Hex("#2e7028"),
        Hex("#40b0f0"), 1.0};
    SkyGradient(cr, m);
    // A rainbow behind the tower.
    const Rgba bands[] = {
        Hex("#ff5a5a"), Hex("#ffa040"), Hex("#ffe050"), Hex("#70d060"), Hex("#50a0ff"), Hex("#9a70ff")};
    // The radii step by 14, the same as the line width, so the bands touch without gaps or
    // overlaps; change both together. The arcs end at around y = 500, where the hills drawn later
    // cover them.
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, 760, 560, 420 - i * 14, kPi * 1.05, kPi * 1.95);
        cairo_set_source_rgba(cr, bands[i].r, bands[i].g, bands[i].b, 0.45);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    Clouds(cr, "restored clouds", 5, 60, 180, Hex("#ffffff"), Hex("#c8d8ec"), 0.9);
    Landscape(cr, m, Hex("#4a9a3a"));
    Tower(cr, 820, 520, 1.0, false);
    // The Heart floats in the rainbow beside the tower's roof, low enough that it stays on the screen
    // while the picture zooms in and drifts up.
    Heart(cr, 690, 200, 26, 1.0);
    Village(cr, "before village", 1.0, false);
    Trees(cr, "before near trees", 560, 690, 26, Hex("#3a9a30"), 1.0);
    // Gems and flowers use seeds and counts of their own here, more than in the intro, and
    // EveningFeast repeats them. The village and the near trees keep the intro's seeds, so the
    // valley is still recognisable.
    Gems(cr, "restored gems", 1.0, 1.0, 34);
    Flowers(cr, "restored flowers", 260, 1.0);
    Sparkles(cr, "restored sparkles", 60, 60, 600, 1.0);
    Finish(p, "ending1", 0.3);
    return p;
}

Picture EveningFeast() {
    Picture p(kPairWidth, kHeight);
    cairo_t* cr = p.Cr();
    const Mood m{Hex("#3a3a8a"), Hex("#ffa860"), Hex("#8a6a9a"), Hex("#5a7a50"), Hex("#466a38"), Hex("#1e3a1a"),
        Hex("#d08a70"), 0.75};
    SkyGradient(cr, m);
    Glow(cr, 560, 420, 320, Hex("#ffb060"), 0.7);
    // Fireworks of magic over the valley.
    Rng rng = Rng::ForName("feast fireworks");
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Range(120, kPairWidth - 120), y = rng.Range(70, 260), r = rng.Range(40, 80);
        const Rgba c = kGemColours[i % 6];
        // Sixteen rays, 22.5 degrees apart, from a fifth of the radius outwards. Each burst is
        // stroked by itself because it has its own colour; the seventh takes the first colour
        // again.
        for (int k = 0; k < 16; ++k) {
            const double a = k * kPi / 8;
            cairo_move_to(cr, x + std::cos(a) * r * 0.2, y + std::sin(a) * r * 0.2);
            cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        }
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        Glow(cr, x, y, r * 1.2, c, 0.3);
    }
    Landscape(cr, m, Hex("#4a8a3a"));
    Village(cr, "before village", 0.75, true);
    Tower(cr, 820, 520, 0.75, true);
    // Lanterns strung between the cottages.
    for (int i = 0; i < 24; ++i) {
        // Dividing by 23.0 makes t run from exactly 0 to 1 over the 24 lanterns, from x = 160 to
        // 1060. The sine makes three half waves, so the string hangs 30 below y = 520, rises 30
        // above it in the middle and hangs again.
        const double t = i / 23.0, x = 160 + t * 900, y = 520 + 30 * std::sin(t * kPi * 3);
        Glow(cr, x, y, 16, Hex("#ffd060"), 0.6);
        CirclePath(cr, x, y, 4);
        SetSource(cr, Hex("#fff0a0"));
        cairo_fill(cr);
    }
    Trees(cr, "before near trees", 560, 690, 26, Hex("#3a8a30"), 0.75);
    Gems(cr, "restored gems", 1.0, 1.0, 34);
    Flowers(cr, "restored flowers", 260, 0.9);
    Glow(cr, 470, 560, 160, Hex("#ffe0a0"), 0.4);
    Magician(cr, 470, 700, 2.3, 0.9, true);
    Finish(p, "ending2", 0.4);
    return p;
}

// A soft storm cloud that the wind drives across the top of the screen.
Picture StormCloud() {
    Picture p(160, 96);
    cairo_t* cr = p.Cr();
    // The comparisons count as 0 or 1: the middle puff sits at y = 38 with radius 34, its
    // neighbours at 60 and the outer ones at 52, all with radius 24.
    for (int k = 0; k < 5; ++k) CirclePath(cr, 30 + k * 25, 52 + (k % 2) * 8 - (k == 2) * 14, 24 + (k == 2) * 10);
    cairo_pattern_t* g = cairo_pattern_create_radial(60, 30, 5, 80, 50, 90);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.42, 0.42, 0.56, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.08, 0.16, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The blurred opacity alone feeds the loop below, which sets every pixel anew from it. This
    // softens the rim of the cloud, which cairo had drawn sharp.
    Plane alpha = AlphaOf(p);
    Blur(alpha, 5);
    p.Flush();
    uint32_t* px = p.Pixels();
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            const double a = std::clamp(alpha.At(x, y) * 0.9, 0.0, 1.0);
            // Brightness falls from 0.35 at the top row to about 0.1 at the bottom. Cairo stores
            // colours already multiplied by their opacity, hence the factor `a` in the next line:
            // halfway down, a = 0.5 gives 255 * 0.225 * 0.5, cut to 28.
            const double shade = 0.1 + 0.25 * (1.0 - y / 96.0);
            const int v = static_cast<int>(255 * shade * a);
            px[static_cast<size_t>(y) * p.Width() + x] = (static_cast<uint32_t>(255 * a) << 24) |
                (static_cast<uint32_t>(v) << 16) | (static_cast<uint32_t>(v) << 8) |
                static_cast<uint32_t>(std::min(255, v + 30 * static_cast<int>(a)));
        }
    p.MarkDirty();
    return p;
}

// A streak of rain, bright at its head.
Picture RainDrop() {
    Picture p(8, 40);
    cairo_t* cr = p.Cr();
    // The gradient runs down the streak from opacity 0.1 to 0.8, so the lower end is the head. The
    // round caps add 1.1 pixels at either end and still fit into the 40 pixels of height.
    cairo_move_to(cr, 5, 2);
    cairo_line_to(cr, 3, 38);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 38);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.8, 0.88, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.92, 0.96, 1, 0.8);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    return p;
}

// An even white of 90 % opacity has no detail to lose when enlarged. Its 32 x 24 pixels have the
// same proportions as the 1024 x 768 screen.
Picture WhiteFlash() {
    Picture p(32, 24);
    cairo_set_source_rgba(p.Cr(), 1, 1, 1, 0.9);
    cairo_paint(p.Cr());
    return p;
}

// Half 0 (left) or 1 (right) of a pair's picture.
Picture Half(const Picture& whole, int half) {
    // Relies on Paste dropping whatever falls outside the smaller picture: half 1 shifts the whole
    // one left by 640, so its right side lands at x = 0.
    Picture p(kHalfWidth, kHeight);
    p.Paste(whole, -half * kHalfWidth, 0);
    return p;
}

constexpr int kSkipWidth = 120, kSkipHeight = 40;

// The pictures, the skip button and the fonts of one cut-scene.
bool WriteCutScene(
    DataTree& tree, const std::string& name, const std::vector<std::function<Picture()>>& pairs, bool storm) {
    bool ok = true;
    SceneFile scene(name);
    // Each half is its own texture: they are shown whole and large.
    for (size_t n = 0; n < pairs.size(); ++n) {
        // The pictures arrive as functions, so each large one is painted only when its turn comes
        // and is released before the next.
        Picture whole = pairs[n]();
        for (int half = 0; half < 2; ++half) {
            // The first digit is the picture and the second the half, both counted from 1:
            // "intro_img21" is the left half of the intro's second picture. The level further down
            // builds the same names again, so the two have to match.
            const std::string id = name + "_img" + std::to_string(n + 1) + std::to_string(half + 1);
            const std::string file = "data/gfx/" + id + ".png";
            ok &= tree.Write(file, Half(whole, half).EncodePng());
            scene.Image(id, file);
            scene.Sprite(id, id, 0, 0, kHalfWidth, kHeight);
            scene.ImageElement(id, id);
        }
    }
    Atlas parts(512);
    for (int s = 0; s < 3; ++s)
        parts.Add("skip0" + std::to_string(s + 1),
            ButtonPicture(kSkipWidth, kSkipHeight, ButtonState(s), ButtonLook{}, Rng::HashName("skip")));
    if (storm) {
        parts.Add("stormcloud", StormCloud());
        parts.Add("raindrop", RainDrop());
        parts.Add("white", WhiteFlash());
    }
    // Comes after the last Add, so the atlas holds all its parts, and before the elements below,
    // which refer to those parts by the names given to Add.
    ok &= parts.Write(tree, "data/gfx/" + name + "_parts.png", scene, name + "_parts");
    for (int s = 1; s <= 3; ++s) {
        const std::string id = "skip0" + std::to_string(s);
        // Only skip01 is placed in the level, so it alone gets the box, given as half the button's
        // width and height: 60 and 20. The other two are merely named as its hover and clicked
        // looks.
        if (s == 1) scene.ImageElement(id, id, ShapeBox{kSkipWidth / 2.0, kSkipHeight / 2.0});
        else scene.ImageElement(id, id);
    }
    // Has to follow the same condition as the atlas above, because these elements use parts that
    // are added only for a storm.
    if (storm) {
        scene.ImageElement("stormcloud", "stormcloud");
        scene.ImageElement("raindrop", "raindrop");
        scene.ImageElement("white", "white");
        // In the units noted below, a cloud drifts about 480 pixels to the right during its 3
        // seconds and sinks about 60, negative y being down as it is for the rain.
        ParticleSettings clouds;
        clouds.source = "stormcloud";
        clouds.directionX = 1.6;  // the wind drives them to the right at 160 px/s
        clouds.directionY = -0.2;
        clouds.lifetime = 300;  // each fades over 3 s
        clouds.emitterDelay = 220;
        clouds.particleSize = 1.6;
        clouds.sizeVariation = 60;
        clouds.boxX = 500;
        clouds.boxY = 120;
        clouds.emitterAngle = 20;
        scene.ParticleElement("storm", clouds);
        // At 900 px/s for 0.9 s a drop falls about 810 pixels, enough to cross the 768 of the
        // screen before it has faded, and moves about 108 sideways.
        ParticleSettings rain;
        rain.source = "raindrop";
        rain.directionX = 1.2;
        rain.directionY = -9;   // about 900 px/s down, slanting with the wind
        rain.lifetime = 90;     // each fades over 0.9 s
        rain.emitterDelay = 1;  // one drop per frame from each emitter
        rain.particleSize = 1;
        rain.sizeVariation = 40;
        rain.boxX = 560;
        rain.boxY = 40;
        scene.ParticleElement("emdrops", rain);
    }
    // The skip button's label names "hobo14", so that font has to stay in this list.
    DeclareFonts(scene, name + "_", {"hobo14", "cooper20"});

    Level& level = scene.AddLevel(name);
    for (size_t n = 0; n < pairs.size(); ++n) {
        const std::string first = "img" + std::to_string(n + 1) + "1", second = "img" + std::to_string(n + 1) + "2";
        // The second half stands right of the first; the game hangs it on the first, keeping that offset.
        const int layer = static_cast<int>(n) + 1;
        // Inside the level the names lose the scene's prefix: "img11" shows the element
        // "intro_img11". All pairs lie in the same place, each on a layer above the one before it,
        // and the skip button on layer 6 leaves room for five pairs.
        level.Add(first, name + "_" + first).At(0, 0).Layer(layer).NoBody();
        level.Add(second, name + "_" + second).At(kHalfWidth, 0).Layer(layer).NoBody();
    }
    LevelElement& skip = level.Add("skip", "skip01").At(430, -355).Layer(6);
    skip.Add("button")
        .Param("hoverelement", "skip02")
        .Param("clickedelement", "skip03")
        .Param("labelcode", "skip")
        .Param("fontname", "hobo14")
        .Param("offsety", "-3")
        .Param("fadespeed", "20");
    // The text is taken last, once all images, elements and the level are in the scene.
    ok &= tree.WriteText(name + ".xml", scene.Text());
    return ok;
}

}  // namespace

// The order of each list numbers the pictures, so swapping two entries changes which one is img11.
// Only the intro asks for the storm parts. The ending is written even if the intro failed, and the
// result is true only if both succeeded.
bool WriteCutScenes(DataTree& tree) {
    bool ok = WriteCutScene(tree, "intro", {ValleyBefore, StormNight, MagiciansCall}, true);
    ok &= WriteCutScene(tree, "ending", {ValleyRestored, EveningFeast}, false);
    return ok;
}
