// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "ReportPlots.h"

#include "ReportChart.h"
#include "ReportTables.h"
#include "board/rules/BoardCodes.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws two charts of a story: win rates with play times, and money earned against the shop's
// prices. Both first work out round axis ranges and pass them to SetRanges(), since all later
// positions depend on them. They then go over story.levels once or more for each layer, and a
// later layer covers an earlier one. The axes come after the data, so their grid lines lie over
// the bars and shading. Line width and dashes stay set on the shared cairo context, so each dashed
// line is followed by a reset.
double NiceStep(double range, int ticks) {
    const double raw = range / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw > 0 ? raw : 1)));
    // Takes the first round multiple that is not below the raw step. A range of 100 in 6 ticks
    // gives raw 16.7 and power 10; 10 is too small, so the step is 20.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m * power >= raw) return m * power;
    }
    return 10 * power;
}

// Takes the last level's entry as the end of the axis, so the levels must be in story order. An
// empty story gives 1.
double LastEntry(const StoryEconomy& story) { return story.levels.empty() ? 1 : story.levels.back().entry; }

}  // namespace

Rgba ModeColour(GameMode mode) {
    switch (mode) {
    case GameMode::kNormal: return Hex("#4a7fd0");
    case GameMode::kPuzzle: return Hex("#9a5cc8");
    case GameMode::kDig: return Hex("#a8743a");
    case GameMode::kMoveCount: return Hex("#e0962a");
    case GameMode::kCage: return Hex("#3aa35a");
    }
    // Reached only by a value that none of the cases covers.
    return Hex("#808080");
}

Rgba HiddenLevelColour() { return Hex("#dedede"); }

