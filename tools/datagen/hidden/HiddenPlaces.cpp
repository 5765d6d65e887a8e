// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "hidden/HiddenPlaces.h"

#include "common/Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// The canvas in pixels, x to the right and y down. The places are written in literal coordinates
// of this 1024 x 768 picture (the study's floor from 480, its lamp at 934, 400), so changing these
// two numbers stretches floors and skies but leaves furniture, resting lines and lamps where they
// are. Painting goes back to front: later calls cover earlier ones, so the order of calls inside a
// place is part of the drawing.
constexpr int kW = 1024, kH = 768;
const Rgba kInk = Hex("#3a1d0c");

// The larger t is, the closer the result comes to black, and in Lighter to white. The base colour
// is not changed, so one wood or stone colour can give a whole set of matching tones.
Rgba Darker(const Rgba& c, double t) { return Mix(c, Hex("#000000"), t); }
Rgba Lighter(const Rgba& c, double t) { return Mix(c, Hex("#ffffff"), t); }

// Uses up the current path, as cairo_fill does: a caller that also wants an outline must build the
// path again, as Rug does, or use FillInked.
void Fill(cairo_t* cr, const Rgba& c) {
    SetSource(cr, c);
    cairo_fill(cr);
}
// The fill keeps the path so that the same shape can be inked afterwards. A cairo stroke is
// centred on the path, so half the width falls inside the shape and covers the edge of the fill:
// at 2.5 the drawing grows by 1.25 pixels on each side. The round join stays set on cr for later
// strokes.
void FillInked(cairo_t* cr, const Rgba& c, double width = 2.5) {
    SetSource(cr, c);
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
// Strokes whatever has been gathered in the path, so callers may put several separate lines into
// it and ink them in one go. The round cap lengthens a line by half its width at each end and
// stays set on cr.
void Stroke(cairo_t* cr, const Rgba& c, double width) {
    SetSource(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}
void Box(cairo_t* cr, double x, double y, double w, double h, const Rgba& c, double ink = 2.5) {
    cairo_rectangle(cr, x, y, w, h);
    FillInked(cr, c, ink);
}
// A box lit from the upper left: lighter at its top, darker at its foot.
void ShadedBox(cairo_t* cr, double x, double y, double w, double h, const Rgba& c, double ink = 2.5) {
    cairo_rectangle(cr, x, y, w, h);
    // The gradient runs over exactly this box, from y to y + h, so a tall wardrobe and a thin
    // shelf edge both get the full range from light to dark.
    VerticalGradient(cr, y, y + h, Lighter(c, 0.12), Darker(c, 0.22));
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
}

// ---- Walls and floors ----------------------------------------------------------------------------

void Planks(cairo_t* cr, double x, double y, double w, double h, const Rgba& c, double plank, bool vertical, Rng& rng) {
    // p is the offset of a plank from the edge. The last plank is cut to what is left: 1024 across
    // in planks of 58 gives 17 whole ones, up to 986, and a last one of 38.
    for (double p = 0; p < (vertical ? w : h); p += plank) {
        const double size = std::min(plank, (vertical ? w : h) - p);
        // One draw per plank varies its darkness. The generator is shared by the whole place, so
        // adding or removing a draw here changes the random details painted after it as well.
        const Rgba tone = Mix(c, Darker(c, 0.5), rng.Range(0.0, 0.35));
        if (vertical) cairo_rectangle(cr, x + p, y, size, h);
        else cairo_rectangle(cr, x, y + p, w, size);
        Fill(cr, tone);
        // Three grain lines a plank. They keep to the middle 60 percent of its width, away from
        // the seams, begin in the first 30 percent of its length and end in the last 40, so each
        // covers at least 30 percent of it.
        for (int k = 0; k < 3; ++k) {
            const double at = p + rng.Range(0.2, 0.8) * size;
            if (vertical) {
                cairo_move_to(cr, x + at, y + rng.Range(0, h * 0.3));
                cairo_line_to(cr, x + at + rng.Range(-3, 3), y + h * rng.Range(0.6, 1.0));
            } else {
                cairo_move_to(cr, x + rng.Range(0, w * 0.3), y + at);
                cairo_line_to(cr, x + w * rng.Range(0.6, 1.0), y + at + rng.Range(-2, 2));
            }
            Stroke(cr, Darker(tone, 0.18), 1.2);
        }
        // The seam goes on the plank's leading edge, after its fill. On the trailing edge the next
        // plank would be painted over half of it.
        if (vertical) {
            cairo_move_to(cr, x + p, y);
            cairo_line_to(cr, x + p, y + h);
        } else {
            cairo_move_to(cr, x, y + p);
            cairo_line_to(cr, x + w, y + p);
        }
        Stroke(cr, Darker(c, 0.65), 2);
    }
}

// Mortar is painted first as one dark sheet and the stones are laid on it, each drawn 2 pixels in
// from its cell, which leaves joints of 4. Nothing is clipped: the last stone of a row may pass
// the right edge and the last row the lower one. With rows of 22 in a height of 420, the twentieth
// row starts at 418 and its cell ends at 440.
void Stones(cairo_t* cr, double x, double y, double w, double h, const Rgba& c, double row, Rng& rng) {
    cairo_rectangle(cr, x, y, w, h);
    Fill(cr, Darker(c, 0.55));
    int r = 0;
    // Odd rows start 0.7 of a row height further left, so the joints do not begin in line with
    // those of the row above.
    for (double sy = y; sy < y + h; sy += row, ++r)
        for (double sx = x - (r % 2) * row * 0.7; sx < x + w;) {
            // A stone's width is 1.1 to 1.9 times the row height, for example 37 to 65 pixels in
            // the cellar's rows of 34. The loop moves on by this width and not by the smaller
            // drawn one.
            const double sw = row * rng.Range(1.1, 1.9);
            RoundedRectPath(cr, sx + 2, sy + 2, sw - 4, row - 4, row * 0.25);
            SetSource(cr, Mix(c, Darker(c, 0.4), rng.Range(0, 0.5)));
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.1, 0.07, 0.05, 0.6);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            sx += sw;
        }
}

void Tiles(cairo_t* cr, double x, double y, double w, double h, const Rgba& a, const Rgba& b, double size) {
    for (double ty = y; ty < y + h; ty += size)
        for (double tx = x; tx < x + w; tx += size) {
            // Column number plus row number decides the colour, which makes a chequerboard: the
            // first tile (0 + 0, even) takes b, and its neighbours to the right and below take a.
            const bool odd = (static_cast<int>((tx - x) / size) + static_cast<int>((ty - y) / size)) % 2;
            cairo_rectangle(cr, tx + 1, ty + 1, size - 2, size - 2);
            SetSource(cr, odd ? a : b);
            cairo_fill(cr);
            cairo_rectangle(cr, tx + 3, ty + 3, size * 0.4, 3);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
            cairo_fill(cr);
        }
}

// Covers the full picture width between y0 and y1. White at the given alpha lies on alternate
// bands: with a width of 24 it covers 0 to 24, 48 to 72 and so on, and the base shows between.
void Stripes(cairo_t* cr, double y0, double y1, const Rgba& base, double width, double alpha) {
    cairo_rectangle(cr, 0, y0, kW, y1 - y0);
    Fill(cr, base);
    for (double x = 0; x < kW; x += width * 2) {
        cairo_rectangle(cr, x, y0, width, y1 - y0);
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_fill(cr);
    }
}

void Damask(cairo_t* cr, double y0, double y1, const Rgba& base) {
    cairo_rectangle(cr, 0, y0, kW, y1 - y0);
    Fill(cr, base);
    // The rows start 24 below y0 and are 56 apart, so dividing by 56 gives 0.43, 1.43, 2.43...,
    // which the cast turns into the row number. Odd rows shift by 32, half the column spacing of
    // 64, so the motifs are staggered. The last row may reach below y1: in the study it is centred
    // on 472 and ends at 486, where the wainscot and floor cover it.
    for (double y = y0 + 24; y < y1; y += 56)
        for (double x = (static_cast<int>((y - y0) / 56) % 2) * 32; x < kW; x += 64) {
            cairo_move_to(cr, x, y - 14);
            cairo_curve_to(cr, x + 12, y - 4, x + 12, y + 4, x, y + 14);
            cairo_curve_to(cr, x - 12, y + 4, x - 12, y - 4, x, y - 14);
            cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.13);
            cairo_fill(cr);
        }
}

// Boards running away from the viewer toward a vanishing point above the picture.
void BoardFloor(cairo_t* cr, double top, const Rgba& c, Rng& rng) {
    cairo_rectangle(cr, 0, top, kW, kH - top);
    VerticalGradient(cr, top, kH, Darker(c, 0.3), c);
    cairo_fill(cr);
    // The vanishing point is 700 above the top of the floor. Boards are spaced 74 apart at the
    // picture's foot and run up toward it.
    const double vx = 512, vy = top - 700;
    // The range goes far past both sides because a line that starts outside at the foot can still
    // enter the picture at the top. With the floor at 480, t is 700 / 988 = 0.71, so the line from
    // x = -200 at the foot reaches x = 8 at the wall.
    for (double bx = -1400; bx < kW + 1400; bx += 74) {
        const double t = (top - vy) / (kH - vy);
        cairo_move_to(cr, vx + (bx - vx) * t, top);
        cairo_line_to(cr, bx, kH);
        Stroke(cr, Darker(c, 0.6), 2);
    }
    // Short cracks across the boards, five to a row. The rows spread as they come nearer: they lie
    // 26, 58.5 and 99 below the top, and so on, which goes with the boards widening toward the
    // viewer.
    for (double y = top + 26; y < kH; y += 26 + (y - top) * 0.25)
        for (int k = 0; k < 5; ++k) {
            const double x = rng.Range(0, kW);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.Range(30, 90), y);
            Stroke(cr, Darker(c, 0.4), 1.5);
        }
}

void FlagFloor(cairo_t* cr, double top, const Rgba& c, Rng& rng) {
    cairo_rectangle(cr, 0, top, kW, kH - top);
    Fill(cr, Darker(c, 0.55));
    for (double y = top; y < kH;) {
        // Each row is as tall as its distance from the wall asks for: 22 at the wall, then 26.8,
        // then 32.7. Stone widths are multiples of this height, so the flags keep their
        // proportions while they grow toward the viewer.
        const double h = 22 + (y - top) * 0.22;
        // A random start at or left of the picture's edge moves the joints from row to row and
        // leaves no gap at the left. The last flag of a row, and the last row, may run off the
        // picture.
        for (double x = rng.Range(-60, 0); x < kW;) {
            const double w = h * rng.Range(1.6, 2.6);
            RoundedRectPath(cr, x + 2, y + 2, w - 4, h - 4, 5);
            SetSource(cr, Mix(c, Darker(c, 0.35), rng.Range(0, 0.6)));
            cairo_fill(cr);
            x += w;
        }
        y += h;
    }
}

void Cobbles(cairo_t* cr, double top, const Rgba& c, Rng& rng) {
    cairo_rectangle(cr, 0, top, kW, kH - top);
    Fill(cr, Darker(c, 0.5));
    for (double y = top; y < kH;) {
        // The same growth toward the viewer as in FlagFloor but slower, 10 at the top and then
        // 10.9, for smaller stones. With h at least 10 and w at least 12, taking 1 off each radius
        // still leaves a proper ellipse.
        const double h = 10 + (y - top) * 0.09;
        for (double x = rng.Range(-20, 0); x < kW;) {
            const double w = h * rng.Range(1.2, 1.8);
            EllipsePath(cr, x + w / 2, y + h / 2, w / 2 - 1, h / 2 - 1);
            SetSource(cr, Mix(c, Lighter(c, 0.2), rng.Range(0, 0.8)));
            cairo_fill(cr);
            x += w;
        }
        y += h;
    }
}

