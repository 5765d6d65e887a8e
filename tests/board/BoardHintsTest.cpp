// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The move search, hints, the reshuffle, no-more-moves, the end flags and the move finder.
#include "BoardPicture.h"

#include "board/rules/MoveFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

TEST(BoardHints, FirstMoveInScanOrderWithItsDirection) {
    struct Case {
        Picture picture;
        int column, row, direction;
    };
    const Case cases[] = {
        // A 2 comes down from above into the gap of 2.2.
        {{"3234", "2425", "3535"}, 1, 1, 1},
        // 22.2: the far 2 moves in from the right.
        {{"2242", "3535"}, 2, 0, 4},
        // A vertical line: the 4 comes from the left into (1, 2).
        {{"343", "242", "425"}, 1, 2, 3},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(c.picture, {.keepMove = false});
        ASSERT_EQ(
            Pieces(*board, 0, 0, static_cast<int>(c.picture[0].size()), static_cast<int>(c.picture.size())), c.picture);
        ASSERT_TRUE(board->HasMove()) << c.picture[0];
        EXPECT_EQ(board->Hint().column, c.column) << c.picture[0];
        EXPECT_EQ(board->Hint().row, c.row) << c.picture[0];
        EXPECT_EQ(board->Hint().direction, c.direction) << c.picture[0];
    }
}

TEST(BoardHints, CoveredPiecesAreNoMove) {
    // The only move brings the 2 of (1, 1) up, but glass covers it.
    // (Covered only after set-up, which would otherwise re-roll a board without a move.)
    auto board = MakeBoard({"2323", "3243"}, {.gameMode = GameMode::kPuzzle, .keepMove = false});
    ASSERT_EQ(Pieces(*board, 0, 0, 4, 2), (Picture{"2323", "3243"}));
    board->MutableCell(1, 1).hitPoints = 1;
    EXPECT_FALSE(board->HasMove());
    board->MutableCell(1, 1).hitPoints = 0;
    EXPECT_TRUE(board->HasMove());
}

TEST(BoardHints, ASpecialPieceIsAlwaysAMove) {
    auto board = MakeBoard({"1234", "3412", "2..c"}, {.keepMove = false});
    ASSERT_TRUE(board->HasMove());
    EXPECT_EQ(board->Hint().direction, 5);
    EXPECT_EQ(board->Hint().column, 3);
    EXPECT_EQ(board->Hint().row, 2);
}

TEST(BoardHints, HintShowsAfterSixteenQuietSecondsAndHidesOnAMatch) {
    auto board = MakeBoard({"1121", "3434"});
    ASSERT_TRUE(RunUntilStable(*board));
    board->ClearEvents();
    Step(*board, 1590);
    EXPECT_EQ(CountEvents(*board, BoardEventType::HintShown), 0);
    Step(*board, 20);
    EXPECT_EQ(CountEvents(*board, BoardEventType::HintShown), 1);
    EXPECT_EQ(CountSound(*board, "hint"), 1);
    SwapAndSettle(*board, 2, 0, 3, 0);
    EXPECT_EQ(CountEvents(*board, BoardEventType::HintHidden), 1);
}

TEST(BoardHints, PuzzleWithoutMovesFailsInsteadOfReshuffling) {
    auto board = MakeBoard({"1234", "3412"}, {.gameMode = GameMode::kPuzzle, .keepMove = false});
    // The set-up found no move and re-rolled the board; take the move away again.
    const PieceKind kinds[2][4] = {{kC1, kC2, kC3, kC4}, {kC3, kC4, kC1, kC2}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) board->MutableCell(c, r).piece.kind = kinds[r][c];
    }
    ASSERT_FALSE(board->HasMove());
    board->ClearEvents();
    Step(*board, 30);
    EXPECT_TRUE(board->PuzzleFailed());
    EXPECT_FALSE(board->NoMoreMoves());
    EXPECT_EQ(CountSound(*board, "timesup"), 1);
    EXPECT_EQ(CountEvents(*board, BoardEventType::Reshuffled), 0);
    // Nothing more happens once it has failed.
    board->ClearEvents();
    Step(*board, 100);
    EXPECT_EQ(board->Events().Size(), 0);
}

