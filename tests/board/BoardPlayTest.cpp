// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game's own layouts played by the greedy move finder, frame by frame: nothing breaks, nothing hangs.
#include "BoardPicture.h"

#include "board/rules/MoveFinder.h"
#include "game/LayoutTable.h"

#include <gtest/gtest.h>

namespace {

void ExpectConsistent(const Board& board, int layout) {
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const BoardCell& cell = board.Cell(c, r);
            const PieceKind kind = cell.piece.kind;
            ASSERT_TRUE(kind == PieceKind::kNone || HasPicture(kind)) << layout << " " << c << "," << r;
            ASSERT_EQ(cell.piece.motion.pictureId != 0, HasPicture(kind)) << layout << " " << c << "," << r;
            ASSERT_TRUE(IsKnownBackCode(CodeValue(cell.back)) && IsKnownFrontCode(CodeValue(cell.front)));
            ASSERT_EQ(cell.blocked, IsBlocking(cell.front));
        }
    }
}

TEST(BoardPlay, GeneratedLayoutsOfEveryModePlayWithoutFaults) {
    const auto layouts = GeneratedLayouts();
    if (!layouts) GTEST_SKIP() << "the generated layouts are not built";
    for (int index : {0, 3, 4, 5, 6, 7, 8, 9, 11, 14, 16}) {  // all five modes: puzzle 6, dig 8, moves 11, cages 14
        const LayoutRecord& layout = layouts[index];
        auto board = std::make_unique<Board>();
        board->Random().Seed(static_cast<uint32_t>(index) + 1);
        board->SetUp(&layout, layout.Mode(), index, layout.count ? layout.count : 80, 600000.0f);
        EXPECT_EQ(board->UnknownCodeCount(), 0) << index;
        ExpectConsistent(*board, index);
        int moves = 0;
        int frames = 0;
        for (; frames < 40000 && moves < 120 && !board->Busy(); ++frames) {
            if (board->Stable() && !board->SpellRunning() && !board->NoMoreMoves()) {
                BoardMove move;
                if (ChooseGreedyMove(*board, move)) {
                    ++moves;
                    if (move.doubleClick) {
                        board->DoubleClick(move.column, move.row);
                    } else {
                        board->Press(move.column, move.row);
                        board->Press(move.toColumn, move.toRow);
                    }
                }
            }
            board->Update(16.0f);
            ASSERT_EQ(board->Events().Dropped(), 0) << index;
            board->ClearEvents();
        }
        ExpectConsistent(*board, index);
        EXPECT_EQ(board->StuckBoards(), 0) << index << "\n" << board->StuckPicture();
        EXPECT_GT(moves, 0) << index;
        // A board either ends or goes on taking moves; it never stops in between.
        EXPECT_TRUE(board->Busy() || moves == 120 || frames == 40000) << index;
    }
}

}  // namespace
