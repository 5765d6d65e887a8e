// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The report's pictures: difficulty along the story, the economy curve, the contact sheet of layouts.

#include "StoryLevels.h"
#include "common/Picture.h"

#include <string>
#include <vector>

class LayoutTable;

// The colour that marks a game mode (and hidden-object levels) in every picture of the report.
Rgba ModeColour(GameMode mode);
Rgba HiddenLevelColour();

// Timed win rate (bars, coloured by level type) and median play time with the time allowance (lines)
// per story level.
// passRate: the timed win rate a level must reach, drawn as a line.
bool WriteDifficultyPlot(const std::string& path, const StoryEconomy& story, double passRate);
// Money earned along the story against the prices of the shop items a saving player owns by then.
bool WriteEconomyPlot(const std::string& path, const StoryEconomy& story);
// The 300 layouts as small pictures with their index and mode; the layouts the story uses are framed,
// those played and failing framed in red.
bool WriteContactSheet(const std::string& path, const LayoutTable& layouts, const std::vector<int32_t>& storyLayouts,
    const std::vector<LayoutSummary>& played);
