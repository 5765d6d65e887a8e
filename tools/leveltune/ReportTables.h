// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The report's tables: one row per story level (levels.md, levels.html, levels.csv) and one per layout
// played (layouts.csv).

#include "StoryLevels.h"

#include <string>
#include <vector>

struct ReportFacts {
    int32_t seeds = 0;
    double thinkMinSeconds = 0, thinkMaxSeconds = 0;
    double runSeconds = 0;
    int32_t threads = 0;
    Criteria criteria;  // the pass marks the levels were judged by
};

// review: the story's findings beyond the pass marks, listed after the figures.
bool WriteTables(const std::string& folder, const StoryEconomy& story, const std::vector<LayoutSummary>& layouts,
    const ReportFacts& facts, const std::vector<std::string>& review);

// "normal", "puzzle", "dig", "move count", "cage".
const char* GameModeName(GameMode mode);
