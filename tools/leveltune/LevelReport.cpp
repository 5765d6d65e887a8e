// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "LevelReport.h"

#include "LevelData.h"
#include "ReportPlots.h"
#include "StoryReview.h"

bool WriteReport(const std::string& folder, const LevelData& data, const StoryEconomy& story,
    const std::vector<LayoutSummary>& layouts, const ReportFacts& facts) {
    bool written = WriteTables(folder, story, layouts, facts, ReviewStory(story, data.Layouts()));
    written = WriteDifficultyPlot(folder + "/difficulty.png", story, facts.criteria.minTimedWinRate) && written;
    written = WriteEconomyPlot(folder + "/economy.png", story) && written;
    return WriteContactSheet(folder + "/layouts.png", data.Layouts(), ReachableLayouts(data), layouts) && written;
}
