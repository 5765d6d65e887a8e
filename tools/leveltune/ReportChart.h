// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A chart drawn with cairo on a picture of the data generator's: a plot area with its axes, value to
// pixel mappings, and text in one sans-serif face.

#include "common/Picture.h"

#include <string>

class ReportChart {
public:
    // A picture of width x height with a white ground and a plot area inside the margins.
    ReportChart(int width, int height, const std::string& title);

    Picture& Canvas() { return picture; }
    cairo_t* Cr() const { return picture.Cr(); }

    // The horizontal axis runs from xMin to xMax; the left and right vertical axes have their own ranges.
    void SetRanges(double xMin, double xMax, double leftMax, double rightMax);
    double X(double value) const;
    double LeftY(double value) const;
    double RightY(double value) const;
    double Left() const { return kMarginLeft; }
    double Right() const { return picture.Width() - kMarginRight; }
    double Top() const { return kMarginTop; }
    double Bottom() const { return picture.Height() - kMarginBottom; }

    // Axes with ticks every step (a right axis only when its step is above 0), labels along them.
    void DrawAxes(double xStep, double leftStep, const std::string& leftLabel, double rightStep,
        const std::string& rightLabel, const std::string& xLabel);
    // align: 0 left, 0.5 centred, 1 right of x.
    void Text(const std::string& text, double x, double y, double size, const Rgba& colour, double align = 0,
        bool bold = false);
    // A legend entry: a swatch and its text, placed one after another along the top.
    void LegendEntry(const Rgba& colour, const std::string& text, bool line = false);

    bool WritePng(const std::string& path);

private:
    static constexpr double kMarginLeft = 70, kMarginRight = 70, kMarginTop = 84, kMarginBottom = 60;
    Picture picture;
    double xMin = 0, xMax = 1, leftMax = 1, rightMax = 1;
    double legendX = kMarginLeft;
};
