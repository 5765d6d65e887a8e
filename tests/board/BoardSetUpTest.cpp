// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Setting the board up, falling and refilling, stability and bad layout codes.
#include "BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// Sets boards up from text pictures or hand-edited layouts, steps them frame by frame and checks
// cells, timers and announced events against the rules for filling, falling and settling. A full
// picture row has three words: the pieces, what lies in front of them and what lies behind. Events
// pile up from set-up until ClearEvents, so a test either reads the set-up's events or clears them
// first. Draws depend on the seed given before set-up, which makes runs repeatable.
TEST(BoardSetUp, CellCentresDependOnTheGameMode) {
    Board board;
    board.SetUp(nullptr, GameMode::kNormal, 0, 80, 600000);
    EXPECT_EQ(board.CellX(1), -377.0f);
    EXPECT_EQ(board.CellY(1), 286.0f);
    // The same board is set up a second time: the new mode must move the row centres, here 31
    // units down, since y grows upwards.
    board.SetUp(nullptr, GameMode::kDig, 0, 80, 600000);
    EXPECT_EQ(board.CellY(1), 255.0f);
}

TEST(BoardSetUp, RocketsStatuettesAndColourSets) {
    auto board = MakeBoard({"^v><e"}, {.layoutIndex = 25});
    // In the order of the picture's signs, so column 2, '>', must be kRight.
    const RocketDirection directions[] = {
        RocketDirection::kUp, RocketDirection::kDown, RocketDirection::kRight, RocketDirection::kLeft};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(board->Cell(c, 0).piece.kind, PieceKind::kRocket);
        EXPECT_EQ(board->Cell(c, 0).piece.direction, directions[c]);
    }
    EXPECT_EQ(board->Cell(4, 0).piece.kind, PieceKind::kStatuette);
    // Layout 25: colour set 2.
    EXPECT_EQ(board->ElementCharacter(PieceKind::kCoin), '7');
    EXPECT_EQ(board->ElementCharacter(PieceKind::kColour3), '4');
    EXPECT_EQ(board->ElementCharacter(PieceKind::kStatuette), 'e');
    // The picture of every piece was announced, with the appear pattern's delay.
    int created = 0;
    // Nothing has cleared the events yet, so the list still holds those of the set-up.
    for (const BoardEvent& event : board->Events()) {
        if (event.type != BoardEventType::PictureCreated) continue;
        ++created;
        EXPECT_TRUE(event.flag);
        EXPECT_EQ(event.f, board->AppearDelay(event.column, event.row));
    }
    EXPECT_EQ(created, 6);  // five here and the bomb that keeps a move
}

TEST(BoardSetUp, UnknownCodesAreEmptyAndCounted) {
    auto layout = MakeLayout({"1x2 .g. ###"});
    // Both codes are written before SetUp, which reads the layout. They make two of the three
    // counted codes; the third comes from the picture.
    layout->Cell(2, 0).front = 42;
    layout->Cell(0, 0).back = -3;
    auto board = std::make_unique<Board>();
    board->Random().Seed(3);
    board->SetUp(layout.get(), GameMode::kNormal, -1, 80, 600000);
    EXPECT_EQ(board->UnknownCodeCount(), 3);
    EXPECT_EQ(board->Cell(1, 0).piece.kind, PieceKind::kNone);
    EXPECT_EQ(board->Cell(2, 0).front, FrontCode::kNone);
    EXPECT_EQ(board->Cell(0, 0).back, BackCode::kNone);
    // Layout index -1 takes the first colour set.
    EXPECT_EQ(board->ElementCharacter(PieceKind::kColour2), '8');
}

TEST(BoardSetUp, RandomFillHasNoRunOfThree) {
    Picture picture(13, std::string(17, '?'));
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // Without keepMove no bomb is put on the board to guarantee a move; such a bomb would fail
        // the IsColour check below.
        auto board = MakeBoard(picture, {.seed = seed, .keepPlaying = false, .keepMove = false});
        for (int r = 0; r < 13; ++r) {
            for (int c = 0; c < 17; ++c) {
                const PieceKind k = board->Cell(c, r).piece.kind;
                ASSERT_TRUE(IsColour(k));
                // Looking back two cells is enough: a run in columns 4 to 6 is found at c = 6. The
                // guard keeps c - 2 on the board.
                if (c >= 2) {
                    EXPECT_FALSE(board->Cell(c - 1, r).piece.kind == k && board->Cell(c - 2, r).piece.kind == k);
                }
                if (r >= 2) {
                    EXPECT_FALSE(board->Cell(c, r - 1).piece.kind == k && board->Cell(c, r - 2).piece.kind == k);
                }
            }
        }
    }
}