TEST(BoardHints, NoMoreMovesReshufflesAfterTwoSecondsAndTurnsSpecialsOrdinary) {
    Picture picture(6, "......");
    auto board = MakeBoard(picture, {.keepMove = false});
    // A full 6 x 6 board without a move.
    const PieceKind rows[6][6] = {
        {kC1, kC2, kC3, kC4, kC5, kC1},
        {kC3, kC4, kC5, kC1, kC2, kC3},
        {kC5, kC1, kC2, kC3, kC4, kC5},
        {kC2, kC3, kC4, kC5, kC1, kC2},
        {kC4, kC5, kC1, kC2, kC3, kC4},
        {kC1, kC2, kC3, kC4, kC5, kC1},
    };
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) board->MutableCell(c, r).piece.kind = rows[r][c];
    }
    ASSERT_FALSE(board->HasMove());
    board->ClearEvents();
    int frames = 0;
    while (!board->NoMoreMoves() && frames++ < 100) board->Update(10.0f);
    ASSERT_TRUE(board->NoMoreMoves());
    board->MutableCell(2, 2).piece.kind = PieceKind::kRocket;  // a reshuffle makes it ordinary
    float t = 0;
    bool reshuffled = false;
    while (board->NoMoreMoves() && t < 5000) {
        board->Update(10.0f);
        t += 10;
        if (!reshuffled && CountEvents(*board, BoardEventType::Reshuffled) > 0) {
            reshuffled = true;
            EXPECT_EQ(t, 2010.0f);
            EXPECT_TRUE(board->InputLocked());
        }
    }
    EXPECT_TRUE(reshuffled);
    EXPECT_EQ(t, 2510.0f);
    EXPECT_FALSE(board->InputLocked());
    EXPECT_TRUE(board->HasMove());
    EXPECT_TRUE(IsColour(board->Cell(2, 2).piece.kind));
    EXPECT_EQ(CountSound(*board, "nomoremoves"), 1);
}

// Steps through one no-more-moves sequence; false when none started within a second.
bool RunNoMoreMoves(Board& board) {
    int frames = 0;
    while (!board.NoMoreMoves() && frames++ < 100) board.Update(10.0f);
    if (!board.NoMoreMoves()) return false;
    while (board.NoMoreMoves() && frames++ < 1000) board.Update(10.0f);
    return !board.NoMoreMoves();
}

// When no re-roll of the pieces gives a move, the holes the layout fills at random are filled anew too.
TEST(BoardHints, NoReshuffleGivesAMoveSoTheHolesAreFilledAnew) {
    auto board = MakeBoard({"12????"}, {.keepMove = false});
    for (int c = 2; c < 6; ++c) board->MutableCell(c, 0).piece = PieceContents{};
    ASSERT_FALSE(board->HasMove());
    board->ClearEvents();
    ASSERT_TRUE(RunNoMoreMoves(*board));
    EXPECT_TRUE(board->HasMove());
    for (int c = 0; c < 6; ++c) EXPECT_FALSE(board->Cell(c, 0).Empty()) << c;
    EXPECT_EQ(CountEvents(*board, BoardEventType::PictureCreated), 4);
    EXPECT_EQ(CountEvents(*board, BoardEventType::NoMoreMovesStarted), 1);
}

// Two pieces can never make a line whatever their colours: one of them becomes a bomb, which is always a
// move, at set-up as after a no-more-moves sequence. Only a board without a single free piece stops trying.
TEST(BoardHints, ABoardThatNoColoursCanSaveGetsABombAndOnlyAnEmptyBoardStops) {
    auto board = MakeBoard({"12....", "......"}, {.keepMove = false});
    EXPECT_TRUE(board->HasMove());
    EXPECT_EQ(board->Hint().direction, 5);
    EXPECT_EQ(Pieces(*board, 0, 0, 2, 1)[0].find('a'), 0u);
    board->MutableCell(0, 0).piece.kind = kC3;
    ASSERT_FALSE(board->HasMove());
    ASSERT_TRUE(RunNoMoreMoves(*board));
    EXPECT_TRUE(board->HasMove());
    EXPECT_EQ(Pieces(*board, 0, 0, 2, 1)[0].find('a'), 0u);

    auto empty = MakeBoard({"......"}, {.keepMove = false});
    empty->ClearEvents();
    Step(*empty, 2000);
    EXPECT_EQ(CountEvents(*empty, BoardEventType::NoMoreMovesStarted), 1);
    EXPECT_EQ(CountEvents(*empty, BoardEventType::NoMoreMovesEnded), 1);
    EXPECT_FALSE(empty->NoMoreMoves());
    EXPECT_FALSE(empty->Refill());
}

