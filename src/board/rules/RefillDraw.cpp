// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/rules/RefillDraw.h"

#include "board/rules/Board.h"
#include "board/rules/BoardCodes.h"

#include <utility>

namespace RefillDraw {

int32_t ColourCount(int32_t layoutIndex, GameMode gameMode) {
    if (gameMode == GameMode::kPuzzle) return kColourCount;
    // Layout numbers below 1 get all the colours, like those past the limit.
    return layoutIndex >= 1 && layoutIndex <= kLastFourColourLayout ? kColourCount - 1 : kColourCount;
}

int RestingRow(const Board& board, int column, int row) {
    while (true) {
        const BoardCell* here = board.CellAt(column, row);
        const BoardCell* below = board.CellAt(column, row + 1);
        // A missing cell below is the board's bottom edge, which also guarantees that the loop
        // ends. A cover on the current cell holds the piece there.
        if (!here || !below || here->Covered() || IsClosed(below->back) || !below->Empty()) return row;
        ++row;
    }
}

bool CompletesRunAt(const Board& board, int column, int row, PieceKind kind) {
    if (!IsColour(kind)) return false;
    auto same = [&](int c, int r) {
        const BoardCell* cell = board.CellAt(c, r);
        return cell && cell->piece.kind == kind && cell->InPlay();
    };
    // Starts at 1 for the piece that is not there yet, so the cell itself is never read. One match
    // on each side already makes 3.
    int horizontal = 1;
    for (int c = column - 1; same(c, row); --c) ++horizontal;
    for (int c = column + 1; same(c, row); ++c) ++horizontal;
    if (horizontal >= 3) return true;
    int vertical = 1;
    for (int r = row - 1; same(column, r); --r) ++vertical;
    for (int r = row + 1; same(column, r); ++r) ++vertical;
    return vertical >= 3;
}

void ShuffleColours(PieceKind (&list)[kColourCount], int count, BoardRandom& random) {
    for (int i = 0; i < kColourCount; ++i) list[i] = ColourKind(i);
    // Swaps only within the first count entries: with a count of 4 the fifth colour stays last.
    for (int i = count - 1; i >= 1; --i) std::swap(list[i], list[random.Below(i + 1)]);
}

PieceKind NewPieceKind(const Board& board, int column, int row, int32_t colourCount, BoardRandom& random) {
    // The clamp keeps the loop inside the list and leaves at least one colour to return.
    if (colourCount < 1) colourCount = 1;
    if (colourCount > kColourCount) colourCount = kColourCount;
    PieceKind list[kColourCount];
    ShuffleColours(list, colourCount, random);
    // Runs are tested where the piece lands, since its neighbours there decide a match, not those
    // where it enters.
    const int restingRow = RestingRow(board, column, row);
    for (int i = 0; i < colourCount; ++i) {
        if (!CompletesRunAt(board, column, restingRow, list[i])) return list[i];
    }
    return list[0];
}

}  // namespace RefillDraw