TEST(BoardSetUp, SameSeedSameGame) {
    Picture picture(13, std::string(17, '?'));
    // The top row is all holes, so new pieces keep coming in and later moves depend on the random
    // draws too.
    picture[0] = std::string(17, '.') + " " + std::string(17, '.') + " " + std::string(17, '_');
    // Each call builds its own board, so two runs share nothing but the seed. The trace takes 12
    // rows of 17 kinds before each move, at most 1020 values, and is shorter if the moves run out.
    auto play = [&](uint32_t seed) {
        auto board = MakeBoard(picture, {.seed = seed});
        std::vector<int> trace;
        for (int move = 0; move < 5; ++move) {
            RunUntilStable(*board);
            for (int r = 1; r < 13; ++r) {
                for (int c = 0; c < 17; ++c) trace.push_back(CodeValue(board->Cell(c, r).piece.kind));
            }
            if (!board->HasMove()) break;
            const BoardHint& hint = board->Hint();
            // Offsets indexed by the hint's direction: 1 up, 2 down, 3 left, 4 right. A hint at
            // (5, 6) with direction 3 presses (5, 6), then (4, 6). Directions 0 and 5 press the
            // same cell twice.
            const int dc[] = {0, 0, 0, -1, 1, 0};
            const int dr[] = {0, -1, 1, 0, 0, 0};
            board->Press(hint.column, hint.row);
            board->Press(hint.column + dc[hint.direction], hint.row + dr[hint.direction]);
        }
        return trace;
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

TEST(BoardSetUp, FedSequenceDrivesTheDraws) {
    static const int32_t values[] = {0, 0, 0, 0, 0};
    Board board;
    board.Random().Feed(values, 5);
    EXPECT_EQ(board.Random().Below(6), 0);
    // Four fed values are still unused when the empty sequence replaces them.
    board.Random().Feed(nullptr, 0);
    EXPECT_EQ(board.Random().Next(), 0);
}

TEST(BoardFalling, RefillNeverUsesRowZeroOrTheBorderColumns) {
    // The whole board is floor and empty: only the cells below a hole refill.
    Picture picture(13, std::string(17, '.'));
    picture[0] = std::string(17, '.') + " " + std::string(17, '.') + " " + "#" + std::string(15, '_') + "#";
    // A floor still to clear where nothing falls keeps the level going.
    picture[12] = std::string(17, '.') + " " + std::string(17, '.') + " " + std::string(16, '#') + "f";
    // A bomb added to keep a move would fill a cell that this test expects to be empty or
    // refilled.
    auto board = MakeBoard(picture, {.keepMove = false});
    ASSERT_TRUE(RunUntilStable(*board, 5000));
    for (int r = 0; r < 13; ++r) {
        // Columns 0 and 16 have no hole at the top, and nothing may slide into them from columns 1
        // and 15 either.
        EXPECT_TRUE(board->Cell(0, r).Empty());
        EXPECT_TRUE(board->Cell(16, r).Empty());
    }
    for (int c = 1; c <= 15; ++c) {
        EXPECT_TRUE(board->Cell(c, 0).Empty());
        for (int r = 1; r < 13; ++r) EXPECT_FALSE(board->Cell(c, r).Empty()) << c << "," << r;
    }
}

TEST(BoardFalling, CagesAndChainLocksSpawnButPuzzleModeDoesNot) {
    for (GameMode mode : {GameMode::kNormal, GameMode::kPuzzle}) {
        // Behind row 0 lie a hole, a cage and a chain lock. Only the cells below the cage and the
        // lock are checked.
        auto board = MakeBoard({"... ... _k-", "... ... ###"}, {.gameMode = mode});
        Step(*board, 100);
        const bool expectPieces = mode != GameMode::kPuzzle;
        EXPECT_EQ(!board->Cell(1, 1).Empty(), expectPieces) << CodeValue(mode);
        EXPECT_EQ(!board->Cell(2, 1).Empty(), expectPieces) << CodeValue(mode);
    }
}

TEST(BoardFalling, StraightFallBlocksTheVacatedCellSidewaysDoesNot) {
    auto board = MakeBoard({".3. ... ###", "... ... ###"});
    board->Update(10.0f);
    // The 3 moved down into (1, 1); (1, 0) takes nothing for 100 ms.
    EXPECT_EQ(board->Cell(1, 1).piece.kind, kC3);
    // Still the full 100 after a 10 ms update: the frame that starts the timer takes nothing off
    // it.
    EXPECT_EQ(board->Cell(1, 0).piece.settleTimer, 100.0f);

    // Sideways: (2, 0) is a hole, so (2, 1) takes the piece from the upper left at once and (1, 0) is free.
    auto side = MakeBoard({"13. ... ##_", "44. ... ###"});
    side->Update(10.0f);
    EXPECT_EQ(side->Cell(2, 1).piece.kind, kC3);
    EXPECT_EQ(side->Cell(2, 1).piece.state, PieceState::kFallingRight);
    EXPECT_EQ(side->Cell(1, 0).piece.settleTimer, 0.0f);
}

TEST(BoardFalling, TheSpellPieceIsTheTwoHundredAndSecondSpawn) {
    auto board = MakeBoard({".. .. __", ".. .. ##"});
    // Count spawns into (1, 1) by emptying it after each one.
    int spawned = 0;
    PieceKind kinds[203] = {};
    while (spawned < 203) {
        board->Update(10.0f);
        BoardCell& cell = board->MutableCell(1, 1);
        if (!cell.Empty()) {
            // Counted from 0, so the 202nd spawn is kinds[201]; its neighbours are checked as
            // well, to pin the exact place.
            kinds[spawned++] = cell.piece.kind;
            // Resetting the whole contents, not just the kind, leaves no state or timer behind
            // that could hold up the next spawn.
            cell.piece = PieceContents{};
        }
    }
    EXPECT_TRUE(IsColour(kinds[200]));
    EXPECT_EQ(kinds[201], PieceKind::kColourSpell);
    EXPECT_TRUE(IsColour(kinds[202]));
}

TEST(BoardFalling, StableOnTheFifthQuietFrame) {
    auto board = MakeBoard({".3. ... ###", "4.4 ... ###"});
    int quiet = 0;
    for (int frame = 0; frame < 200 && !board->Stable(); ++frame) {
        board->Update(10.0f);
        bool moving = false;
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 2; ++r) {
                const PieceContents& piece = board->Cell(c, r).piece;
                // An empty cell can count as moving too: the one just vacated still has its settle
                // timer running.
                moving = moving || piece.state != PieceState::kIdle || piece.settleTimer > 0;
            }
        }
        // Any movement starts the count again, so at the end it holds only the unbroken quiet
        // frames, including the one in which the board became stable.
        quiet = moving ? 0 : quiet + 1;
    }
    EXPECT_TRUE(board->Stable());
    EXPECT_EQ(quiet, 5);
}

