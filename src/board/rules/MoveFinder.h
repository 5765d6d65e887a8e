// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Every legal move of a board with what it would remove, and a choice among them, for the auto-player.

#include "board/rules/BoardGeometry.h"

#include <cstdint>

class Board;

struct BoardMove {
    int8_t column;  // press this piece first
    int8_t row;
    int8_t toColumn;  // then its neighbour; -1 with doubleClick
    int8_t toRow;
    bool doubleClick;  // set off the special piece in (column, row) by a double-click
    int32_t removed;   // pieces the swap's own match would remove (specials: their blast's estimate)
    int32_t specialsMade;
    int32_t scoreEstimate;
    // Progress towards the level's goal (floors cleared, earth dug, locks broken, closeness to what is
    // left); 0 in modes without such a goal.
    int32_t goalValue = 0;
};

// At most one move per pair of neighbours plus one double-click per special piece.
constexpr int kMaxBoardMoves = 17 * 13 * 3;

// Fills out with every move that the board would accept now (pieces idle, settled, uncovered), in scan
// order (rows top to bottom, columns left to right; right neighbour before the lower one). Returns the count.
int FindBoardMoves(const Board& board, BoardMove* out, int capacity);
// The move that does most for the level's goal; a special piece only when it does more than every plain
// move (it is kept for later otherwise). Without a goal to work at (puzzles, modes above 4, nothing left),
// and between moves worth the same to the goal: the highest score estimate, then the most specials made,
// then the most pieces removed, then the first in scan order.
// With pressable (indexed [column][row]), only moves whose pieces can all be pressed are taken: a piece
// the screen's own controls cover cannot be.
bool ChooseGreedyMove(const Board& board, BoardMove& move, const bool (*pressable)[BoardGeometry::kRows] = nullptr);
