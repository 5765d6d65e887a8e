// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Boards from small text pictures, one character per cell, for the rules tests.
//
// Each row of a picture holds up to three groups separated by spaces: pieces, then front, then back.
//   pieces: '.' empty, '1'..'5' colours, 'a' small bomb, 'b' colour spell, 'c' large bomb,
//           '^' 'v' '>' '<' rockets (up, down, right, left), 'e' statuette, '?' random, 'x' an unknown code (7)
//   front:  '.' none, 'c' chain, 'C' double chain, 'g' glass, 'p' plank, 'e' earth, '$' gold earth 5,
//           'G' gold earth 10
//   back:   '_' no cell, '#' cleared floor, 'f' floor to clear, 'b' floor to clear twice, 'k' cage,
//           '-' horizontal chain lock, '|' vertical chain lock
// Without a back group every cell of the picture is cleared floor; without a front group nothing covers it.
// Cells outside the picture are no cells. The picture's top-left cell lies at (column, row) of the board.

#include "board/rules/Board.h"
#include "board/rules/LayoutRecord.h"

#include <memory>
#include <string>
#include <vector>

using Picture = std::vector<std::string>;

// The five colours as the pictures write them ('1'..'5'), for tests that place pieces by hand.
constexpr PieceKind kC1 = PieceKind::kColour1, kC2 = PieceKind::kColour2, kC3 = PieceKind::kColour3,
                    kC4 = PieceKind::kColour4, kC5 = PieceKind::kColour5;

struct PictureOptions {
    int column = 0;
    int row = 0;
    GameMode gameMode = GameMode::kNormal;
    int32_t layoutIndex = 0;
    uint32_t seed = 1;
    int32_t moves = 80;
    // A floor still to clear at (16, 12) keeps the level from being complete, and a small bomb at (16, 0)
    // keeps a move on the board so set-up does not reshuffle; both lie where nothing falls or refills.
    bool keepPlaying = true;
    bool keepMove = true;
};

std::unique_ptr<LayoutRecord> MakeLayout(const Picture& picture, const PictureOptions& options = {});
// Sets a board up from the picture; the record is kept alive by the returned holder.
struct PictureBoard {
    std::unique_ptr<LayoutRecord> layout;
    std::unique_ptr<Board> board;
    Board* operator->() { return board.get(); }
    Board& operator*() { return *board; }
};
PictureBoard MakeBoard(const Picture& picture, const PictureOptions& options = {});

// The layers of the board's cells in the picture characters, one string per row.
Picture Pieces(const Board& board, int column, int row, int width, int height);
Picture Fronts(const Board& board, int column, int row, int width, int height);
Picture Backs(const Board& board, int column, int row, int width, int height);

// Frames of dt ms each.
void Step(Board& board, int frames, float dt = 10.0f);
// Steps until the board is stable (or busy); false when it is not stable after maxFrames.
bool RunUntilStable(Board& board, int maxFrames = 3000, float dt = 10.0f);
// Presses a then b (a swap of neighbours) and steps until stable.
void SwapAndSettle(Board& board, int c1, int r1, int c2, int r2);

int CountEvents(const Board& board, BoardEventType type);
int CountSound(const Board& board, const char* name);
// The points of every Points event, in order.
std::vector<int> PointsShown(const Board& board);

// The game's generated layout table (the game reads the same bytes from its pack); null when the data
// are not built.
std::unique_ptr<LayoutRecord[]> GeneratedLayouts();