void Grass(cairo_t* cr, double top, const Rgba& c, Rng& rng, int blades) {
    cairo_rectangle(cr, 0, top, kW, kH - top);
    VerticalGradient(cr, top, kH, Darker(c, 0.15), c);
    cairo_fill(cr);
    for (int i = 0; i < blades; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(top, kH);
        // Nearer blades are longer: on a lawn that starts at 440 they go from 6 pixels at its top
        // to about 22 at the picture's foot. A blade rooted near the top rises past it and breaks
        // up the straight edge of the lawn.
        const double len = 6 + (y - top) * 0.05;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(-4, 4), y - len);
        Stroke(cr, Mix(Darker(c, 0.4), Lighter(c, 0.3), rng.Unit()), 1.6);
    }
}

void Sky(cairo_t* cr, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_rectangle(cr, 0, 0, kW, y1);
    VerticalGradient(cr, 0, y1, top, bottom);
    cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    // The five puffs are gathered in one path and filled once. Filled one by one, a half-clear
    // white would grow denser where they overlap. The second and fourth are larger and sit higher:
    // at s = 1 their radius is 26 and not 18, and they are raised by 10.
    for (int k = 0; k < 5; ++k) CirclePath(cr, x + (k - 2) * 22 * s, y - (k % 2) * 10 * s, (18 + (k % 2) * 8) * s);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

// ---- Furniture: each says where things can rest on it ---------------------------------------------

void AddLine(PlaceArt& art, SurfaceKind kind, double x0, double x1, double y, double scale) {
    // A resting line is a surface whose lowest and highest y are the same. Places where things can
    // stand nearer or farther, such as table tops and floors, are pushed with two different
    // values.
    art.surfaces.push_back({kind, x0, x1, y, y, scale, {}, {}});
}

// A board on two brackets; things stand on its top.
void ShelfBoard(cairo_t* cr, PlaceArt& art, double x0, double x1, double y, const Rgba& wood, double scale) {
    // Each bracket is 12 wide, so x0 + 18 and x1 - 30 leave the same 18 at both ends. They start
    // at y + 10 and the board, drawn after them, reaches y + 11, so no gap shows between.
    for (double bx : {x0 + 18, x1 - 30}) {
        PolygonPath(cr, {{bx, y + 10}, {bx + 12, y + 10}, {bx + 12, y + 34}});
        FillInked(cr, Darker(wood, 0.2), 2);
    }
    ShadedBox(cr, x0, y, x1 - x0, 11, wood, 2.5);
    // The line stops 6 short of each end and lies one pixel below the board's top edge, so a thing
    // set on it touches the inked edge. Most of the furniture below keeps to this one-pixel rule,
    // so a shelf that is moved must take its line along.
    AddLine(art, SurfaceKind::Shelf, x0 + 6, x1 - 6, y + 1, scale);
}

// y is the front edge of the top and the back edge lies depth above it, drawn 24 shorter at each
// end for perspective. Legs come first so that the top and the cloth cover their upper ends. A
// null cloth gives bare wood with a front board 16 high. The cloth is read only during the call.
void TableTop(cairo_t* cr, PlaceArt& art, double x0, double x1, double y, double depth, double legs, const Rgba& wood,
    const Rgba* cloth, double scale) {
    for (double lx : {x0 + 16, x1 - 34}) ShadedBox(cr, lx, y + 14, 18, legs, Darker(wood, 0.15));
    PolygonPath(cr, {{x0 + 24, y - depth}, {x1 - 24, y - depth}, {x1, y}, {x0, y}});
    FillInked(cr, cloth ? *cloth : Lighter(wood, 0.08));
    if (cloth) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        cairo_line_to(cr, x1 + 6, y + 46);
        // The hem is drawn from right to left in scallops of 40 until it reaches or passes x0. On
        // the kitchen table, 460 wide, that takes twelve, and the last ends at 280, 20 left of the
        // table's corner. Closing the path then runs back up to that corner.
        for (double x = x1; x > x0; x -= 40) cairo_curve_to(cr, x - 10, y + 56, x - 30, y + 56, x - 40, y + 46);
        cairo_close_path(cr);
        VerticalGradient(cr, y, y + 56, Darker(*cloth, 0.08), Darker(*cloth, 0.3));
        cairo_fill_preserve(cr);
        SetSource(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else {
        ShadedBox(cr, x0, y, x1 - x0, 16, Darker(wood, 0.1));
    }
    // A band and not a line: things may stand anywhere from just inside the back edge to just
    // behind the front one. For the kitchen table (y 530, depth 52) that is y 486 to 528 and x 320
    // to 740, which stays clear of the slanting sides.
    art.surfaces.push_back({SurfaceKind::Table, x0 + 20, x1 - 20, y - depth + 8, y - 2, scale, {}, {}});
}

void Window(cairo_t* cr, PlaceArt& art, double x, double y, double w, double h, const Rgba& skyTop,
    const Rgba& skyBottom, bool arched, double scale) {
    // Builds the window's outline, widened by grow on its sides, so the frame, the sky and the
    // clip share one shape. Each use must call it again, since filling and clipping use up the
    // path.
    auto opening = [&](double grow) {
        if (arched) {
            cairo_move_to(cr, x - grow, y + h + grow);
            cairo_line_to(cr, x - grow, y + w / 2);
            // The half circle from pi to 2 pi passes over the top because y points down. Its
            // centre lies w / 2 below the top, so an arched window must be at least half as high
            // as it is wide. The study's, 200 by 250 from y = 70, has its straight sides from 170
            // to 320.
            cairo_arc(cr, x + w / 2, y + w / 2, w / 2 + grow, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + w + grow, y + h + grow);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow);
        }
    };
    // The frame is the opening widened by 12 and filled solid. The sky is then painted over its
    // middle, which leaves a wooden rim of 12.
    opening(12);
    FillInked(cr, Hex("#6a4424"), 3);
    opening(0);
    VerticalGradient(cr, y, y + h, skyTop, skyBottom);
    cairo_fill(cr);
    // The clip keeps the hill outside within the opening, arched or square. A cairo clip can only
    // be narrowed until it is restored, so without the restore below the crossbars and the sill
    // would be cut to the opening as well.
    cairo_save(cr);
    opening(0);
    cairo_clip(cr);
    cairo_move_to(cr, x, y + h);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.7, x + w * 0.6, y + h * 0.85, x + w, y + h * 0.75);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Fill(cr, Mix(skyBottom, Hex("#2a4a2a"), 0.6));
    cairo_restore(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.55);
    cairo_line_to(cr, x + w, y + h * 0.55);
    Stroke(cr, Hex("#5a3a1e"), 7);
    // The sill starts 8 below the opening, over the lower part of the frame, and sticks out 24 on
    // each side. Its resting line is one pixel lower and 6 shorter at each end.
    ShadedBox(cr, x - 24, y + h + 8, w + 48, 14, Hex("#8a5a30"));
    AddLine(art, SurfaceKind::Sill, x - 18, x + w + 18, y + h + 9, scale);
}

void HookRail(cairo_t* cr, PlaceArt& art, double x0, double x1, double y, int hooks, const Rgba& wood, double scale) {
    ShadedBox(cr, x0, y - 8, x1 - x0, 16, wood);
    // A hook surface carries the x of each hook besides its extent, because things hang at those
    // points and not anywhere along the rail. They hang from y + 6, below the rail's middle line
    // y.
    Surface s{SurfaceKind::Hook, x0, x1, y + 6, y + 6, scale, {}, {}};
    for (int k = 0; k < hooks; ++k) {
        // Each hook sits in the middle of an equal share of the rail. Five hooks from 700 to 990
        // have shares of 58 and come at 729, 787, 845, 903 and 961. The x recorded is that of the
        // shank; the curl goes 7 to the right.
        const double hx = x0 + (x1 - x0) * (k + 0.5) / hooks;
        cairo_move_to(cr, hx, y);
        cairo_line_to(cr, hx, y + 8);
        cairo_curve_to(cr, hx, y + 14, hx + 7, y + 14, hx + 7, y + 8);
        Stroke(cr, Hex("#2a2a2e"), 3);
        s.hooks.push_back(hx);
    }
    art.surfaces.push_back(s);
}

// Placed by the middle of its foot, so barrels of different sizes can share a floor or a stand;
// the height is 120 times s. With a null art it is drawn without a place for things to rest.
void Barrel(cairo_t* cr, PlaceArt* art, double cx, double bottom, double s, const Rgba& wood) {
    const double top = bottom - 120 * s;
    cairo_move_to(cr, cx - 40 * s, top);
    // Both control points of a side are the same, which puts the widest point at 40 + 0.75 * 16 =
    // 52 times s from the middle, at half height.
    cairo_curve_to(cr, cx - 56 * s, top + 60 * s, cx - 56 * s, top + 60 * s, cx - 40 * s, bottom);
    cairo_line_to(cr, cx + 40 * s, bottom);
    cairo_curve_to(cr, cx + 56 * s, top + 60 * s, cx + 56 * s, top + 60 * s, cx + 40 * s, top);
    cairo_close_path(cr);
    FillInked(cr, wood, 3);
    // The stave lines bend by 1.35 where the outline's control points use 56 / 40 = 1.4, so they
    // follow the bulge and spread with it.
    for (double dx = -30; dx <= 30; dx += 15) {
        cairo_move_to(cr, cx + dx * s, top + 4);
        cairo_curve_to(cr, cx + dx * 1.35 * s, top + 60 * s, cx + dx * 1.35 * s, top + 60 * s, cx + dx * s, bottom - 4);
        Stroke(cr, Darker(wood, 0.35), 1.5);
    }
    for (double dy : {20.0, 100.0}) {
        cairo_move_to(cr, cx - 50 * s, top + dy * s);
        cairo_line_to(cr, cx + 50 * s, top + dy * s);
        Stroke(cr, Hex("#4a4a52"), 6 * s);
    }
    // The lid comes after the staves and hoops because it must cover their upper ends. It is also
    // what things stand on: the line lies 2 below its centre. For a cellar barrel (foot 470, s
    // 0.95) the top is at 356 and the line at 358. The scale of what stands there is 0.9 whatever
    // s is.
    EllipsePath(cr, cx, top, 40 * s, 9 * s);
    FillInked(cr, Lighter(wood, 0.1), 2.5);
    if (art) AddLine(*art, SurfaceKind::Table, cx - 30 * s, cx + 30 * s, top + 2, 0.9);
}

void Crate(cairo_t* cr, PlaceArt* art, double x, double bottom, double w, double h, const Rgba& wood) {
    ShadedBox(cr, x, bottom - h, w, h, wood, 3);
    // Seams at one and two thirds of the height. Stopping 2 pixels above the foot keeps a third
    // seam, which would fall on the lower edge, from being drawn over the outline: a crate 70 high
    // has them at 23.3 and 46.7 from its top.
    for (double yy = bottom - h + h / 3; yy < bottom - 2; yy += h / 3) {
        cairo_move_to(cr, x, yy);
        cairo_line_to(cr, x + w, yy);
        Stroke(cr, Darker(wood, 0.45), 2);
    }
    cairo_move_to(cr, x + 4, bottom - 4);
    cairo_line_to(cr, x + w - 4, bottom - h + 4);
    Stroke(cr, Darker(wood, 0.25), 6);
    if (art) AddLine(*art, SurfaceKind::Table, x + 8, x + w - 8, bottom - h + 1, 0.95);
}

