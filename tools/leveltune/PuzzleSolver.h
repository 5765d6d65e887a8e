// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Exact search for a puzzle (game mode 1: nothing refills, so a board and a move always lead to the same
// board). Depth first over the settled boards after each move, the auto-player's favourite first, with
// every board already seen remembered so that no position is searched twice. A found sequence of moves
// is the proof that the puzzle can be solved.

#include "LevelPlay.h"

#include <cstdint>
#include <vector>

struct PuzzleProof {
    bool solved = false;
    bool exhausted = false;  // every position was searched: the puzzle has no solution
    int32_t positions = 0;   // settled boards searched
    std::vector<BoardMove> moves;
};

struct PuzzleLimits {
    int32_t positions = 60000;
    int32_t depth = 120;
    float frameMs = kFrameMs;
    // The cells a player can press, indexed [column][row]: the screen's own controls cover the others,
    // and a proof that needs them does not hold in the game. Null: every cell but those of row 12, which
    // the bottom panels' buttons cover on a challenge board (it stands lower than a normal one).
    const bool (*pressable)[BoardGeometry::kRows] = nullptr;
};

// The board is set up from the record with the generator seeded with `seed` (puzzles with random pieces
// depend on it).
PuzzleProof SolvePuzzle(const LayoutRecord& record, int32_t layoutIndex, uint32_t seed, const PuzzleLimits& limits);