TEST(BoardGoals, MoveCountRunsOutButALastMoveThatWinsCompletes) {
    // One move left: the match clears the last floor tile, so the goal check wins first.
    auto board = MakeBoard(
        {"1121 f... ####", "3434 .... ####"}, {.gameMode = GameMode::kMoveCount, .moves = 1, .keepPlaying = false});
    SwapAndSettle(*board, 2, 0, 3, 0);
    EXPECT_TRUE(board->LevelComplete());
    EXPECT_FALSE(board->MovesRanOut());

    auto out = MakeBoard({"1121", "3434"}, {.gameMode = GameMode::kMoveCount, .moves = 1});
    SwapAndSettle(*out, 2, 0, 3, 0);
    Step(*out, 10);
    EXPECT_EQ(out->MovesLeft(), 0);
    EXPECT_TRUE(out->MovesRanOut());
    EXPECT_FALSE(out->Press(0, 1));
}

// A rocket swapped as the last move flies first: the moves run out once it and its clears are done.
TEST(BoardGoals, ARocketSwappedAsTheLastMoveFliesBeforeTheMovesRunOut) {
    auto board = MakeBoard({"3>2434", "424343", "343434"}, {.gameMode = GameMode::kMoveCount, .moves = 1});
    board->Press(1, 0);
    board->Press(1, 1);
    int frames = 0;
    while (!board->MovesRanOut() && frames++ < 1000) board->Update(10.0f);
    ASSERT_TRUE(board->MovesRanOut());
    EXPECT_GT(frames * 10, 1500);
    EXPECT_FALSE(board->SpellRunning());
    int exploded = 0;
    for (const BoardEvent& event : board->Events()) {
        exploded += event.type == BoardEventType::PieceExploded && event.row == 1 && event.column >= 2 ? 1 : 0;
    }
    EXPECT_EQ(exploded, 4);  // the whole path of the rocket, now in (1, 1)
    EXPECT_EQ(board->CounterTotal(BoardCounter::kRockets), 1);
}

TEST(BoardGoals, PuzzleIsWonWhenEveryCellIsEmptyBorderColumnIncluded) {
    // One swap makes the line 111 in row 0 (from the border column) and 222 in column 3.
    auto board =
        MakeBoard({"1121", "...2 .... ___#", "...2 .... ___#"}, {.gameMode = GameMode::kPuzzle, .keepMove = false});
    board->ClearEvents();
    board->Press(2, 0);
    board->Press(3, 0);
    for (int frame = 0; frame < 100 && !board->LevelComplete(); ++frame) board->Update(10.0f);
    EXPECT_TRUE(board->LevelComplete());
    EXPECT_EQ(PointsShown(*board), (std::vector<int>{10, 10, 10, 10, 10, 10}));
}

TEST(BoardMoveFinder, EveryListedMoveIsAccepted) {
    auto board = MakeBoard({"22122", "34143", "43534"}, {.keepMove = false});
    BoardMove moves[kMaxBoardMoves];
    const int count = FindBoardMoves(*board, moves, kMaxBoardMoves);
    ASSERT_GE(count, 1);
    // The board accepts every move the finder lists: each one explodes something.
    for (int i = 0; i < count; ++i) {
        auto copy = MakeBoard({"22122", "34143", "43534"}, {.keepMove = false});
        copy->Press(moves[i].column, moves[i].row);
        copy->Press(moves[i].toColumn, moves[i].toRow);
        copy->ClearEvents();
        RunUntilStable(*copy);
        EXPECT_GT(CountEvents(*copy, BoardEventType::PieceExploded), 0) << i;
    }
}

