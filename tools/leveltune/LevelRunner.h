// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Plays a set of layouts, many seeds each in timed and relaxed play, and proves the puzzles, spread
// over worker threads (every play has its own board; the layout table is only read).

#include "LayoutSummary.h"

#include <cstdint>
#include <vector>

class LayoutTable;

struct RunSettings {
    int32_t seeds = 24;
    int32_t threads = 0;  // 0: every core
    PlayerPace pace;
    PuzzleLimits puzzleLimits;
    Criteria criteria;
};

// One summary per index, in the order given, judged against the criteria.
std::vector<LayoutSummary> RunLayouts(
    const LayoutTable& layouts, const std::vector<int32_t>& indices, const RunSettings& settings);
