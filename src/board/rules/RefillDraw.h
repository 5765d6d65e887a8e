// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// How many colours a board's random pieces come in, and the colour of each new piece that falls in.
// The story's first board plays with four colours, so that a new player finds matches at once; the
// others with all five (four colours on the bigger boards let the falls make two or three matches for
// every move). A new piece takes a colour that completes no run of three where it comes to rest, when
// one does: the falls of the pieces already there still reward a good move with a cascade now and then,
// but new pieces no longer play the board by themselves.

#include "board/rules/BoardCodes.h"

#include <cstdint>

class Board;
class BoardRandom;

namespace RefillDraw {

// Layouts 1 to this one (the first board of the story) play with four colours.
constexpr int32_t kLastFourColourLayout = 1;

// The colours (kinds 1 to the count) of the random pieces on this layout in this game mode. A puzzle
// keeps all five: its colours are set by its layout, and only a reshuffle draws any.
int32_t ColourCount(int32_t layoutIndex, GameMode gameMode);

// The row in which a piece put into (column, row) comes to rest when it falls straight down through
// the empty, open cells below it (the row itself when it cannot fall).
int RestingRow(const Board& board, int column, int row);

// True when a piece of this colour in (column, row) would complete a run of three or more with the
// pieces in play beside it.
bool CompletesRunAt(const Board& board, int column, int row, PieceKind kind);

// The first `count` colours in a shuffled order (the rest of the list keeps its place).
void ShuffleColours(PieceKind (&list)[kColourCount], int count, BoardRandom& random);

// The colour of a new piece put into (column, row): a colour from 1 to colourCount in a shuffled order,
// the first that completes no run in the cell where the piece comes to rest (the first of the order
// when each of them does).
PieceKind NewPieceKind(const Board& board, int column, int row, int32_t colourCount, BoardRandom& random);

}  // namespace RefillDraw