// Fills a shelf from the left with random spines that stand on bottom. A new book starts only
// while more than 12 pixels are left, and a book is up to 17 wide, so the last may pass x1 by as
// much as 5.
void BookRows(cairo_t* cr, double x0, double x1, double bottom, double height, Rng& rng) {
    const Rgba spines[] = {Hex("#7a2a2a"), Hex("#2a4a7a"), Hex("#3a6a3a"), Hex("#8a6a2a"), Hex("#5a3a6a")};
    for (double bx = x0; bx < x1 - 12;) {
        const double bw = rng.Range(9, 17), bh = rng.Range(height * 0.6, height);
        const bool lean = rng.Chance(0.08);
        cairo_save(cr);
        // Moving the origin to the foot of the book first makes it the point that a leaning book
        // turns about. Turned before the move, the offset itself would be turned and the book
        // would land elsewhere. Save and restore keep the turn from adding up from book to book.
        cairo_translate(cr, bx, bottom);
        if (lean) cairo_rotate(cr, 0.25);
        cairo_rectangle(cr, 0, -bh, bw, bh);
        SetSource(cr, Mix(spines[rng.Int(0, 4)], Hex("#000000"), rng.Range(0.05, 0.35)));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.7);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        cairo_rectangle(cr, 2, -bh * 0.8, bw - 4, 2.5);
        cairo_set_source_rgba(cr, 0.9, 0.75, 0.3, 0.6);
        cairo_fill(cr);
        cairo_restore(cr);
        // A leaning book gets 8 pixels after it because its top leans to the right over its
        // neighbour. An upright one gets up to 2.
        bx += bw + (lean ? 8 : rng.Range(0, 2));
        if (rng.Chance(0.06)) bx += rng.Range(30, 60);  // a gap where things stand
    }
}

// A bookcase with its books: each shelf's front edge is a resting line.
void Bookcase(cairo_t* cr, PlaceArt& art, double x, double y, double w, double h, int shelves, double scale, Rng& rng) {
    ShadedBox(cr, x, y, w, h, Hex("#5a3418"), 3);
    // The frame takes 12 at the top and 12 at the foot, and the rest is shared out evenly. The
    // study's case, 440 high with 4 shelves, gives 104 for each, and its resting lines come at
    // 145, 249, 353 and 457.
    const double sh = (h - 24) / shelves;
    for (int s = 0; s < shelves; ++s) {
        const double top = y + 12 + s * sh;
        cairo_rectangle(cr, x + 12, top, w - 24, sh - 10);
        Fill(cr, Hex("#24140a"));
        BookRows(cr, x + 14, x + w - 14, top + sh - 10, sh - 22, rng);
        // The front edge is painted after the books and starts 2 above their feet, so it hides the
        // lower corners that leaning books push below the shelf.
        ShadedBox(cr, x + 6, top + sh - 12, w - 12, 10, Hex("#7a4a24"), 2);
        AddLine(art, SurfaceKind::Shelf, x + 14, x + w - 14, top + sh - 11, scale);
    }
    // Records that books are already part of the painted background. It is added once for each
    // bookcase, so in the library, with its three cases, the code occurs three times in depicts.
    art.depicts.push_back("hidbook");
}

void Fire(cairo_t* cr, double cx, double bottom, double s) {
    for (int k = 0; k < 3; ++k) {
        // Each flame is narrower and lower than the one before: at s = 1 the half widths are 40,
        // 29 and 18 and the heights 80, 60 and 40. The big red one must come first, or it would
        // hide the two brighter ones inside it.
        const double w = (40 - k * 11) * s, h = (80 - k * 20) * s;
        cairo_move_to(cr, cx - w, bottom);
        cairo_curve_to(cr, cx - w, bottom - h * 0.5, cx - w * 0.2, bottom - h * 0.6, cx, bottom - h);
        cairo_curve_to(cr, cx + w * 0.2, bottom - h * 0.6, cx + w, bottom - h * 0.5, cx + w, bottom);
        cairo_close_path(cr);
        const Rgba flame[] = {Hex("#e8521a"), Hex("#f8a02a"), Hex("#fff0a0")};
        Fill(cr, flame[k]);
    }
}

void Glow(cairo_t* cr, double x, double y, double r, const Rgba& c, double alpha) {
    // The colour fades to nothing exactly at r, the edge of the circle that is filled, so no rim
    // can be seen. It expects an empty path, since cairo_arc would join itself to a current point
    // with a line.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference, so this gives up the one that the creation
    // returned. Without it each call would leak a pattern, and the glade alone calls this 24 times
    // for its fireflies.
    cairo_pattern_destroy(g);
}

void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& c, const Rgba& border) {
    EllipsePath(cr, cx, cy, rx, ry);
    Fill(cr, c);
    // The border runs 14 in from the sides but only 8 in from the front and back, as a flat ring
    // looks from a low viewpoint. Both radii must be larger than these insets.
    EllipsePath(cr, cx, cy, rx - 14, ry - 8);
    Stroke(cr, border, 5);
    EllipsePath(cr, cx, cy, rx, ry);
    Stroke(cr, Darker(c, 0.4), 2);
}

void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgba& wood) {
    // Turns the line into a four-cornered board by moving both ends half the width to each side,
    // at right angles to it. A level beam at y = 250 with width 26 gets offsets of 0 and 13 and so
    // fills 237 to 263. The two ends must differ, because the offsets are divided by the length.
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    PolygonPath(cr, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}});
    FillInked(cr, wood, 2.5);
}

void Floor(PlaceArt& art, double x0, double x1, double y0, double y1, double scale) {
    // A floor is a band from y0, its far edge, to y1, its near one. The places end it at 645, well
    // above the picture's foot at 768, and begin it below the line where wall and floor meet.
    art.surfaces.push_back({SurfaceKind::Floor, x0, x1, y0, y1, scale, {}, {}});
}

// ---- The twelve places ---------------------------------------------------------------------------

