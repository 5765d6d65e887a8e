// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "ReportChart.h"

#include <cmath>

namespace {

// Draws a chart on a cairo picture and saves it as a PNG. The constructor paints the ground and
// title. SetRanges() has to come before anything is placed by value, because X(), LeftY() and
// RightY() use the ranges it stores. All drawing shares one cairo context, so a colour, line width
// or dash set by one call stays in force for the next. Legend entries line up in the order they
// are added.
const char* kFace = "DejaVu Sans";

}  // namespace

ReportChart::ReportChart(int width, int height, const std::string& title) : picture(width, height) {
    cairo_t* cr = picture.Cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Text(title, width / 2.0, 26, 18, Hex("#202020"), 0.5, true);
}

// An empty or reversed horizontal range becomes one unit wide and a maximum of 0 or less becomes
// 1, so the mappings never divide by zero.
void ReportChart::SetRanges(double x0, double x1, double left, double right) {
    xMin = x0;
    xMax = x1 > x0 ? x1 : x0 + 1;
    leftMax = left > 0 ? left : 1;
    rightMax = right > 0 ? right : 1;
}

double ReportChart::X(double value) const { return Left() + (value - xMin) / (xMax - xMin) * (Right() - Left()); }
// Pixel rows grow downwards, hence the subtraction from Bottom(). At height 560, 50 of 100 lands
// at 500 - 208 = 292.
double ReportChart::LeftY(double value) const { return Bottom() - value / leftMax * (Bottom() - Top()); }
double ReportChart::RightY(double value) const { return Bottom() - value / rightMax * (Bottom() - Top()); }

void ReportChart::DrawAxes(double xStep, double leftStep, const std::string& leftLabel, double rightStep,
    const std::string& rightLabel, const std::string& xLabel) {
    cairo_t* cr = picture.Cr();
    const Rgba grid = Hex("#e4e4e4"), ink = Hex("#404040");
    cairo_set_line_width(cr, 1);
    // The small tolerance keeps the last tick when the summed steps drift just past the maximum.
    // leftStep must be above 0 or the loop never ends; the same holds for xStep below.
    for (double v = 0; v <= leftMax + 1e-9; v += leftStep) {
        SetSource(cr, grid);
        // The half pixel centres a line one pixel wide on a pixel row, which keeps it sharp.
        cairo_move_to(cr, Left(), std::round(LeftY(v)) + 0.5);
        cairo_line_to(cr, Right(), std::round(LeftY(v)) + 0.5);
        cairo_stroke(cr);
        Text(std::to_string(static_cast<long long>(std::lround(v))), Left() - 6, LeftY(v) + 4, 11, ink, 1);
    }
    if (rightStep > 0) {
        for (double v = 0; v <= rightMax + 1e-9; v += rightStep)
            Text(std::to_string(static_cast<long long>(std::lround(v))), Right() + 6, RightY(v) + 4, 11, ink, 0);
        Text(rightLabel, Right() + 6, Top() - 10, 12, ink, 0.5);
    }
    // Starts at the first multiple of xStep inside the range: from -0.5 with step 5 that is 0.
    for (double v = std::ceil(xMin / xStep) * xStep; v <= xMax + 1e-9; v += xStep)
        Text(std::to_string(static_cast<long long>(std::lround(v))), X(v), Bottom() + 16, 11, ink, 0.5);
    SetSource(cr, ink);
    cairo_rectangle(cr, Left() + 0.5, Top() + 0.5, Right() - Left(), Bottom() - Top());
    cairo_stroke(cr);
    Text(leftLabel, Left(), Top() - 10, 12, ink, 0.5);
    Text(xLabel, (Left() + Right()) / 2, Bottom() + 38, 12, ink, 0.5);
}

void ReportChart::Text(
    const std::string& text, double x, double y, double size, const Rgba& colour, double align, bool bold) {
    cairo_t* cr = picture.Cr();
    cairo_select_font_face(
        cr, kFace, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    SetSource(cr, colour);
    // y is the baseline of the text. A text 40 wide with align 0.5 starts 20 to the left of x.
    cairo_move_to(cr, x - extents.x_advance * align, y);
    cairo_show_text(cr, text.c_str());
}

void ReportChart::LegendEntry(const Rgba& colour, const std::string& text, bool line) {
    cairo_t* cr = picture.Cr();
    const double y = Top() - 28;
    SetSource(cr, colour);
    if (line) {
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, legendX, y + 5);
        cairo_line_to(cr, legendX + 18, y + 5);
        cairo_stroke(cr);
    } else {
        cairo_rectangle(cr, legendX, y, 14, 10);
        cairo_fill(cr);
    }
    Text(text, legendX + 22, y + 10, 11, Hex("#303030"));
    // Text() does not return a width, so the entry is measured again with the same face and size.
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // A text 60 wide moves the next entry on by 100. Entries do not wrap.
    legendX += 22 + extents.x_advance + 18;
}

// Flushes pending drawing before the surface is written; false means that cairo could not write
// the file.
bool ReportChart::WritePng(const std::string& path) {
    picture.Flush();
    return cairo_surface_write_to_png(picture.Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