bool WriteDifficultyPlot(const std::string& path, const StoryEconomy& story, double passRate) {
    ReportChart chart(1400, 560, "Difficulty along the story: timed win rate and median play time");
    // Starting from 60 keeps the seconds axis at least a minute long, even with no summaries.
    double longest = 60;
    for (const StoryLevel& level : story.levels) {
        if (!level.summary) continue;
        longest =
            std::max({longest, level.summary->timed.medianSeconds, level.summary->allowance.totalTimeMs / 1000.0});
    }
    const double timeStep = NiceStep(longest, 6);
    // Rounds up to a whole number of steps so that the top tick is the end of the axis: 130
    // seconds gives step 25 and a maximum of 150.
    longest = std::ceil(longest / timeStep) * timeStep;
    chart.SetRanges(-0.5, LastEntry(story) + 0.5, 100, longest);
    cairo_t* cr = chart.Cr();
    // X(1) - X(0) is the width of one entry in pixels; 0.7 of it leaves a gap between bars.
    const double barWidth = (chart.X(1) - chart.X(0)) * 0.7;

    for (const StoryLevel& level : story.levels) {
        const double x = chart.X(level.entry);
        // A swap level without a summary is drawn like a hidden-object level, as there is no rate
        // to show.
        if (!level.swap || !level.summary) {
            SetSource(cr, HiddenLevelColour());
            cairo_rectangle(cr, x - barWidth / 2, chart.Top() + 1, barWidth, chart.Bottom() - chart.Top() - 1);
            cairo_fill(cr);
            chart.Text("H", x, chart.Bottom() - 6, 11, Hex("#606060"), 0.5, true);
            continue;
        }
        const LayoutSummary& s = *level.summary;
        // A puzzle has no measured rate here, so its bar is either full or of no height, depending
        // on whether its proof wins in time.
        const double rate = 100 * (s.puzzle ? (s.proofWinsTimed ? 1.0 : 0.0) : s.timed.WinRate());
        SetSource(cr, ModeColour(s.allowance.gameMode));
        cairo_rectangle(cr, x - barWidth / 2, chart.LeftY(rate), barWidth, chart.Bottom() - chart.LeftY(rate));
        cairo_fill(cr);
        // The mark sits at the top of the plot, where it shows even if the bar has no height.
        if (!s.Passes()) chart.Text("x", x, chart.Top() + 14, 14, Hex("#d02020"), 0.5, true);
    }
    // Time allowance (ticks) and median time of a win (line through the match-3 levels).
    for (const StoryLevel& level : story.levels) {
        if (!level.summary) continue;
        const double x = chart.X(level.entry);
        // The allowance is in milliseconds and the right axis in seconds: 90000 is drawn at 90.
        const double y = chart.RightY(level.summary->allowance.totalTimeMs / 1000.0);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x - barWidth / 2, y);
        cairo_line_to(cr, x + barWidth / 2, y);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.85, 0.2, 0.4);
    cairo_set_line_width(cr, 2.5);
    bool started = false;
    for (const StoryLevel& level : story.levels) {
        if (!level.summary) continue;
        const LayoutSummary& s = *level.summary;
        const double seconds = s.puzzle ? s.proofSeconds : s.timed.medianSeconds;
        // A level without a time adds no point, and the line runs straight on to the next one that
        // has one.
        if (seconds <= 0) continue;
        const double x = chart.X(level.entry), y = chart.RightY(seconds);
        if (started) cairo_line_to(cr, x, y);
        else cairo_move_to(cr, x, y);
        started = true;
    }
    cairo_stroke(cr);
    // The dots need their own pass, because an arc added to the open path would become part of the
    // line. They keep the line's colour.
    for (const StoryLevel& level : story.levels) {
        if (!level.summary) continue;
        const double seconds = level.summary->puzzle ? level.summary->proofSeconds : level.summary->timed.medianSeconds;
        if (seconds <= 0) continue;
        cairo_arc(cr, chart.X(level.entry), chart.RightY(seconds), 3.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    chart.DrawAxes(5, 20, "win %", timeStep, "seconds", "story entry");
    // The pass mark.
    cairo_set_source_rgba(cr, 0.8, 0.1, 0.1, 0.8);
    cairo_set_line_width(cr, 2);
    const double dashes[] = {6, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, chart.Left(), chart.LeftY(100 * passRate));
    cairo_line_to(cr, chart.Right(), chart.LeftY(100 * passRate));
    cairo_stroke(cr);
    // Without this reset the line swatches in the legend would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);

    for (GameMode mode : kGameModes) chart.LegendEntry(ModeColour(mode), GameModeName(mode));
    chart.LegendEntry(HiddenLevelColour(), "hidden object (H)");
    chart.LegendEntry(Hex("#d94066"), "median time of a win", true);
    chart.LegendEntry(Hex("#262626"), "time allowance", true);
    chart.LegendEntry(Hex("#cc1a1a"), std::to_string(std::lround(100 * passRate)) + " % pass mark", true);
    return chart.WritePng(path);
}

bool WriteEconomyPlot(const std::string& path, const StoryEconomy& story) {
    ReportChart chart(1400, 560, "Economy: money earned along the story against the shop's prices");
    // The last sum is the price of all items together.
    const double total = story.priceSums.empty() ? 0 : story.priceSums.back();
    double top = std::max({story.earned, total, 100.0});
    const double step = NiceStep(top, 8);
    // Leaves at least 5% of room above the highest value, then rounds up to a step: 1000 gives
    // step 200 and a top of 1200.
    top = std::ceil(top * 1.05 / step) * step;
    // This chart has no right axis: the 0 here becomes 1 in SetRanges(), and DrawAxes() gets a
    // right step of 0.
    chart.SetRanges(-0.5, LastEntry(story) + 0.5, top, 0);
    cairo_t* cr = chart.Cr();

    // Hidden-object levels shaded, so the reader sees where their money comes from.
    const double half = (chart.X(1) - chart.X(0)) / 2;
    for (const StoryLevel& level : story.levels) {
        if (level.swap) continue;
        cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.12);
        cairo_rectangle(cr, chart.X(level.entry) - half, chart.Top(), 2 * half, chart.Bottom() - chart.Top());
        cairo_fill(cr);
    }
    // All items.
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 1.5);
    const double dashes[] = {8, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, chart.Left(), chart.LeftY(total));
    cairo_line_to(cr, chart.Right(), chart.LeftY(total));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    chart.Text("all " + std::to_string(story.buyOrder.size()) + " items", chart.Left() + 6, chart.LeftY(total) - 5, 11,
        Hex("#404040"));

    // Cumulated prices of the items owned after each level (a staircase), and the money earned by then.
    cairo_set_source_rgb(cr, 0.23, 0.64, 0.35);
    cairo_set_line_width(cr, 2.5);
    bool started = false;
    for (const StoryLevel& level : story.levels) {
        // The sums are indexed by the number of items owned, with entry 0 for none, so priceSums
        // needs an entry for each count up to the largest itemsAffordable.
        const double y = chart.LeftY(story.priceSums[static_cast<size_t>(level.itemsAffordable)]);
        const double x0 = chart.X(level.entry) - half, x1 = chart.X(level.entry) + half;
        // One entry's right edge is the next one's left edge, so this line draws the upright of
        // the stair and the one below draws its flat part.
        if (started) cairo_line_to(cr, x0, y);
        else cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        started = true;
    }
    cairo_stroke(cr);
    // The money earned at each speed: the auto-player's solid, the slower players' dashed and lighter.
    static const double kSpeedShade[kEconomySpeeds] = {1.0, 0.7, 0.45};
    for (int k = 0; k < kEconomySpeeds; ++k) {
        const double shade = kSpeedShade[k];
        cairo_set_source_rgb(cr, 0.29 + (1 - shade) * 0.5, 0.5 + (1 - shade) * 0.3, 0.82);
        cairo_set_line_width(cr, k == 0 ? 2.5 : 2.0);
        // The gaps widen with k, 5 for the second speed and 7 for the third. The first passes a
        // dash count of 0, which cairo draws as a solid line.
        const double speedDashes[] = {6, 3 + 2.0 * k};
        cairo_set_dash(cr, speedDashes, k == 0 ? 0 : 2, 0);
        started = false;
        for (const StoryLevel& level : story.levels) {
            // Adds the level's own money to what was earned before it, so the point shows the sum
            // after the level.
            const double x = chart.X(level.entry), y = chart.LeftY(level.earnedBeforeAt[k] + level.moneyAt[k]);
            if (started) cairo_line_to(cr, x, y);
            else cairo_move_to(cr, x, y);
            started = true;
        }
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        // Where that player owns the last item.
        if (story.lastItemEntry[k] >= 0) {
            const double x = chart.X(story.lastItemEntry[k]);
            // Each speed's mark is 12 pixels taller than the one before, 14, 26 and 38, so that
            // labels at nearby entries do not cover each other.
            cairo_move_to(cr, x, chart.LeftY(total) - 14 - 12 * k);
            cairo_line_to(cr, x, chart.LeftY(total));
            cairo_stroke(cr);
            chart.Text(k == 0 ? "all owned (auto-player)"
                    : k == 1  ? "1.5x slower"
                              : "2x slower",
                x + 3, chart.LeftY(total) - 16 - 12 * k, 9, Hex("#2c4f8a"));
        }
    }
    // Written after the curves so that the counts stay readable on top of them.
    for (const StoryLevel& level : story.levels) {
        const double y = chart.LeftY(story.priceSums[static_cast<size_t>(level.itemsAffordable)]);
        chart.Text(std::to_string(level.itemsAffordable), chart.X(level.entry), y - 5, 9, Hex("#2a7a40"), 0.5);
    }

    chart.DrawAxes(5, step, "money", 0, "", "story entry (shaded: hidden-object levels)");
    chart.LegendEntry(
        Hex("#4a80d1"), "money earned after the level (timed wins, medians; dashed: 1.5x and 2x slower)", true);
    chart.LegendEntry(Hex("#3aa35a"), "price of the items a saving player owns by then (count above)", true);
    chart.LegendEntry(Hex("#4d4d4d"), "price of every item", true);
    return chart.WritePng(path);
}