TEST(BoardMoveFinder, GreedyTakesTheFourLineAndIsDeterministic) {
    auto board = MakeBoard({"2322", "4234", "3443"}, {.keepMove = false});
    BoardMove best;
    ASSERT_TRUE(ChooseGreedyMove(*board, best));
    EXPECT_EQ(best.removed, 4);
    EXPECT_EQ(best.specialsMade, 1);
    EXPECT_EQ(best.scoreEstimate, 40);
    BoardMove again;
    ChooseGreedyMove(*board, again);
    EXPECT_EQ(again.column, best.column);
    EXPECT_EQ(again.toRow, best.toRow);
}

// A floor over a vertical chain lock over a cage, and another floor further down.
const Picture kCagePicture = {
    "22154 ..... f####", ".4235 ..... |####", ".5341 ..... k####", "33454 ..... f####", "14352 ..... #####"};

// The move the player picks works at the level's goal before its score.
TEST(BoardMoveFinder, GoalComesBeforeScore) {
    struct Case {
        const char* what;
        Picture picture;
        GameMode gameMode;
        int column, row, toColumn, toRow;  // the goal's move
        bool outscored = true;             // another move scores more
    };
    const Case cases[] = {
        // 221 2 -> a line of three over the two floors still to clear; the five-line of 3s scores more.
        {"floor", {"22124 ..... ff###", "14541 ..... #####", "33433 ..... #####", "41314 ..... #####"},
            GameMode::kNormal, 2, 0, 3, 0},
        // The line of 1s beside the earth finds the statuette; the five-line of 3s far below scores more.
        {"statuette",
            {"e1121 e.... #####", "24345 ..... #####", "45252 ..... #####", "52524 ..... #####", "33433 ..... #####",
                "41314 ..... #####"},
            GameMode::kDig, 3, 0, 4, 0},
        // Two lines of three over one floor each: the floor above the chain lock also breaks the lock.
        {"lock", kCagePicture, GameMode::kCage, 2, 0, 2, 1, false},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(c.picture, {.gameMode = c.gameMode, .keepMove = false});
        BoardMove moves[kMaxBoardMoves];
        const int count = FindBoardMoves(*board, moves, kMaxBoardMoves);
        BoardMove best;
        ASSERT_TRUE(ChooseGreedyMove(*board, best)) << c.what;
        EXPECT_EQ(std::make_tuple(best.column, best.row, best.toColumn, best.toRow),
            std::make_tuple(c.column, c.row, c.toColumn, c.toRow))
            << c.what;
        int topScore = 0;
        for (int i = 0; i < count; ++i) topScore = std::max(topScore, moves[i].scoreEstimate);
        if (c.outscored) {
            EXPECT_GT(topScore, best.scoreEstimate) << c.what << ": a move that scores more is passed over";
        }
    }
}

TEST(BoardHints, OnAGoalBoardTheHintPointsAtTheGoalsMove) {
    struct Case {
        const char* what;
        Picture picture;
        GameMode gameMode;
        int column, row, direction;  // the goal's move: this piece, its partner on that side
    };
    const Case cases[] = {
        // The same boards as above: the first move in scan order is elsewhere, the goal's is hinted.
        {"floor", {"22124 ..... ff###", "14541 ..... #####", "33433 ..... #####", "41314 ..... #####"},
            GameMode::kNormal, 2, 0, 4},
        {"statuette",
            {"e1121 e.... #####", "24345 ..... #####", "45252 ..... #####", "52524 ..... #####", "33433 ..... #####",
                "41314 ..... #####"},
            GameMode::kDig, 3, 0, 4},
        {"lock", kCagePicture, GameMode::kCage, 2, 0, 2},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(c.picture, {.gameMode = c.gameMode, .keepMove = false});
        ASSERT_TRUE(RunUntilStable(*board)) << c.what;
        Step(*board, 300);  // the board looks for moves once it has settled
        EXPECT_EQ(std::make_tuple(board->Hint().column, board->Hint().row, board->Hint().direction),
            std::make_tuple(c.column, c.row, c.direction))
            << c.what;
    }
    // A plain board keeps the first move found.
    auto plain = MakeBoard({"3234", "2425", "3535"}, {.keepMove = false});
    ASSERT_TRUE(RunUntilStable(*plain));
    Step(*plain, 300);
    EXPECT_EQ(
        std::make_tuple(plain->Hint().column, plain->Hint().row, plain->Hint().direction), std::make_tuple(1, 1, 1));
}

