// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "BoardViewTestEnv.h"

#include "board/AutoPlayer.h"
#include "scene/LkLevelElement.h"

#include <cstdio>

// The auto-player plays a normal board through the mouse for 200 moves: every move goes through the
// pieces' pictures, and the board keeps its pictures in step with its cells all the way.
TEST_F(BoardViewTest, AutoPlayerPlaysTwoHundredMovesOfANormalBoard) {
    const int layout = LayoutOfMode(GameMode::kNormal);
    ASSERT_GE(layout, 0);
    BoardScreen::Settings settings;
    settings.layout = layout;
    settings.gameMode = CodeValue(GameMode::kNormal);
    settings.seeded = true;
    settings.seed = 7;
    settings.autoplay = true;
    BoardScreen* screen = Play(settings);
    ASSERT_TRUE(screen->BoardSetUp());
    ASSERT_NE(screen->Auto(), nullptr);
    // A won board is set up again (from its own random draws) and play goes on.
    int movesBefore = 0, boards = 1;
    auto moves = [&] { return movesBefore + (screen->Auto() ? screen->Auto()->MovesMade() : 0); };
    const int frames = RunUntil(
        [&] {
            if (Board().LevelComplete()) {
                movesBefore = moves();
                ++boards;
                screen->Enter(0);
            }
            return moves() >= 200 || Board().Busy();
        },
        200 * 3000);
    EXPECT_GT(frames, 0) << "after " << moves() << " moves on " << boards << " board(s)";
    EXPECT_GE(moves(), 200);
    EXPECT_FALSE(Board().Busy());
    EXPECT_GT(screen->score, 0);
    EXPECT_GT(screen->stats.matches, 0);
    // Pictures and cells agree.
    for (int c = 0; c < LkLayout::kColumns; ++c)
        for (int r = 0; r < LkLayout::kRows; ++r) {
            const LkPiece& piece = Board().Piece(c, r);
            const bool hasPicture = HasPicture(Board().Rules().Cell(c, r).piece.kind);
            EXPECT_EQ(piece.picture != nullptr, hasPicture) << c << "," << r;
            if (piece.picture) {
                EXPECT_EQ(piece.picture->userData, &piece);
            }
        }
}