// The magician's study at night: a bookcase on the left, the tall arched window in the middle with
// the night outside, his desk and its green lamp on the right, an armchair in front.
void Study(cairo_t* cr, Rng& rng, PlaceArt& art) {
    // The wall's layers reach the floor line at 480: the pattern fills the wall, the panelling
    // then covers its lowest 100, and the floor comes last and gives the edge.
    Damask(cr, 0, 480, Hex("#3e5e4e"));
    cairo_rectangle(cr, 0, 380, kW, 100);
    Fill(cr, Hex("#4a2e1a"));
    BoardFloor(cr, 480, Hex("#7a4a2a"), rng);
    Rug(cr, 470, 610, 300, 70, Hex("#7a2a3a"), Hex("#d8a840"));
    Bookcase(cr, art, 24, 40, 290, 440, 4, 0.78, rng);
    Window(cr, art, 400, 70, 200, 250, Hex("#141a44"), Hex("#4a3a7a"), true, 0.85);
    for (int k = 0; k < 12; ++k) {
        CirclePath(cr, rng.Range(410, 590), rng.Range(90, 220), rng.Range(1, 2.2));
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.8);
        cairo_fill(cr);
    }
    // Curtains on a rod.
    cairo_move_to(cr, 360, 52);
    cairo_line_to(cr, 640, 52);
    Stroke(cr, Hex("#c8982a"), 6);
    // One shape serves both curtains. They hang from 368 and from 592, so each covers the edge of
    // the window's opening (400 and 600) by at least 8.
    for (double cx : {368.0, 592.0}) {
        cairo_move_to(cr, cx, 52);
        cairo_line_to(cr, cx + 40, 52);
        cairo_curve_to(cr, cx + 30, 200, cx + 48, 300, cx + 40, 360);
        cairo_line_to(cr, cx, 360);
        cairo_close_path(cr);
        VerticalGradient(cr, 52, 360, Hex("#8a2a3a"), Hex("#4a1420"));
        cairo_fill_preserve(cr);
        SetSource(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    ShelfBoard(cr, art, 700, 990, 170, Hex("#7a4a24"), 0.8);
    HookRail(cr, art, 700, 990, 250, 5, Hex("#6a3a1e"), 0.82);
    TableTop(cr, art, 650, 1000, 470, 46, 140, Hex("#6a3a1e"), nullptr, 0.95);
    // The green lamp on the desk.
    ShadedBox(cr, 930, 380, 8, 48, Hex("#c8982a"), 2);
    // The shade and then the foot are drawn over the ends of the stem. The foot at 428 lies on the
    // desk top, which runs from 424 to 470.
    PolygonPath(cr, {{900, 390}, {968, 390}, {952, 360}, {916, 360}});
    FillInked(cr, Hex("#2a7a4a"));
    EllipsePath(cr, 934, 428, 22, 6);
    FillInked(cr, Hex("#c8982a"), 2);
    // The glow is painted into the picture, while the first lamp in art.light, at the same point
    // (934, 400), is what LightAt reads for the light around it. The two are separate numbers, so
    // a lamp that is moved must be moved in both.
    Glow(cr, 934, 400, 120, Hex("#fff0b0"), 0.35);
    Floor(art, 40, 1000, 515, 645, 1.0);
    // The stars outside the window count as painted objects too, just as the bookcase adds its
    // books.
    art.depicts.push_back("hidstar");
    // Ambient is the factor that colours are multiplied by where no lamp reaches: at 0.62, 0.62,
    // 0.78 a grey turns darker and bluish. A lamp is written as x, y, radius, colour and strength.
    art.light.ambient = {0.62, 0.62, 0.78, 1};
    art.light.lamps = {{934, 400, 520, Hex("#ffd890"), 0.65}, {500, 180, 300, Hex("#8a8ad8"), 0.2}};
}

// Orlan's kitchen by day: the hearth and its fire on the left, the window over the sink, the
// dresser of plates on the right, pans on a rail and the long table in front.
void Kitchen(cairo_t* cr, Rng& rng, PlaceArt& art) {
    // Stripes down to 260, tiles for the 210 below them and flags from 470, so the three meet
    // without a gap.
    Stripes(cr, 0, 260, Hex("#e8d8b0"), 24, 0.12);
    Tiles(cr, 0, 260, kW, 210, Hex("#ece4d0"), Hex("#a8bcd0"), 30);
    FlagFloor(cr, 470, Hex("#b8603a"), rng);
    // The hearth: brick chimney, its dark mouth and the fire.
    Stones(cr, 30, 60, 300, 420, Hex("#a8583a"), 22, rng);
    RoundedRectPath(cr, 70, 300, 220, 180, 30);
    Fill(cr, Hex("#1e120a"));
    // At 1.1 the flames are 88 high and 88 wide, so from 470 they reach up to 382 and stay within
    // the dark mouth, which runs from 300 to 480 and from x = 70 to 290.
    Fire(cr, 180, 470, 1.1);
    Glow(cr, 180, 420, 160, Hex("#ffb050"), 0.45);
    ShelfBoard(cr, art, 20, 340, 270, Hex("#7a4a24"), 0.85);
    Window(cr, art, 440, 70, 170, 170, Hex("#7ab8e8"), Hex("#e8f0d8"), false, 0.85);
    HookRail(cr, art, 400, 660, 30, 5, Hex("#6a3a1e"), 0.85);
    // The dresser: its plate rack and its counter.
    ShadedBox(cr, 690, 60, 300, 400, Hex("#8a5a30"), 3);
    // Two racks of six plates each. The plates are centred 14 right of px, so the last one, at 956
    // with a half width of 18, ends at 974, exactly the right edge of the rack.
    for (double y : {100.0, 190.0}) {
        cairo_rectangle(cr, 706, y, 268, 80);
        Fill(cr, Hex("#5a3418"));
        for (double px = 722; px < 960; px += 44) {
            EllipsePath(cr, px + 14, y + 44, 18, 30);
            FillInked(cr, Hex("#f0ece0"), 2);
            EllipsePath(cr, px + 14, y + 44, 11, 20);
            Stroke(cr, Hex("#4a6aa8"), 2);
        }
        ShadedBox(cr, 700, y + 78, 280, 10, Hex("#7a4a24"), 2);
    }
    AddLine(art, SurfaceKind::Shelf, 710, 970, 281, 0.75);
    ShadedBox(cr, 680, 380, 320, 18, Hex("#a87a4a"));
    AddLine(art, SurfaceKind::Shelf, 690, 990, 381, 0.85);
    // A named colour is needed here because TableTop takes the cloth by address, so that null can
    // stand for a bare table.
    const Rgba cloth = Hex("#d8e0f0");
    TableTop(cr, art, 300, 760, 530, 52, 110, Hex("#8a5a30"), &cloth, 1.0);
    Floor(art, 40, 1000, 560, 645, 1.05);
    art.light.ambient = {0.92, 0.9, 0.86, 1};
    // The lamps repeat what is painted: the first sits at the centre of the fire's glow, the
    // second near the middle of the window. Keep them together when either is moved.
    art.light.lamps = {{180, 420, 380, Hex("#ffb060"), 0.35}, {525, 160, 420, Hex("#fff8e0"), 0.25}};
}

// The library: bookcases across the whole back wall, a ladder, the reading table with its lamp, a
// long rug on dark boards.
void Library(cairo_t* cr, Rng& rng, PlaceArt& art) {
    // The wall goes 10 lower than the start of the floor, which is painted after it, so the seam
    // at 470 is closed.
    cairo_rectangle(cr, 0, 0, kW, 480);
    Fill(cr, Hex("#3a1e1e"));
    BoardFloor(cr, 470, Hex("#4a2a18"), rng);
    // The rug narrows from 500 at the picture's foot to 260 at the wall, in keeping with boards
    // that draw together toward the back.
    PolygonPath(cr, {{380, 470}, {640, 470}, {760, kH}, {260, kH}});
    Fill(cr, Hex("#6a2a2a"));
    Bookcase(cr, art, 0, 20, 340, 460, 5, 0.7, rng);
    Bookcase(cr, art, 352, 20, 320, 300, 3, 0.7, rng);
    Bookcase(cr, art, 684, 20, 340, 460, 5, 0.7, rng);
    // A bust-less niche under the middle case, with a reading lamp's wall sconce.
    cairo_rectangle(cr, 352, 330, 320, 150);
    Fill(cr, Hex("#4a2a22"));
    ShelfBoard(cr, art, 380, 640, 400, Hex("#7a4a24"), 0.8);
    // The ladder leaning on the right case.
    for (double x : {720.0, 790.0}) Beam(cr, x, 40, x + 60, 600, 12, Hex("#a8783a"));
    // The rails run from (720, 40) to (780, 600) and from (790, 40) to (850, 600), so at the
    // fraction t a rung goes from 720 + 60 t to 790 + 60 t at height 40 + 560 t. The first, at t =
    // 0.1, spans 726 to 796 at y = 96. Changing the rails means changing these factors.
    for (double t = 0.1; t < 1; t += 0.12) {
        cairo_move_to(cr, 720 + 60 * t, 40 + 560 * t);
        cairo_line_to(cr, 790 + 60 * t, 40 + 560 * t);
        Stroke(cr, Hex("#8a5a2a"), 7);
    }
    TableTop(cr, art, 250, 560, 540, 50, 90, Hex("#5a3018"), nullptr, 1.0);
    ShadedBox(cr, 300, 452, 8, 42, Hex("#c8982a"), 2);
    PolygonPath(cr, {{276, 462}, {334, 462}, {322, 436}, {288, 436}});
    FillInked(cr, Hex("#2a6a3a"));
    Glow(cr, 304, 470, 140, Hex("#fff0b0"), 0.3);
    Floor(art, 40, 1000, 520, 645, 1.0);
    art.light.ambient = {0.66, 0.6, 0.56, 1};
    art.light.lamps = {{304, 470, 480, Hex("#ffd890"), 0.55}, {512, 370, 260, Hex("#ffc080"), 0.2}};
}

// The market square in the morning: timbered houses against the sky, two stalls under striped
// awnings, crates and baskets on the cobbles.
void Market(cairo_t* cr, Rng& rng, PlaceArt& art) {
    Sky(cr, 300, Hex("#6aa8e0"), Hex("#d8ecf4"));
    Cloud(cr, 200, 70, 1.2, 0.85);
    Cloud(cr, 760, 50, 1.0, 0.8);
    const Rgba walls[] = {Hex("#e8d8b0"), Hex("#d8b890"), Hex("#f0e0c8"), Hex("#c8a888")};
    // Five houses 220 apart and 210 wide, from -30 to 1060, so the outer two are cut by the
    // picture. Their tops vary by 30 up or down, but each wall is made 420 - top high, so they all
    // stand on the line where the cobbles begin. The fifth takes the first wall colour again.
    for (int k = 0; k < 5; ++k) {
        const double x = -30 + k * 220, top = 110 + rng.Range(-30, 30);
        Box(cr, x, top, 210, 420 - top, walls[k % 4], 3);
        PolygonPath(cr, {{x - 12, top}, {x + 105, top - 80}, {x + 222, top}});
        FillInked(cr, Hex("#9a4a2a"), 3);
        for (double bx : {x + 20.0, x + 190.0}) Box(cr, bx, top, 10, 420 - top, Hex("#5a3418"), 1.5);
        for (int w = 0; w < 2; ++w) {
            Box(cr, x + 40 + w * 90, top + 40, 40, 50, Hex("#3a5a7a"), 2.5);
            cairo_move_to(cr, x + 60 + w * 90, top + 40);
            cairo_line_to(cr, x + 60 + w * 90, top + 90);
            Stroke(cr, Hex("#5a3418"), 3);
        }
    }
    Cobbles(cr, 420, Hex("#a8a098"), rng);
    // Draws a stall between x0 and x1 with its counter at the given height and records its three
    // resting places: the counter, the hooks under the awning and the shelf at the back. Awning,
    // hooks and shelf have fixed heights, so stalls may differ in the counter but must leave room
    // above it for the shelf at 330.
    auto stall = [&](double x0, double x1, double counter, const Rgba& awning) {
        // The posts go 20 below the counter's top and the counter is painted next, so it hides
        // their lower ends.
        for (double px : {x0 + 4, x1 - 16}) Box(cr, px, 170, 12, counter - 150, Hex("#7a4a24"));
        ShadedBox(cr, x0 - 8, counter, x1 - x0 + 16, 96, Hex("#a86a3a"), 3);
        for (double y = counter + 24; y < counter + 96; y += 24) {
            cairo_move_to(cr, x0 - 6, y);
            cairo_line_to(cr, x1 + 6, y);
            Stroke(cr, Hex("#6a3a1e"), 2);
        }
        AddLine(art, SurfaceKind::Table, x0 + 4, x1 - 4, counter + 1, 0.95);
        // An odd number of stripes, so that both outer ones have the awning's own colour. They
        // share a width that overhangs the stall by 20 on each side: a stall of 400 gives 440 / 7,
        // about 63 a stripe.
        const int stripes = 7;
        for (int i = 0; i < stripes; ++i) {
            const double a = x0 - 20 + i * (x1 - x0 + 40) / stripes, b = a + (x1 - x0 + 40) / stripes;
            cairo_move_to(cr, a, 150);
            cairo_line_to(cr, b, 150);
            cairo_line_to(cr, b, 196);
            cairo_curve_to(cr, (a + b) / 2, 214, (a + b) / 2, 214, a, 196);
            cairo_close_path(cr);
            FillInked(cr, i % 2 ? Hex("#f4ead8") : awning, 2);
        }
        Surface hooks{SurfaceKind::Hook, x0, x1, 212, 212, 0.85, {}, {}};
        // Hooks come every 70 and stay 30 clear of the right post. For the stall from 40 to 440
        // that gives 90, 160, 230, 300 and 370, since the next would be at 440. The loop draws
        // each hook and records its x together, so the two cannot drift apart.
        for (double hx = x0 + 50; hx < x1 - 30; hx += 70) {
            cairo_move_to(cr, hx, 200);
            cairo_line_to(cr, hx, 212);
            Stroke(cr, Hex("#3a2a1a"), 2.5);
            hooks.hooks.push_back(hx);
        }
        art.surfaces.push_back(hooks);
        ShelfBoard(cr, art, x0 + 10, x1 - 10, 330, Hex("#8a5a30"), 0.85);
    };
    stall(40, 440, 440, Hex("#c83a3a"));
    stall(590, 990, 460, Hex("#3a6ac8"));
    Crate(cr, &art, 460, 610, 110, 70, Hex("#b07a40"));
    Barrel(cr, &art, 540, 600, 0.7, Hex("#8a5a2a"));
    Floor(art, 30, 1000, 560, 645, 1.0);
    // A factor above 1 brightens: full daylight lifts red by 2 percent here. ApplyLight caps the
    // result, so bright colours do not wrap around.
    art.light.ambient = {1.02, 1.0, 0.95, 1};
    art.light.lamps = {{800, 40, 600, Hex("#fff4d0"), 0.12}};
}

// The cellar: a vault of stone, daylight falling down the stairs on the left, barrels on their
// stands, a wine rack on the right, puddles where wet feet went.
void Cellar(cairo_t* cr, Rng& rng, PlaceArt& art) {
    Stones(cr, 0, 0, kW, 500, Hex("#7a7068"), 34, rng);
    for (double cx : {300.0, 760.0}) {
        // Without a new sub-path, cairo_arc would draw a line to its start from any current point
        // left in the path.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, 300, 230, M_PI, 2 * M_PI);
        // The two vaults, centred on 300 and 760 with radius 230, meet exactly at x = 530. Their
        // darkening includes the straight sides down to 500, and the arc is then built a second
        // time by itself, so that the stone rib follows the curve without the sides.
        cairo_line_to(cr, cx + 230, 500);
        cairo_line_to(cr, cx - 230, 500);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.35);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, 300, 230, M_PI, 2 * M_PI);
        Stroke(cr, Hex("#4a423a"), 16);
    }
    FlagFloor(cr, 490, Hex("#5a5048"), rng);
    // The stairs coming down on the left, lit from the door above.
    cairo_rectangle(cr, 0, 0, 190, 110);
    Fill(cr, Hex("#c8d8e8"));
    Box(cr, 20, 0, 150, 110, Hex("#d8e8f0"), 3);
    // Seven steps, each a tread of 14 on a riser of 38, which together make the spacing of 52.
    // They shorten by 20 as they go down. The widest tread ends at 218, which is why the floor
    // band further down starts at 230.
    for (int k = 0; k < 7; ++k) {
        const double y = 110 + k * 52, w = 210 - k * 20;
        ShadedBox(cr, 0, y + 14, w, 38, Hex("#4a3e36"), 2);
        ShadedBox(cr, 0, y, w + 8, 14, Hex("#8a6a44"), 2);
    }
    Beam(cr, 230, 60, 60, 470, 10, Hex("#6a4a2a"));
    // The handrail goes from (230, 60) to (60, 470), so the point at fraction t is (230 - 170 t,
    // 60 + 410 t). Four posts, at 0.15, 0.43, 0.71 and 0.99, hang 50 down from it and must use the
    // same numbers as the rail.
    for (double t = 0.15; t < 1; t += 0.28)
        Beam(cr, 230 - 170 * t, 60 + 410 * t, 230 - 170 * t, 110 + 410 * t, 6, Hex("#6a4a2a"));
    Glow(cr, 90, 60, 260, Hex("#d8e8ff"), 0.4);
    // The wine rack.
    ShadedBox(cr, 770, 120, 230, 370, Hex("#5a3418"), 3);
    // Ten rows of six bottle ends. The last ones start at 464 and 970 and are 24 across, so they
    // end at 488 and 994, inside the rack (490 and 1000).
    for (double y = 140; y < 470; y += 36)
        for (double x = 790; x < 985; x += 36) {
            CirclePath(cr, x + 12, y + 12, 12);
            FillInked(cr, Hex("#1a3a22"), 2);
            CirclePath(cr, x + 12, y + 12, 5);
            Fill(cr, Hex("#3a6a3a"));
        }
    AddLine(art, SurfaceKind::Shelf, 776, 994, 121, 0.8);
    art.depicts.push_back("hidbottle");
    // Barrels on their stand, a wall niche with a candle.
    Box(cr, 260, 470, 380, 20, Hex("#4a3018"));
    // The barrels' foot at 470 is the top of the stand painted just before. Passing art gives each
    // of them a resting line on its lid.
    for (double cx : {330.0, 450.0, 570.0}) Barrel(cr, &art, cx, 470, 0.95, Hex("#7a4a24"));
    RoundedRectPath(cr, 660, 240, 90, 110, 40);
    Fill(cr, Hex("#241c16"));
    // The line at 348 is also the foot of the painted candle (312 + 36), so things put into the
    // niche stand level with it.
    AddLine(art, SurfaceKind::Shelf, 668, 742, 348, 0.75);
    ShadedBox(cr, 698, 312, 12, 36, Hex("#f4ecd8"), 2);
    Fire(cr, 704, 312, 0.22);
    Glow(cr, 704, 300, 90, Hex("#ffc060"), 0.45);
    art.depicts.push_back("hidcandle");
    Crate(cr, &art, 90, 640, 130, 90, Hex("#8a6a3a"));
    Crate(cr, &art, 660, 600, 100, 80, Hex("#7a5a30"));
    for (int k = 0; k < 5; ++k) {
        EllipsePath(cr, rng.Range(260, 900), rng.Range(560, 640), rng.Range(20, 44), rng.Range(5, 9));
        cairo_set_source_rgba(cr, 0.6, 0.7, 0.8, 0.35);
        cairo_fill(cr);
    }
    Floor(art, 230, 1000, 525, 645, 1.0);
    art.light.ambient = {0.5, 0.5, 0.55, 1};
    art.light.lamps = {{80, 80, 560, Hex("#c8d8ff"), 0.55}, {704, 300, 380, Hex("#ffb060"), 0.55}};
}