TEST(BoardMoveFinder, TheGoalsMoveDoesItsWork) {
    {
        auto board =
            MakeBoard({"e1121 e.... #####", "24345 ..... #####", "45252 ..... #####"}, {.gameMode = GameMode::kDig});
        BoardMove best;
        ASSERT_TRUE(ChooseGreedyMove(*board, best));
        SwapAndSettle(*board, best.column, best.row, best.toColumn, best.toRow);
        EXPECT_EQ(board->StatuettesFound(), 1);
        EXPECT_TRUE(board->LevelComplete());
    }
    {
        auto board = MakeBoard(kCagePicture, {.gameMode = GameMode::kCage, .keepMove = false});
        BoardMove best;
        ASSERT_TRUE(ChooseGreedyMove(*board, best));
        SwapAndSettle(*board, best.column, best.row, best.toColumn, best.toRow);
        EXPECT_EQ(board->CagesFreed(), 1);
    }
}

// A special piece is kept while it does no more for the goal than a plain move, and set off when its blast
// reaches floors no plain move does; without a goal (puzzles) the bigger blast simply scores more.
TEST(BoardMoveFinder, SpecialsAreKeptForWhenTheyHelpTheGoal) {
    struct Case {
        const char* what;
        Picture picture;
        GameMode gameMode;
        bool special;
    };
    const Case cases[] = {
        {"nothing to clear near either", {"2212", "3434", "a...", "...."}, GameMode::kNormal, false},
        {"a puzzle has no such goal", {"2212", "3434", "a...", "...."}, GameMode::kPuzzle, true},
        {"the bomb reaches the floors",
            {"2212 .... ####", "3434 .... ####", "a... .... ####", ".... .... ####", ".... .... ####", ".a.. .... ff##",
                "...."},
            GameMode::kNormal, true},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard(
            c.picture, {.gameMode = c.gameMode, .keepPlaying = c.gameMode != GameMode::kPuzzle, .keepMove = false});
        BoardMove best;
        ASSERT_TRUE(ChooseGreedyMove(*board, best)) << c.what;
        const bool special = IsSpecial(board->Cell(best.column, best.row).piece.kind) ||
            (!best.doubleClick && IsSpecial(board->Cell(best.toColumn, best.toRow).piece.kind));
        EXPECT_EQ(special, c.special) << c.what;
    }
}

TEST(BoardEvents, AFullListDropsEventsSafely) {
    BoardEventList list;
    for (int i = 0; i < BoardEventList::kCapacity + 10; ++i) list.Add(BoardEventType::Sound)->name = "fall";
    EXPECT_EQ(list.Size(), BoardEventList::kCapacity);
    EXPECT_EQ(list.Dropped(), 10);
}

}  // namespace

namespace {

// Runs out after a fixed number of frames.
class FrameClock : public BoardClock {
public:
    explicit FrameClock(int frames) : left(frames) {}
    bool Advance(float) override { return --left == 0; }
    int left;
};

TEST(BoardGoals, TimeUpStopsPlayAndARefusedSwapCostsNoMove) {
    auto board = MakeBoard({"1234", "3412"}, {.gameMode = GameMode::kMoveCount, .moves = 5});
    SwapAndSettle(*board, 0, 0, 1, 0);
    EXPECT_EQ(board->MovesLeft(), 5);
    FrameClock clock(3);
    board->SetClock(&clock);
    board->ClearEvents();
    Step(*board, 3);
    EXPECT_TRUE(board->TimeUp());
    EXPECT_TRUE(board->Busy());
    EXPECT_FALSE(board->Press(0, 0));
    EXPECT_EQ(board->SelectionColumn(), -1);
    board->ClearEvents();
    Step(*board, 10);
    EXPECT_EQ(board->Events().Size(), 0);
    board->SetClock(nullptr);
}

}  // namespace
