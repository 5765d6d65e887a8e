// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The 300 board layouts: a board shape, a game mode with its goal cells and obstacles, moves and
// time. Layout i is made from its own seed, so changing one kind of board leaves the others alone.

#include <array>
#include <string>

#include "board/rules/ObstacleTraits.h"

// The four layers of one cell (the codes of board/rules/BoardCodes.h).
struct BoardCell {
    BackCode back = BackCode::kNone;
    MiddleCode middle = MiddleCode::kRandom;
    FrontCode front = FrontCode::kNone;
    FrontCode frontunder = FrontCode::kNone;
};

struct BoardLayout {
    static constexpr int kColumns = 17, kRows = 13;
    GameMode gamemode = GameMode::kNormal;
    int count = 0;                                               // moves (mode 3), 0 for the game's default
    int totaltime = 0;                                           // seconds
    std::array<std::array<BoardCell, kRows>, kColumns> cells{};  // [column][row], row 0 at the top
    BoardCell& At(int column, int row) { return cells[column][row]; }
    const BoardCell& At(int column, int row) const { return cells[column][row]; }
};

constexpr int kLayoutCount = 300;

// Board i: the story's board for story entry i where that entry is a board level, otherwise a board in
// the steady mix of modes and shapes that -layout plays.
BoardLayout MakeLayout(int index);
std::string LayoutsXml();