// The laboratory: purple stone, a round night window, the bubbling cauldron on the floor, the long
// bench of glassware on the left and jar shelves on the right.
void Laboratory(cairo_t* cr, Rng& rng, PlaceArt& art) {
    Stones(cr, 0, 0, kW, 480, Hex("#5a5078"), 40, rng);
    FlagFloor(cr, 470, Hex("#4a4458"), rng);
    CirclePath(cr, 512, 130, 92);
    FillInked(cr, Hex("#5a3a1e"), 3);
    // The smaller circle leaves 14 of the larger one as the window's frame.
    CirclePath(cr, 512, 130, 78);
    VerticalGradient(cr, 52, 208, Hex("#0e1238"), Hex("#3a2a6a"));
    cairo_fill(cr);
    for (int k = 0; k < 10; ++k) {
        CirclePath(cr, 512 + rng.Range(-60, 60), 130 + rng.Range(-55, 55), rng.Range(1, 2));
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.8);
        cairo_fill(cr);
    }
    // Spokes every 45 degrees, gathered in one path and stroked once after the loop. They come
    // after the sky and stars so that the bars lie in front of them.
    for (double a = 0; a < 2 * M_PI; a += M_PI / 4) {
        cairo_move_to(cr, 512, 130);
        cairo_line_to(cr, 512 + 78 * std::cos(a), 130 + 78 * std::sin(a));
    }
    Stroke(cr, Hex("#5a3a1e"), 5);
    art.depicts.push_back("hidstar");
    // The bench of glassware: flasks, tubes and a coiled pipe.
    TableTop(cr, art, 20, 420, 440, 40, 160, Hex("#5a3a24"), nullptr, 0.9);
    for (double x : {60.0, 200.0, 330.0}) {
        PolygonPath(cr, {{x - 6, 402}, {x - 6, 370}, {x - 26, 420}, {x + 26, 420}, {x + 6, 370}, {x + 6, 402}});
        // At 0.55 the bench and wall show through the glass. The outline uses the same path but is
        // opaque.
        cairo_set_source_rgba(cr, 0.7, 0.9, 0.9, 0.55);
        cairo_fill_preserve(cr);
        SetSource(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The painted flasks could pass for either of these two kinds, so both are recorded.
    art.depicts.push_back("hidpotion");
    art.depicts.push_back("hidbottle");
    ShelfBoard(cr, art, 640, 1000, 190, Hex("#6a4424"), 0.78);
    ShelfBoard(cr, art, 640, 1000, 320, Hex("#6a4424"), 0.82);
    ShelfBoard(cr, art, 40, 330, 230, Hex("#6a4424"), 0.78);
    // The cauldron on its fire, green light spilling out.
    Fire(cr, 560, 610, 0.8);
    cairo_move_to(cr, 470, 520);
    cairo_curve_to(cr, 460, 600, 500, 620, 560, 620);
    cairo_curve_to(cr, 620, 620, 660, 600, 650, 520);
    cairo_close_path(cr);
    FillInked(cr, Hex("#2a2a32"), 3);
    // The brew is drawn after the pot and is slightly wider than its mouth (468 to 652 against 470
    // to 650), so it closes over the pot's open upper edge.
    EllipsePath(cr, 560, 520, 92, 18);
    FillInked(cr, Hex("#6ae83a"), 2.5);
    for (int k = 0; k < 7; ++k) {
        CirclePath(cr, 560 + rng.Range(-70, 70), 512 - rng.Range(0, 60), rng.Range(4, 9));
        cairo_set_source_rgba(cr, 0.6, 1, 0.4, 0.6);
        cairo_fill(cr);
    }
    Glow(cr, 560, 500, 200, Hex("#8aff6a"), 0.3);
    // Two bands in place of one: the space from 440 to 700 is left out because the cauldron stands
    // there, from 468 to 652.
    Floor(art, 40, 440, 520, 645, 1.0);
    Floor(art, 700, 1000, 520, 645, 1.0);
    art.light.ambient = {0.62, 0.58, 0.78, 1};
    art.light.lamps = {{560, 500, 460, Hex("#a0ff80"), 0.45}, {180, 380, 300, Hex("#ffd8a0"), 0.2}};
}

// The garden in the sun: a stone wall and its gate, an apple-less tree, flower beds, a bench, a
// wheelbarrow on the path.
void Garden(cairo_t* cr, Rng& rng, PlaceArt& art) {
    Sky(cr, 320, Hex("#5aa0e0"), Hex("#e0f0f0"));
    Cloud(cr, 300, 80, 1.3, 0.9);
    Cloud(cr, 620, 120, 0.9, 0.8);
    CirclePath(cr, 900, 70, 40);
    Fill(cr, Hex("#fff4b0"));
    // Hills, then the wall.
    cairo_move_to(cr, 0, 300);
    cairo_curve_to(cr, 300, 220, 600, 320, kW, 250);
    cairo_line_to(cr, kW, 400);
    cairo_line_to(cr, 0, 400);
    cairo_close_path(cr);
    Fill(cr, Hex("#7ab05a"));
    // The seventh row of stones runs on to 462, below the wall's foot at 440. The lawn is painted
    // later from 440 and covers that part, so it has to stay after the wall and the gate.
    Stones(cr, 0, 280, kW, 160, Hex("#b8a890"), 26, rng);
    ShadedBox(cr, 0, 268, kW, 16, Hex("#c8b8a0"));
    AddLine(art, SurfaceKind::Shelf, 20, 1000, 269, 0.75);
    // The gate in the wall.
    cairo_rectangle(cr, 430, 250, 150, 190);
    FillInked(cr, Hex("#3a2a1a"), 3);
    // The planks fill the inside of the gate's dark frame: 130 wide in planks of 26 makes exactly
    // five.
    Planks(cr, 440, 262, 130, 178, Hex("#8a5a2a"), 26, true, rng);
    Grass(cr, 440, Hex("#5a9a3a"), rng, 900);
    // The tree on the right, its trunk and leaves above the wall.
    ShadedBox(cr, 840, 140, 50, 320, Hex("#6a4424"), 3);
    // The crown is nine overlapping circles scattered around (865, 110), painted over the trunk so
    // that its upper end disappears among them.
    for (int k = 0; k < 9; ++k) {
        CirclePath(cr, 865 + rng.Range(-150, 150), 110 + rng.Range(-70, 60), rng.Range(50, 76));
        SetSource(cr, Mix(Hex("#3a7a2a"), Hex("#8ac84a"), rng.Range(0, 0.6)));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.05, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    HookRail(cr, art, 780, 960, 250, 3, Hex("#6a4424"), 0.85);
    // Flower beds along the wall.
    for (int k = 0; k < 70; ++k) {
        const double x = rng.Range(0, kW), y = rng.Range(440, 470);
        // Keeps flowers away from the gate (430 to 580) with 10 to spare on both sides. A skipped
        // flower has used its two position draws but not those for size and colour, so the number
        // of skips affects what is drawn later.
        if (x > 420 && x < 590) continue;
        CirclePath(cr, x, y, rng.Range(4, 7));
        const Rgba petals[] = {Hex("#f8f0f0"), Hex("#f0c830"), Hex("#e86aa0"), Hex("#a070e0")};
        SetSource(cr, petals[rng.Int(0, 3)]);
        cairo_fill(cr);
    }
    art.depicts.push_back("hidflower");
    // The path to the gate.
    PolygonPath(cr, {{430, 460}, {580, 460}, {700, kH}, {320, kH}});
    Fill(cr, Hex("#d8c098"));
    // The bench on the left.
    Box(cr, 70, 500, 14, 80, Hex("#6a4424"));
    Box(cr, 300, 500, 14, 80, Hex("#6a4424"));
    ShadedBox(cr, 50, 420, 284, 44, Hex("#a86a3a"));
    // The seat, not the back above it, is what things stand on: its top is at 490 and the line
    // below at 491.
    ShadedBox(cr, 50, 490, 284, 16, Hex("#a86a3a"));
    AddLine(art, SurfaceKind::Table, 60, 324, 491, 0.95);
    // The wheelbarrow on the right: things lie inside it.
    PolygonPath(cr, {{660, 520}, {860, 520}, {830, 590}, {690, 590}});
    FillInked(cr, Hex("#5a8a9a"), 3);
    CirclePath(cr, 700, 605, 26);
    FillInked(cr, Hex("#5a3418"), 3);
    Beam(cr, 840, 560, 980, 620, 10, Hex("#8a5a2a"));
    // The line lies 20 below the tub's rim at 520, so things look put into it and not balanced on
    // its edge. At that height the slanting sides are at about 669 and 851, and the line from 680
    // to 840 stays between them.
    art.surfaces.push_back({SurfaceKind::Basket, 680, 840, 540, 540, 0.9, {}, {}});
    Floor(art, 30, 1000, 520, 645, 1.05);
    art.light.ambient = {1.04, 1.02, 0.94, 1};
    art.light.lamps = {{900, 70, 700, Hex("#fff0c0"), 0.15}};
}

// The workshop: plank walls, a window whose light falls in shafts, a pegboard of hooks, the long
// workbench with its vice, tins on a shelf, sawdust on the boards.
void Workshop(cairo_t* cr, Rng& rng, PlaceArt& art) {
    Planks(cr, 0, 0, kW, 480, Hex("#8a6a44"), 58, true, rng);
    BoardFloor(cr, 470, Hex("#a8845a"), rng);
    for (int k = 0; k < 120; ++k) {
        EllipsePath(cr, rng.Range(0, kW), rng.Range(480, kH), rng.Range(2, 6), rng.Range(1, 2));
        cairo_set_source_rgba(cr, 0.95, 0.85, 0.6, 0.6);
        cairo_fill(cr);
    }
    Window(cr, art, 60, 80, 200, 180, Hex("#a8d0f0"), Hex("#f0f0d8"), false, 0.85);
    // Shafts of light from the window.
    PolygonPath(cr, {{60, 80}, {260, 80}, {620, 640}, {300, 640}});
    // The shaft is a thin veil of 12 percent over wall and floor. The pegboard and workbench are
    // painted later and so are not tinted by it.
    cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.12);
    cairo_fill(cr);
    // The pegboard.
    ShadedBox(cr, 360, 60, 360, 230, Hex("#c8a070"), 3);
    for (double y = 80; y < 280; y += 20)
        for (double x = 380; x < 710; x += 20) {
            CirclePath(cr, x, y, 2.2);
            Fill(cr, Hex("#5a3a1e"));
        }
    // A surface has one height, so each of the two rows of hooks becomes a surface of its own.
    // Both have hooks at 400, 480, 560 and 640, and things hang from 8 below the start of the
    // hook.
    for (double y : {110.0, 200.0}) {
        Surface hooks{SurfaceKind::Hook, 370, 710, y + 8, y + 8, 0.85, {}, {}};
        for (double hx = 400; hx < 700; hx += 80) {
            cairo_move_to(cr, hx, y);
            cairo_line_to(cr, hx, y + 10);
            Stroke(cr, Hex("#2a2a2e"), 3);
            hooks.hooks.push_back(hx);
        }
        art.surfaces.push_back(hooks);
    }
    ShelfBoard(cr, art, 770, 1000, 170, Hex("#6a4424"), 0.78);
    ShelfBoard(cr, art, 770, 1000, 300, Hex("#6a4424"), 0.8);
    // The workbench and its vice.
    TableTop(cr, art, 280, 1000, 470, 40, 150, Hex("#9a6a3a"), nullptr, 0.95);
    // The vice stands on the bench, whose top runs from 430 to 470: its foot is at 466.
    ShadedBox(cr, 290, 420, 44, 46, Hex("#5a5a62"), 2.5);
    ShadedBox(cr, 334, 434, 30, 12, Hex("#7a7a82"), 2);
    // A sawhorse on the left.
    Beam(cr, 40, 640, 100, 520, 12, Hex("#8a5a2a"));
    Beam(cr, 200, 640, 140, 520, 12, Hex("#8a5a2a"));
    ShadedBox(cr, 30, 508, 190, 18, Hex("#a87a4a"));
    AddLine(art, SurfaceKind::Table, 40, 210, 509, 0.95);
    // The floor band starts at 240, to the right of the sawhorse, which ends at 220.
    Floor(art, 240, 1000, 515, 645, 1.0);
    art.light.ambient = {0.9, 0.84, 0.74, 1};
    art.light.lamps = {{300, 300, 500, Hex("#fff0c8"), 0.3}};
}

// The tavern at evening: dark beams over plaster, the bar and its shelf of barrels on the left, the
// stone fireplace on the right, a round table by the fire.
void Tavern(cairo_t* cr, Rng& rng, PlaceArt& art) {
    cairo_rectangle(cr, 0, 0, kW, 480);
    Fill(cr, Hex("#d8c098"));
    // Posts 22 wide every 170. The two braces below start at 22 and 362, the right sides of the
    // first and third posts, just under the cross beam's lower edge at 62, and end at the next
    // post.
    for (double x = 0; x < kW; x += 170) Box(cr, x, 0, 22, 480, Hex("#4a2a14"), 2);
    Box(cr, 0, 40, kW, 22, Hex("#4a2a14"), 2);
    Beam(cr, 22, 62, 170, 200, 14, Hex("#4a2a14"));
    Beam(cr, 362, 62, 510, 200, 14, Hex("#4a2a14"));
    BoardFloor(cr, 470, Hex("#5a3a20"), rng);
    // The shelf of barrels behind the bar.
    ShadedBox(cr, 20, 230, 520, 14, Hex("#6a3a1e"));
    // These barrels are seen from the end, so they are circles and do not use Barrel. With centre
    // 196 and radius 34 they touch the shelf at 230 exactly.
    for (double cx : {80.0, 200.0, 320.0, 440.0}) {
        CirclePath(cr, cx, 196, 34);
        FillInked(cr, Hex("#8a5a2a"), 3);
        CirclePath(cr, cx, 196, 24);
        Stroke(cr, Hex("#4a4a52"), 4);
        CirclePath(cr, cx, 196, 5);
        Fill(cr, Hex("#c8982a"));
    }
    ShelfBoard(cr, art, 20, 540, 120, Hex("#6a3a1e"), 0.78);
    AddLine(art, SurfaceKind::Shelf, 30, 530, 231, 0.78);
    // Pegs for mugs and coats between the shelves and the bar.
    HookRail(cr, art, 40, 520, 300, 7, Hex("#6a3a1e"), 0.8);
    // The bar.
    ShadedBox(cr, 0, 400, 560, 160, Hex("#7a4624"), 3);
    for (double x = 40; x < 560; x += 90) ShadedBox(cr, x, 420, 60, 120, Hex("#6a3a1e"), 2);
    // The counter top is painted over the upper part of the bar's front and overhangs it by 10,
    // and its line at 391 is where things stand.
    ShadedBox(cr, 0, 390, 570, 18, Hex("#9a6a3a"));
    AddLine(art, SurfaceKind::Table, 10, 560, 391, 0.9);
    // The fireplace.
    Stones(cr, 680, 120, 320, 360, Hex("#8a8078"), 30, rng);
    RoundedRectPath(cr, 730, 300, 220, 180, 20);
    Fill(cr, Hex("#1a100a"));
    Fire(cr, 840, 470, 1.2);
    Glow(cr, 840, 420, 200, Hex("#ffa040"), 0.5);
    // The mantel overhangs the chimney by 10 at each end, and its resting line follows at 271.
    ShadedBox(cr, 670, 270, 340, 20, Hex("#6a3a1e"));
    AddLine(art, SurfaceKind::Shelf, 680, 1000, 271, 0.82);
    Barrel(cr, &art, 150, 610, 0.7, Hex("#8a5a2a"));
    Barrel(cr, &art, 420, 600, 0.6, Hex("#7a4a24"));
    // The round table by the fire.
    EllipsePath(cr, 700, 540, 150, 34);
    FillInked(cr, Hex("#8a5a30"), 3);
    ShadedBox(cr, 690, 574, 20, 70, Hex("#5a3418"));
    // A box has to fit inside a round top. Its farthest corner, 120 to the side and 10 up from the
    // centre, gives 0.64 + 0.09 = 0.73 in the ellipse equation, where 1 is the edge, so nothing
    // stands off the table.
    art.surfaces.push_back({SurfaceKind::Table, 580, 820, 530, 548, 0.95, {}, {}});
    // The left band starts at 580, below the foot of the bar at 560. The right one lies beyond the
    // round table and can start higher, at 520.
    Floor(art, 30, 560, 580, 645, 1.0);
    Floor(art, 830, 1000, 520, 645, 1.0);
    art.depicts.push_back("hidmug");
    art.light.ambient = {0.72, 0.58, 0.46, 1};
    art.light.lamps = {{840, 420, 560, Hex("#ffa050"), 0.6}, {280, 300, 320, Hex("#ffc880"), 0.2}};
}

// The greenhouse: panes of glass in an iron frame, two tiers of potting benches, hanging baskets.
void Greenhouse(cairo_t* cr, Rng& rng, PlaceArt& art) {
    Sky(cr, 470, Hex("#c8e8d8"), Hex("#eaf4e0"));
    // Blurred greenery outside, painted before the frame so that the iron bars cross in front of
    // it.
    for (int k = 0; k < 30; ++k) {
        CirclePath(cr, rng.Range(0, kW), rng.Range(200, 460), rng.Range(30, 70));
        cairo_set_source_rgba(cr, 0.35, rng.Range(0.55, 0.7), 0.35, 0.35);
        cairo_fill(cr);
    }
    for (double x = 0; x <= kW; x += 128) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 470);
    }
    // Both sets of bars go into one path and are inked together, so the crossings get no darker
    // spots or seams. The last level bar is at 354, since the next would fall at 472, below the
    // glass.
    for (double y = 0; y <= 470; y += 118) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    Stroke(cr, Hex("#3a5a4a"), 7);
    for (double x = 20; x < kW; x += 128) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x + 40, 10);
        Stroke(cr, Hex("#ffffff"), 3);
    }
    BoardFloor(cr, 470, Hex("#8a6a4a"), rng);
    // Draws one tier with legs down to the floor at 470. The upper tier must be drawn first: its
    // legs reach the same floor, and the lower bench then passes in front of them.
    auto bench = [&](double y, double x0, double x1, double scale) {
        ShadedBox(cr, x0, y, x1 - x0, 14, Hex("#9a7a5a"));
        // A third of the width less 40 sets four legs: for the bench from 40 to 990 they are at
        // 60, 363, 667 and 970.
        for (double lx = x0 + 20; lx < x1; lx += (x1 - x0 - 40) / 3)
            Box(cr, lx, y + 14, 10, 470 - y - 14, Hex("#6a5a4a"), 2);
        AddLine(art, SurfaceKind::Shelf, x0 + 10, x1 - 10, y + 1, scale);
    };
    bench(280, 40, 990, 0.78);
    bench(430, 20, 1010, 0.9);
    // Potted plants on the upper tier.
    for (double x = 80; x < 980; x += rng.Range(110, 170)) {
        // The leaves spring from a point at 250, up to 1.1 radians (63 degrees) to either side of
        // straight up. The pot follows, with its rim at 244, and hides where they start.
        for (int k = 0; k < 5; ++k) {
            LeafPath(cr, x, 250, -M_PI / 2 + rng.Range(-1.1, 1.1), rng.Range(40, 70), rng.Range(16, 24));
            SetSource(cr, Mix(Hex("#2a6a2a"), Hex("#7ab84a"), rng.Range(0, 0.7)));
            cairo_fill_preserve(cr);
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        PolygonPath(cr, {{x - 22, 244}, {x + 22, 244}, {x + 16, 280}, {x - 16, 280}});
        FillInked(cr, Hex("#c06a3a"), 2);
    }
    art.depicts.push_back("hidleaf");
    // Baskets hanging from the frame on chains, with trailing plants: things lie inside them.
    for (double hx = 128; hx < 1000; hx += 256) {
        // Both chains start at the same point on the top edge and spread to 26 on each side at the
        // rim.
        for (double dx : {-26.0, 26.0}) {
            cairo_move_to(cr, hx, 0);
            cairo_line_to(cr, hx + dx, 120);
        }
        Stroke(cr, Hex("#2a2a2e"), 2);
        // Trailing leaves point down from 150. The basket, painted after them, reaches to 160 and
        // covers their stems.
        for (int k = 0; k < 4; ++k) {
            LeafPath(cr, hx - 24 + k * 16, 150, M_PI / 2 + rng.Range(-0.4, 0.4), rng.Range(30, 50), 12);
            SetSource(cr, Mix(Hex("#2a6a2a"), Hex("#7ab84a"), rng.Range(0, 0.7)));
            cairo_fill_preserve(cr);
            SetSource(cr, kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, hx - 40, 120);
        cairo_line_to(cr, hx + 40, 120);
        cairo_curve_to(cr, hx + 38, 150, hx + 20, 160, hx, 160);
        cairo_curve_to(cr, hx - 20, 160, hx - 38, 150, hx - 40, 120);
        FillInked(cr, Hex("#a87a3a"), 2.5);
        for (double y : {130.0, 142.0}) {
            cairo_move_to(cr, hx - 36, y);
            cairo_line_to(cr, hx + 36, y);
            Stroke(cr, Hex("#6a4a20"), 1.5);
        }
        // The line lies 4 below the rim at 120 and 10 in from each end, so things sit in the
        // basket.
        art.surfaces.push_back({SurfaceKind::Basket, hx - 30, hx + 30, 124, 124, 0.75, {}, {}});
    }
    Floor(art, 30, 1000, 500, 645, 1.0);
    art.light.ambient = {0.92, 1.0, 0.9, 1};
    art.light.lamps = {{512, 0, 700, Hex("#f0fff0"), 0.15}};
}

// The attic at dusk: the roof's slopes and rafters, a round gable window with its beam of light,
// trunks, a wardrobe and a washing line across.
void Attic(cairo_t* cr, Rng& rng, PlaceArt& art) {
    cairo_rectangle(cr, 0, 0, kW, 500);
    Fill(cr, Hex("#3a2a24"));
    PolygonPath(cr, {{512, -40}, {1100, 500}, {-76, 500}});
    Fill(cr, Hex("#7a5a42"));
    Planks(cr, 300, 300, 424, 200, Hex("#8a6a4a"), 40, true, rng);
    // The rafters fan out from the ridge, the apex of the roof at (512, -40). The roof's half
    // width at 500 is 588, and the factor 1.4 puts their feet at 0.35, 0.7 and 1.05 of it, so the
    // outer pair runs just outside the slopes.
    for (double t : {0.25, 0.5, 0.75}) {
        Beam(cr, 512, -40, 512 + 588 * t * 1.4, 500, 24, Hex("#5a3a22"));
        Beam(cr, 512, -40, 512 - 588 * t * 1.4, 500, 24, Hex("#5a3a22"));
    }
    Beam(cr, 0, 250, kW, 250, 26, Hex("#5a3a22"));
    CirclePath(cr, 512, 150, 70);
    FillInked(cr, Hex("#4a2a14"), 3);
    CirclePath(cr, 512, 150, 58);
    VerticalGradient(cr, 92, 208, Hex("#e87a5a"), Hex("#f8d090"));
    cairo_fill(cr);
    cairo_move_to(cr, 454, 150);
    cairo_line_to(cr, 570, 150);
    cairo_move_to(cr, 512, 92);
    cairo_line_to(cr, 512, 208);
    Stroke(cr, Hex("#4a2a14"), 6);
    BoardFloor(cr, 490, Hex("#7a5a3a"), rng);
    // The beam of evening light.
    PolygonPath(cr, {{460, 180}, {560, 150}, {760, 660}, {520, 660}});
    cairo_set_source_rgba(cr, 1, 0.8, 0.6, 0.13);
    cairo_fill(cr);
    // The washing line between the rafters, with pegs: things hang on it.
    cairo_move_to(cr, 150, 300);
    cairo_curve_to(cr, 400, 340, 600, 340, 870, 300);
    Stroke(cr, Hex("#e8dcc0"), 2);
    // One height stands for the whole line, which sags from 300 at its ends to 330 in the middle.
    // The four x values are the places where things can be pegged.
    art.surfaces.push_back({SurfaceKind::Hook, 200, 820, 326, 326, 0.85, {240, 360, 660, 780}, {}});
    Beam(cr, 0, 250, kW, 250, 26, Hex("#5a3a22"));
    // The tie beam, centred on 250 and 26 thick, has its upper edge at 237. The line is one pixel
    // below it, as on the shelves.
    AddLine(art, SurfaceKind::Shelf, 30, 990, 238, 0.72);
    // A wardrobe on the left and trunks on the floor.
    ShadedBox(cr, 20, 290, 220, 300, Hex("#6a4a30"), 3);
    for (double x : {34.0, 134.0}) ShadedBox(cr, x, 310, 92, 240, Hex("#7a5a3a"), 2);
    AddLine(art, SurfaceKind::Shelf, 30, 230, 291, 0.85);
    // A trunk standing on bottom, with the lid's seam at 40 percent of its height from the top and
    // a strap at a fifth of its width from each end. Its lid becomes a resting line: the first
    // one, 100 high on 600, has it at 501.
    auto trunk = [&](double x, double bottom, double w, double h, const Rgba& c) {
        ShadedBox(cr, x, bottom - h, w, h, c, 3);
        cairo_move_to(cr, x, bottom - h * 0.6);
        cairo_line_to(cr, x + w, bottom - h * 0.6);
        Stroke(cr, Hex("#c8982a"), 4);
        for (double bx : {x + w * 0.2, x + w * 0.8}) Box(cr, bx - 5, bottom - h, 10, h, Hex("#4a4a52"), 1.5);
        AddLine(art, SurfaceKind::Table, x + 8, x + w - 8, bottom - h + 1, 0.95);
    };
    trunk(280, 600, 200, 100, Hex("#4a6a5a"));
    trunk(760, 590, 220, 110, Hex("#7a3a2a"));
    // This one stands on the trunk before it: its foot at 480 is that trunk's top, 590 - 110.
    // Changing the height of the lower one means moving this one too.
    trunk(820, 480, 140, 60, Hex("#5a4a7a"));
    for (int k = 0; k < 6; ++k) {
        const double x = rng.Range(0, kW), y = rng.Range(0, 200);
        // Cobwebs: three quarter circles of radius 10, 20 and 30 around one point. Each is stroked
        // by itself, because arcs left in one path would be joined by lines.
        for (int r = 1; r < 4; ++r) {
            cairo_arc(cr, x, y, r * 10, 0, M_PI / 2);
            cairo_set_source_rgba(cr, 0.9, 0.9, 0.9, 0.3);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    Floor(art, 250, 1000, 530, 645, 1.0);
    art.light.ambient = {0.66, 0.56, 0.56, 1};
    art.light.lamps = {{560, 300, 560, Hex("#ffc890"), 0.45}};
}

// The glade before nightfall: an orange and violet sky over the hills, great trunks framing it, a
// fallen log, a stump and rocks among ferns, fireflies.
void Glade(cairo_t* cr, Rng& rng, PlaceArt& art) {
    Sky(cr, 420, Hex("#4a3a7a"), Hex("#f0a060"));
    cairo_move_to(cr, 0, 320);
    cairo_curve_to(cr, 260, 250, 520, 340, kW, 280);
    cairo_line_to(cr, kW, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    Fill(cr, Hex("#4a5a6a"));
    // The nearer, greener hill comes after the farther, bluish one. Both go down to 480, past the
    // start of the grass at 450, so no gap opens between them.
    cairo_move_to(cr, 0, 380);
    cairo_curve_to(cr, 300, 340, 700, 400, kW, 360);
    cairo_line_to(cr, kW, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    Fill(cr, Hex("#3a5a3a"));
    Grass(cr, 450, Hex("#3a6a2a"), rng, 1100);
    for (double x : {70.0, 960.0}) {
        // The trunks run from above the picture to its foot and flare from a half width of 40 at
        // the top to 60 at the ground.
        cairo_move_to(cr, x - 60, kH);
        cairo_curve_to(cr, x - 40, 500, x - 50, 200, x - 40, -10);
        cairo_line_to(cr, x + 40, -10);
        cairo_curve_to(cr, x + 50, 200, x + 40, 500, x + 60, kH);
        cairo_close_path(cr);
        FillInked(cr, Hex("#4a3424"), 3);
        for (int k = 0; k < 8; ++k) {
            const double y = rng.Range(0, 700);
            cairo_move_to(cr, x + rng.Range(-30, 10), y);
            cairo_line_to(cr, x + rng.Range(-10, 30), y + rng.Range(40, 90));
            Stroke(cr, Hex("#2a1c12"), 2);
        }
    }
    // Bushes along the edge of the wood, then the crowns of the two great trees overhead.
    for (int k = 0; k < 14; ++k) {
        CirclePath(cr, rng.Range(80, 950), rng.Range(440, 470), rng.Range(26, 44));
        SetSource(cr, Mix(Hex("#1e3a22"), Hex("#3a5a2a"), rng.Unit()));
        cairo_fill(cr);
    }
    for (int k = 0; k < 26; ++k) {
        // Even and odd circles alternate between the two trees, 13 for each, and leave the sky
        // between x = 330 and 690 clear of their centres.
        const bool left = k % 2 == 0;
        // The last term lifts a circle by a twentieth of its distance from the middle: 29 at x =
        // -60 but only 9 at x = 690, so the crowns arch down toward the clearing.
        const double x = left ? rng.Range(-60, 330) : rng.Range(690, 1080),
                     y = rng.Range(-50, 90) + std::abs(x - 512) * -0.05;
        CirclePath(cr, x, y, rng.Range(50, 80));
        SetSource(cr, Mix(Hex("#1a2a24"), Hex("#3a4a3a"), rng.Unit()));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.05, 0.08, 0.05, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A branch with a few twigs, reaching in from the right trunk: things hang from it.
    cairo_move_to(cr, 940, 120);
    cairo_curve_to(cr, 860, 130, 780, 150, 690, 176);
    cairo_line_to(cr, 694, 184);
    cairo_curve_to(cr, 790, 166, 870, 156, 940, 150);
    cairo_close_path(cr);
    FillInked(cr, Hex("#4a3424"), 2.5);
    for (double x : {760.0, 850.0}) {
        cairo_move_to(cr, x, 160);
        cairo_line_to(cr, x - 20, 120);
        Stroke(cr, Hex("#4a3424"), 4);
    }
    // The hooks are plain points on the branch, at 740 and 820. Nothing is drawn for them, so they
    // have to follow the branch if it is moved.
    art.surfaces.push_back({SurfaceKind::Hook, 700, 900, 170, 170, 0.8, {740, 820}, {}});
    // The fallen log across the middle.
    RoundedRectPath(cr, 200, 440, 520, 70, 34);
    FillInked(cr, Hex("#6a4a30"), 3);
    for (double x = 240; x < 700; x += 60) {
        cairo_move_to(cr, x, 452);
        cairo_line_to(cr, x + 40, 454);
        Stroke(cr, Hex("#4a3020"), 2);
    }
    // The cut end of the log, at 475, the middle of its height from 440 to 510, and painted over
    // its rounded right end.
    EllipsePath(cr, 714, 475, 16, 34);
    FillInked(cr, Hex("#c8a070"), 2.5);
    AddLine(art, SurfaceKind::Table, 230, 690, 442, 0.9);
    // The stump on the right, rocks on the left.
    ShadedBox(cr, 760, 520, 120, 90, Hex("#6a4a30"), 3);
    EllipsePath(cr, 820, 520, 60, 14);
    FillInked(cr, Hex("#c8a070"), 2.5);
    // The line runs through the centre of the stump's top, whose half width is 60, and stays 15
    // inside it at both ends.
    AddLine(art, SurfaceKind::Table, 775, 865, 520, 0.95);
    cairo_move_to(cr, 130, 620);
    cairo_curve_to(cr, 120, 540, 190, 520, 250, 540);
    cairo_curve_to(cr, 300, 556, 310, 600, 300, 620);
    cairo_close_path(cr);
    // The light spot sits toward the rock's upper left to match the rest of the shading. The path
    // is kept after the fill so that the outline follows the same curve.
    BallGradient(cr, 190, 545, 120, Hex("#a8a8b0"), Hex("#7a7a80"), Hex("#4a4a52"));
    cairo_fill_preserve(cr);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 9; ++k) {
        CirclePath(cr, rng.Range(150, 290), rng.Range(538, 556), rng.Range(5, 10));
        cairo_set_source_rgba(cr, 0.3, 0.5, 0.2, 0.8);
        cairo_fill(cr);
    }
    AddLine(art, SurfaceKind::Table, 165, 275, 540, 0.9);
    // Ferns along the log's foot.
    for (int f = 0; f < 5; ++f) {
        const double fx = 220 + f * 120;
        for (int k = 0; k < 5; ++k) {
            cairo_move_to(cr, fx, 530);
            // Five fronds fan out 0.45 radians apart, the middle one straight up. Adding 10 and 12
            // to the end point bends each tip right and down: the middle frond ends at (fx + 10,
            // 492) instead of (fx, 480).
            const double a = -M_PI / 2 + (k - 2) * 0.45;
            cairo_curve_to(cr, fx + 30 * std::cos(a), 530 + 30 * std::sin(a), fx + 50 * std::cos(a),
                530 + 40 * std::sin(a), fx + 60 * std::cos(a) + 10, 530 + 50 * std::sin(a) + 12);
            Stroke(cr, Hex("#2a5a22"), 5);
        }
    }
    // Fireflies are tiny glows. They are painted into the picture and are not lamps, so they do
    // not light what is near them.
    for (int k = 0; k < 24; ++k)
        Glow(cr, rng.Range(100, 920), rng.Range(150, 520), rng.Range(5, 10), Hex("#fff8a0"), 0.8);
    art.depicts.push_back("hidleaf");  // the ferns, and the fronds in front
    Floor(art, 140, 900, 560, 645, 1.0);
    art.light.ambient = {0.74, 0.66, 0.8, 1};
    art.light.lamps = {{600, 360, 600, Hex("#ffb070"), 0.3}};
}

}  // namespace

// The story visits: study 0, kitchen 1, library 2, market 3, cellar 4, laboratory 5, garden 6, workshop 7,
// tavern 8, greenhouse 9, attic 10, glade 11 (the first pictures are the easiest).
const std::vector<PlaceDef>& Places() {
    // Built on the first call and kept until the program ends, so references into it stay valid. A
    // row's third number is its position in the table. The second runs from 0 to 2 within each
    // file name, so file and number together are unique. Keep the two lists apart: a kind in the
    // second list does not occur in the first, nor does a code that the row's painter adds to
    // depicts. New painted objects therefore need a look at the first list.
    static const std::vector<PlaceDef> places = {
        {"hidden1.xml", 0, 0, "study", 64,
            {"hidteapot", "hidkey", "hidcandle", "hidpotion", "hidapple", "hidbell", "hidhat", "hidscroll",
                "hidfeather", "hidcrystal", "hidhourglass", "hidspoon", "hidring", "hidlantern", "hidmagnifier",
                "hidsock", "hiddice", "hidclock", "hidpipe", "hidumbrella", "hidglove", "hidcoin", "hidmushroom",
                "hidheart"},
            {"cup", "box", "books", "basket", "hidegg", "hidshell", "hidvase", "hidbook"}, Study},
        {"hidden2.xml", 1, 1, "kitchen", 68,
            {"hidteapot", "hidspoon", "hidcheese", "hidfish", "hidcarrot", "hidapple", "hidpear", "hidegg",
                "hidcherries", "hidpumpkin", "hidbottle", "hidbucket", "hidbroom", "hidcandle", "hidvase", "hidglove",
                "hidmushroom", "hidkey", "hidbell", "hidthimble", "hidheart", "hidsock", "hidscroll", "hidlantern"},
            {"bowl", "bread", "cup", "cloth", "basket", "sack", "plate", "hidmug", "hidcoin"}, Kitchen},
        {"hidden1.xml", 1, 2, "library", 60,
            {"hidkey", "hidcandle", "hidfeather", "hidscroll", "hidmagnifier", "hidpipe", "hidglove", "hidmug",
                "hidclock", "hidhourglass", "hidstar", "hidmoon", "hidcoin", "hidring", "hidapple", "hidpear",
                "hidbell", "hidthimble", "hidvase", "hiddice", "hidhat", "hidlantern", "hidcrystal", "hidsock"},
            {"books", "box", "cloth", "hidbook", "hidshell", "hidegg", "hidacorn", "hidspoon"}, Library},
        {"hidden2.xml", 0, 3, "market", 64,
            {"hidapple", "hidpear", "hidcheese", "hidfish", "hidcarrot", "hidpumpkin", "hidcherries", "hidegg",
                "hidbucket", "hidvase", "hidumbrella", "hidcoin", "hidbell", "hidboot", "hidsock", "hidmug",
                "hidhammer", "hidhorseshoe", "hidlantern", "hidshell", "hidbroom", "hidkey", "hidteapot",
                "hidmushroom"},
            {"sack", "basket", "bread", "box", "bowl", "hidflower", "hidacorn", "hidspoon"}, Market},
        {"hidden3.xml", 0, 4, "cellar", 58,
            {"hidlantern", "hidcheese", "hidapple", "hidpumpkin", "hidbucket", "hidbroom", "hidmushroom", "hidsnail",
                "hidkey", "hidhammer", "hidhorseshoe", "hidboot", "hidcoin", "hidegg", "hidmug", "hidspoon", "hidbell",
                "hiddice", "hidglove", "hidacorn", "hidvase", "hidring", "hidclock", "hidpipe"},
            {"sack", "box", "stone", "rope", "basket", "bread", "hidbottle", "hidcandle"}, Cellar},
        {"hidden1.xml", 2, 5, "laboratory", 56,
            {"hidcrystal", "hidmushroom", "hidfeather", "hidhourglass", "hidmoon", "hidcandle", "hidspoon", "hidkey",
                "hidscroll", "hidheart", "hidegg", "hidacorn", "hidshell", "hidring", "hidmagnifier", "hidlantern",
                "hidhat", "hidbell", "hidcoin", "hidsnail", "hidleaf", "hidclock", "hidthimble", "hidbook"},
            {"bowl", "box", "stone", "cloth", "gear", "hidpotion", "hidbottle", "hidstar"}, Laboratory},
        {"hidden4.xml", 0, 6, "garden", 56,
            {"hidbutterfly", "hidsnail", "hidcan", "hidbucket", "hidcarrot", "hidpumpkin", "hidapple", "hidpear",
                "hidcherries", "hidfeather", "hidacorn", "hidmushroom", "hidegg", "hidglove", "hidboot", "hidumbrella",
                "hidhat", "hidbell", "hidkey", "hidhorseshoe", "hidheart", "hidbroom", "hidmug", "hidshell"},
            {"pot", "stone", "basket", "sack", "twig", "hidflower"}, Garden},
        {"hidden3.xml", 2, 7, "workshop", 54,
            {"hidhammer", "hidbucket", "hidcan", "hidhorseshoe", "hidkey", "hidlantern", "hidboot", "hidglove",
                "hidbroom", "hidmug", "hidclock", "hidbell", "hidthimble", "hidspoon", "hidcoin", "hidpipe",
                "hidbottle", "hidcandle", "hidscroll", "hidmagnifier", "hidacorn", "hidapple", "hiddice", "hidstar"},
            {"gear", "tin", "box", "rope", "cloth", "sack", "hidsock"}, Workshop},
        {"hidden2.xml", 2, 8, "tavern", 54,
            {"hidbottle", "hidcoin", "hiddice", "hidpipe", "hidcheese", "hidapple", "hidfish", "hidhorseshoe",
                "hidboot", "hidhat", "hidlantern", "hidbell", "hidkey", "hidclock", "hidsock", "hidglove", "hidscroll",
                "hidteapot", "hidspoon", "hidring", "hidheart", "hidstar", "hidpear", "hidumbrella"},
            {"cup", "plate", "bread", "bowl", "box", "cloth", "hidmug", "hidcandle"}, Tavern},
        {"hidden4.xml", 1, 9, "greenhouse", 52,
            {"hidflower", "hidcan", "hidbucket", "hidglove", "hidsnail", "hidbutterfly", "hidmushroom", "hidcarrot",
                "hidpear", "hidapple", "hidcherries", "hidpumpkin", "hidacorn", "hidlantern", "hidegg", "hidpotion",
                "hidkey", "hidhourglass", "hidspoon", "hidumbrella", "hidshell", "hidfeather", "hidbell", "hidboot"},
            {"pot", "stone", "sack", "brush", "basket", "bowl", "hidleaf", "hidbottle"}, Greenhouse},
        {"hidden3.xml", 1, 10, "attic", 52,
            {"hidumbrella", "hidboot", "hidsock", "hidglove", "hidhat", "hidclock", "hidlantern", "hidbook",
                "hidscroll", "hidfeather", "hidvase", "hiddice", "hidbell", "hidkey", "hidcandle", "hidteapot",
                "hidmagnifier", "hidthimble", "hidshell", "hidhorseshoe", "hidcoin", "hidbroom", "hidstar", "hidmoon"},
            {"box", "cloth", "sack", "basket", "cup", "gear", "hidpipe", "hidring"}, Attic},
        {"hidden4.xml", 2, 11, "glade", 50,
            {"hidmushroom", "hidacorn", "hidscroll", "hidbutterfly", "hidsnail", "hidflower", "hidfeather", "hidegg",
                "hidapple", "hidcherries", "hidpear", "hidstar", "hidmoon", "hidcrystal", "hidhat", "hidlantern",
                "hidkey", "hidring", "hidbell", "hidhorseshoe", "hidshell", "hidcoin", "hidboot", "hidheart"},
            {"stone", "twig", "basket", "sack", "bowl"}, Glade},
    };
    return places;
}

// Gives the factor for each colour channel at a point: the ambient light plus the share of each
// lamp that reaches it. Nothing is capped here, so where lamps overlap a channel can go above 1.
// The alpha is that of the ambient light. x and y must be in the same pixels as the lamps, and a
// lamp's radius must be above zero.
Rgba LightAt(const Light& light, double x, double y) {
    Rgba f = light.ambient;
    for (const Lamp& lamp : light.lamps) {
        const double d = std::hypot(x - lamp.x, y - lamp.y) / lamp.radius;
        // This test is needed for more than speed: the square below grows again past the radius,
        // and at twice the radius it would give 9 times the strength.
        if (d >= 1) continue;
        // Full strength at the lamp, 0.5625 of it at half the radius and a smooth fade to 0 at the
        // edge, with no visible ring. Half way out from the study's desk lamp (strength 0.65) the
        // weight is 0.37, which alone lifts red from 0.62 to about 0.99.
        const double w = (1 - d * d) * (1 - d * d) * lamp.strength;
        f.r += lamp.colour.r * w;
        f.g += lamp.colour.g * w;
        f.b += lamp.colour.b * w;
    }
    return f;
}

void ApplyLight(Picture& picture, const Light& light) {
    // Drawing that cairo still holds back must reach the pixels before they are read directly, and
    // MarkDirty at the end tells it that they have changed. Both have to stay around the loop.
    picture.Flush();
    uint32_t* px = picture.Pixels();
    const int w = picture.Width(), h = picture.Height();
    // The light changes slowly, so it is worked out once for each block of 2 x 2 pixels, at the
    // corner where the four meet, which saves three quarters of the LightAt calls.
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
            const Rgba f = LightAt(light, x + 1, y + 1);
            // The extra bounds matter when the width or height is odd: the last block then has
            // just one column or row, and writing the second would hit the next row or run past
            // the end.
            for (int dy = 0; dy < 2 && y + dy < h; ++dy)
                for (int dx = 0; dx < 2 && x + dx < w; ++dx) {
                    uint32_t& v = px[static_cast<size_t>(y + dy) * w + x + dx];
                    // Scales one colour byte and puts it back in its place. Cairo's pixels hold
                    // colours already multiplied by alpha, so a channel may not exceed the alpha
                    // byte, and that is the cap here instead of 255. A value of 128 times 1.5
                    // gives 192 in an opaque pixel but 160 where alpha is 160. Clear pixels stay
                    // 0. Fractions are cut off.
                    auto ch = [&](int shift, double k) {
                        return static_cast<uint32_t>(
                                   std::clamp(((v >> shift) & 0xFF) * k, 0.0, static_cast<double>(v >> 24)))
                            << shift;
                    };
                    // Alpha is kept, so light changes colours but never the shape. The three
                    // channels are read from the old pixel before the new one is stored.
                    v = (v & 0xFF000000u) | ch(16, f.r) | ch(8, f.g) | ch(0, f.b);
                }
        }
    picture.MarkDirty();
}
