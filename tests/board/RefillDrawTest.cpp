// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The colour of new pieces: they avoid completing a run where they come to rest, and the story's first
// board plays with four colours.
#include "BoardPicture.h"

#include "board/rules/RefillDraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A new piece put into column 3, row 1 rests in row 2: a pair of 1s stands beside the entry row, a
// pair of 3s beside the resting row and a pair of 2s under it.
const Picture kColumnBesideRuns = {
    "11.",
    "33.",
    "442",
    "552",
};

TEST(RefillDraw, ANewPieceIsJudgedWhereItComesToRest) {
    PictureBoard board = MakeBoard(kColumnBesideRuns, PictureOptions{1, 1});
    EXPECT_EQ(RefillDraw::RestingRow(*board, 3, 1), 2);
    EXPECT_EQ(RefillDraw::RestingRow(*board, 3, 2), 2);
    EXPECT_EQ(RefillDraw::RestingRow(*board, 1, 1), 1);  // a cell with a piece holds it
}

TEST(RefillDraw, ANewPieceTakesTheFirstColourOfItsOrderThatCompletesNoRun) {
    PictureBoard board = MakeBoard(kColumnBesideRuns, PictureOptions{1, 1});
    // The draws shuffle the colours: k mod n for n = 5, 4, 3, 2 (4, 3, 2 with four colours).
    struct Case {
        const char* what;
        std::vector<int32_t> draws;
        int32_t colours;
        PieceKind expected;
    };
    const Case cases[] = {
        // A 1 would complete the pair beside the entry row, but the piece falls past it.
        {"order 1 2 3 4 5", {4, 3, 2, 1}, 5, kC1},
        // 2 completes the column under the resting cell, 3 the resting row; 4 is the first free colour.
        {"order 2 3 4 1 5", {4, 0, 0, 0}, 5, kC4},
        {"order 2 3 4 1", {0, 0, 0}, 4, kC4},
        {"order 3 2 1 4", {3, 0, 1}, 4, kC1},
    };
    for (const Case& c : cases) {
        board->Random().Feed(c.draws.data(), c.draws.size());
        EXPECT_EQ(RefillDraw::NewPieceKind(*board, 3, 1, c.colours, board->Random()), c.expected) << c.what;
    }
}

TEST(RefillDraw, TheStorysFirstBoardPlaysWithFourColours) {
    // Twelve columns by eight rows of random pieces with nothing in them yet: the refill fills them.
    Picture empty(8, std::string(12, '.'));
    Picture random(8, std::string(12, '?'));
    for (int32_t layout : {1, 2, 40}) {
        const int32_t colours = layout <= RefillDraw::kLastFourColourLayout ? 4 : 5;
        for (const Picture* picture : {&empty, &random}) {
            PictureOptions options{2, 1};
            options.layoutIndex = layout;
            options.seed = static_cast<uint32_t>(layout);
            PictureBoard board = MakeBoard(*picture, options);
            EXPECT_EQ(board->ColourCount(), colours) << layout;
            ASSERT_TRUE(RunUntilStable(*board)) << layout;
            bool seen[kColourCount + 1] = {};
            for (const std::string& row : Pieces(*board, 2, 1, 12, 8)) {
                for (char piece : row) {
                    if (piece >= '1' && piece <= '5') seen[piece - '0'] = true;
                }
            }
            EXPECT_EQ(seen[5], colours == 5) << layout << (picture == &empty ? " refilled" : " filled");
            EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]) << layout;
        }
    }
    // A puzzle's colours come from its layout: its reshuffles keep all five.
    EXPECT_EQ(RefillDraw::ColourCount(3, GameMode::kPuzzle), 5);
}

}  // namespace
