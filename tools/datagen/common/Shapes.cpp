// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/Shapes.h"

#include <cmath>

// Adds shapes to cairo's current path and sets gradients as its source, leaving the fill or stroke
// to the caller. The shape functions start a new sub-path without clearing what is already there,
// so several can be combined before painting. GoldStroke is the one function here that paints, and
// it keeps the path for further use. Angles are in radians and, with y pointing down, grow
// clockwise.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners cannot exceed half the shorter side: a 100 by 20 box asked for radius 30 gets 10,
    // which makes its ends half circles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // The arcs run clockwise from the top right corner, and cairo_arc joins each to the previous
    // one with a line, which supplies the straight edges.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Subtracting a quarter turn puts the first tip at the top. Five points give ten corners
        // 36 degrees apart, even ones on the outer radius and odd ones on the inner.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2) ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, std::initializer_list<std::array<double, 2>> corners) {
    bool first = true;
    for (const auto& [x, y] : corners) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

void LeafPath(cairo_t* cr, double x, double y, double angle, double length, double width) {
    // Cairo transforms points as they are added and does not save the path, so the leaf stays in
    // place after the restore while the caller's axes come back.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    // The two curves bulge to opposite sides of the stem line. Halfway along, each is 0.375 *
    // (0.65 + 0.55) = 0.45 of the width away from it.
    cairo_curve_to(cr, length * 0.25, -width * 0.65, length * 0.7, -width * 0.55, length, 0);
    cairo_curve_to(cr, length * 0.7, width * 0.55, length * 0.25, width * 0.65, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(p);
}

void BallGradient(
    cairo_t* cr, double cx, double cy, double radius, const Rgba& light, const Rgba& mid, const Rgba& dark) {
    // The highlight sits up and to the left of the centre: radius 100 around (0, 0) starts from a
    // circle of radius 5 at (-35, -40).
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.05, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, mid.r, mid.g, mid.b, mid.a);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void GoldStroke(cairo_t* cr, double y0, double y1, double width) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0.0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 0.3, 0.86, 0.62, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.55, 0.34, 0.10);
    cairo_pattern_add_color_stop_rgb(p, 0.8, 0.95, 0.78, 0.38);
    cairo_pattern_add_color_stop_rgb(p, 1.0, 0.62, 0.40, 0.14);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width);
    // The path survives the stroke, so a caller that draws something else next must clear it
    // first.
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(p);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle is stretched to the two radii, which must not be zero because cairo rejects
    // such a scale. Restoring before any stroke keeps the line width even all round.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}