TEST(BoardFalling, LandingSnapsThePictureOntoTheCell) {
    auto board = MakeBoard({".3.", "...", "..."});
    float lastY = board->Cell(1, 0).piece.motion.y;
    bool landed = false;
    for (int frame = 0; frame < 200 && !landed; ++frame) {
        // Cleared every frame, so the landing and the sound counted after the loop belong to the
        // last frame alone.
        board->ClearEvents();
        board->Update(16.0f);
        landed = CountEvents(*board, BoardEventType::PieceLanded) > 0;
        for (int r = 0; r < 3; ++r) {
            // The piece changes cells while its picture is still travelling, so the whole column
            // is searched for it.
            if (board->Cell(1, r).piece.kind == kC3) {
                // Falling lowers y, so the picture may pause but must never jump back up.
                EXPECT_LE(board->Cell(1, r).piece.motion.y, lastY);
                lastY = board->Cell(1, r).piece.motion.y;
            }
        }
    }
    ASSERT_TRUE(landed);
    // Compared exactly: steps of 16 ms need not end on the cell's centre, so only the snap makes
    // these equal.
    EXPECT_EQ(board->Cell(1, 2).piece.motion.y, board->CellY(2));
    EXPECT_EQ(CountSound(*board, "fall"), 1);
}

}  // namespace

namespace {

TEST(BoardFalling, BeforeAndAfterPictures) {
    // Puzzle mode: nothing new falls in, so the pictures show only how the pieces move.
    struct Case {
        const char* name;
        Picture before;
        Picture after;
    };
    // In the hole case the 3 from the upper left enters (1, 1) first and drops to (1, 2); then the
    // 2 from the upper right takes (1, 1), which gives 425 over 435.
    const Case cases[] = {
        {"a gap closes from above", {".3.", "...", ".4.", "..."}, {"...", "...", ".3.", ".4."}},
        {"a chained piece stays; the pieces beside it slide in under it", {"213 .c. ###", "4.4 ... ###", "5.5 ... ###"},
            {".1.", "434", "525"}},
        {"a hole passes nothing on; the cells below it take from the upper left, then the upper right",
            {"3.2 ... #_#", "4.5 ... ###", "4.5 ... ###"}, {"...", "425", "435"}},
        {"earth holds its piece, and nothing falls through it", {".2. ... ###", ".3. .e. ###", "... ... ###"},
            {".2.", ".3.", "..."}},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(c.before, {.gameMode = GameMode::kPuzzle});
        ASSERT_TRUE(RunUntilStable(*board)) << c.name;
        // The size comes from the after picture, whose rows hold pieces only; a before row such as
        // "213 .c. ###" has 11 characters for 3 columns.
        const int width = static_cast<int>(c.after[0].size());
        EXPECT_EQ(Pieces(*board, 0, 0, width, static_cast<int>(c.after.size())), c.after) << c.name;
    }
}

}  // namespace
