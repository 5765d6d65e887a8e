// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Picks a board layout of a game mode from the layout table for a test, the soak, the picture tour or
// a benchmark: the first one, the quickest to win or the busiest to play.

#include "board/rules/BoardCodes.h"  // the game modes

#include <cstdint>
#include <vector>

class LayoutTable;
struct LayoutRecord;

enum class LayoutPick {
    First,      // the lowest index
    LeastWork,  // the least work (LayoutWork)
    Quickest,   // the least work; in move-count mode the most moves for it
    Busiest,    // the most obstacles: anything over a piece, floors to clear twice, cages and chain locks
};

// The work a layout leaves for its game mode: floors to clear, pieces to remove (puzzle), earth to dig.
int LayoutWork(const LayoutRecord& record);

// The chosen layout of the game mode; -1 when the table has none (Quickest also leaves out layouts
// without work). preferred: layouts to take first, in their order (the story's, for one); the pick
// chooses only when none of them is of the game mode.
int PickLayout(
    const LayoutTable& layouts, GameMode gameMode, LayoutPick pick, const std::vector<int32_t>& preferred = {});
