// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Special pieces, spells and obstacles.
#include "BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// Steps until the first explosion of the piece in (column, row) and returns the time it took (-1: none).
float TimeToExplosion(Board& board, int column, int row, float limitMs = 5000.0f, float dt = 10.0f) {
    // The time counts from the call, not from the start of the spell, so a caller that wants a
    // total must add up its calls. The result is a multiple of dt and includes the step in which
    // the explosion showed up.
    float t = 0;
    while (t < limitMs) {
        // Clearing before each step means that on return the board holds the events of the
        // exploding step alone. The colour spell test relies on this when it reads points and
        // sounds afterwards.
        board.ClearEvents();
        board.Update(dt);
        t += dt;
        for (const BoardEvent& event : board.Events()) {
            if (event.type == BoardEventType::PieceExploded && event.column == column && event.row == row) return t;
        }
    }
    return -1;
}

TEST(BoardSpecials, ColourSpellRemovesItsColourAfterOneAndAHalfSeconds) {
    auto board = MakeBoard({"2b4242", "353535"}, {.gameMode = GameMode::kPuzzle});
    board->Press(1, 0);
    board->Press(0, 0);
    // The swap takes a few frames; the spell starts in the frame of the check that judges it.
    int frames = 0;
    while (!board->SpellRunning() && frames++ < 100) board->Update(10.0f);
    ASSERT_TRUE(board->SpellRunning());
    board->ClearEvents();
    // The check ran before this frame's spell step: the spell's clock has one frame already.
    const float t = 10.0f + TimeToExplosion(*board, 3, 0);
    EXPECT_GT(t, 1500.0f);
    EXPECT_LE(t, 1520.0f);
    EXPECT_EQ(PointsShown(*board), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(CountSound(*board, "explo1"), 1);
    EXPECT_EQ(Pieces(*board, 0, 0, 6, 1), (Picture{"..4.4."}));
    RunUntilStable(*board);
    EXPECT_FALSE(board->SpellRunning());
}

// Without a swap the spell has no colour to remove: the piece goes at once, no neighbour explodes
// and no spell stays running, yet it still counts as used.
TEST(BoardSpecials, DoubleClickedColourSpellOnlyExplodes) {
    auto board = MakeBoard({"2b4", "353"}, {.gameMode = GameMode::kPuzzle});
    board->ClearEvents();
    board->DoubleClick(1, 0);
    EXPECT_FALSE(board->SpellRunning());
    EXPECT_EQ(board->Cell(1, 0).piece.kind, PieceKind::kNone);
    EXPECT_EQ(CountEvents(*board, BoardEventType::PieceExploded), 0);
    EXPECT_EQ(board->CounterTotal(BoardCounter::kSpellsUsed), 1);
}

TEST(BoardSpecials, DoubleClickWhileASpellRunsIsIgnored) {
    auto board = MakeBoard({"434a", "3232", "242^", "4243"}, {.gameMode = GameMode::kPuzzle});
    board->DoubleClick(3, 2);
    EXPECT_TRUE(board->SpellRunning());
    board->DoubleClick(3, 0);
    EXPECT_EQ(board->Cell(3, 0).piece.kind, PieceKind::kSmallBomb);
    EXPECT_EQ(board->CounterTotal(BoardCounter::kSpellsUsed), 1);
}

TEST(BoardSpecials, RocketUpClearsItsColumnNearestFirstEveryHundredAndFiftyMs) {
    auto board = MakeBoard({"434", "323", "242", "4^4", "424"}, {.gameMode = GameMode::kPuzzle});
    board->DoubleClick(1, 3);
    const float first = TimeToExplosion(*board, 1, 2);
    const float second = first + TimeToExplosion(*board, 1, 1);
    EXPECT_GT(first, 500.0f);
    EXPECT_LE(first, 510.0f);
    EXPECT_GT(second, 650.0f);
    EXPECT_LE(second, 660.0f);
    RunUntilStable(*board);
    // Row 0 is never on a path: its 3 fell down the column.
    EXPECT_EQ(Pieces(*board, 1, 0, 1, 5), (Picture{".", ".", ".", "3", "2"}));
    EXPECT_EQ(board->CounterTotal(BoardCounter::kRockets), 1);
}

TEST(BoardSpecials, ARocketOnAPathFliesOnTheNextTick) {
    auto board = MakeBoard({".....", "34343", "43434", "3>^42", "42423"}, {.gameMode = GameMode::kPuzzle});
    board->ClearEvents();
    board->DoubleClick(1, 3);
    // The first tick (510 ms) sets off the second rocket; its path starts on the next tick.
    const float t = TimeToExplosion(*board, 2, 2);
    EXPECT_GT(t, 650.0f);
    EXPECT_LE(t, 660.0f);
    RunUntilStable(*board);
    EXPECT_EQ(board->CounterTotal(BoardCounter::kRockets), 2);
    EXPECT_EQ(board->CounterTotal(BoardCounter::kSpellsUsed), 1);
    EXPECT_EQ(board->Cell(2, 1).piece.kind, PieceKind::kNone);
}

TEST(BoardSpecials, RocketPathTakesPiecesUnderPlanksAndLeavesThePlank) {
    auto board = MakeBoard({"3>2. ..p. ####", "4343 .... ####"}, {.gameMode = GameMode::kPuzzle});
    board->ClearEvents();
    board->DoubleClick(1, 0);
    RunUntilStable(*board);
    EXPECT_EQ(board->Cell(2, 0).piece.kind, PieceKind::kNone);
    EXPECT_EQ(board->Cell(2, 0).front, FrontCode::kPlank);
    EXPECT_EQ(PointsShown(*board), (std::vector<int>{5}));
}

TEST(BoardSpecials, SmallBombBesideAPlankCracksItButSparesThePiece) {
    auto board = MakeBoard({"3a24 .... ####", "4343 ..p. ####"}, {.gameMode = GameMode::kPuzzle});
    board->DoubleClick(1, 0);
    EXPECT_EQ(board->Cell(2, 1).front, FrontCode::kPlank);  // 10 ms later
    board->Update(10.0f);
    board->Update(10.0f);
    EXPECT_EQ(board->Cell(2, 1).front, FrontCode::kNone);
    EXPECT_EQ(board->Cell(2, 1).piece.kind, kC4);
    EXPECT_FALSE(board->Cell(2, 1).blocked);
}

TEST(BoardSpecials, LargeBombInACornerExplodesOnlyCellsThatExist) {
    auto board = MakeBoard({"c23", "342", "234"}, {.gameMode = GameMode::kPuzzle});
    board->ClearEvents();
    board->DoubleClick(0, 0);
    // (1, 0), (2, 0), (0, 1), (1, 1), (2, 1), (0, 2), (1, 2).
    EXPECT_EQ(CountEvents(*board, BoardEventType::PieceExploded), 7);
    EXPECT_EQ(Pieces(*board, 0, 0, 3, 3), (Picture{"...", "...", "..4"}));
    EXPECT_EQ(CountEvents(*board, BoardEventType::ShockWave), 1);
    EXPECT_EQ(CountEvents(*board, BoardEventType::Halo), 1);
}

TEST(BoardObstacles, PlankBecomesTheEarthBeneathStillBlocked) {
    auto layout = MakeLayout({"2224 .p.. ####"}, {.gameMode = GameMode::kPuzzle});
    layout->Cell(1, 0).frontunder = CodeValue(FrontCode::kEarth);
    // The plank covers the middle 2: the line is 2.2 for the match check, so put the line below it.
    for (int c = 0; c < 3; ++c)
        layout->Cell(c, 1) = LayoutCell::Of(BackCode::kClear, MiddleCode::kColour3, FrontCode::kNone);
    layout->Cell(3, 1) = LayoutCell::Of(BackCode::kClear, MiddleCode::kColour4, FrontCode::kNone);
    auto board = std::make_unique<Board>();
    board->Random().Seed(1);
    board->SetUp(layout.get(), GameMode::kPuzzle, 0, 80, 600000);
    board->MatchCheck();
    board->Update(10.0f);
    board->Update(10.0f);
    EXPECT_EQ(board->Cell(1, 0).front, FrontCode::kEarth);
    EXPECT_TRUE(board->Cell(1, 0).blocked);
    EXPECT_EQ(board->Cell(1, 0).piece.kind, kC2);
}

TEST(BoardObstacles, EarthIsCrackedOncePerFrame) {
    // Two lines in one check touch the earth at (1, 1).
    auto board = MakeBoard({"333.", ".2..", "444."}, {.gameMode = GameMode::kPuzzle});
    board->MutableCell(1, 1).front = FrontCode::kEarth;
    board->MutableCell(1, 1).blocked = true;
    board->MutableCell(1, 1).hitPoints = 1;
    board->ClearEvents();
    board->MatchCheck();
    EXPECT_EQ(CountEvents(*board, BoardEventType::EarthCracked), 1);
    EXPECT_EQ(CountSound(*board, "crack"), 1);
    Step(*board, 69);
    EXPECT_EQ(board->Cell(1, 1).front, FrontCode::kEarth);
    Step(*board, 2);
    EXPECT_EQ(board->Cell(1, 1).front, FrontCode::kNone);
}

TEST(BoardObstacles, GoldEarthPaysItsWorth) {
    struct Case {
        char front;
        int64_t money;
    };
    for (const Case& c : {Case{'$', 5}, Case{'G', 10}}) {
        auto board = MakeBoard({"333", std::string(".2. .") + c.front + ". ###"}, {.gameMode = GameMode::kPuzzle});
        board->MatchCheck();
        Step(*board, 80);
        EXPECT_EQ(board->Money(), c.money);
        EXPECT_EQ(board->Cell(1, 1).front, FrontCode::kNone);
    }
}

TEST(BoardObstacles, StatuetteUnderEarthIsFoundWhenTheEarthCracks) {
    auto board = MakeBoard({"333. .... ####", ".e.. .e.. ####"}, {.gameMode = GameMode::kDig});
    EXPECT_EQ(board->StatuettesLeft(), 1);
    board->ClearEvents();
    board->MatchCheck();
    EXPECT_EQ(board->StatuettesLeft(), 0);
    EXPECT_EQ(board->StatuettesFound(), 1);
    EXPECT_EQ(CountEvents(*board, BoardEventType::StatuetteFound), 1);
    board->Update(10.0f);
    EXPECT_TRUE(board->LevelComplete());
}

TEST(BoardObstacles, CageIsFreedOnlyWhenBothChainLocksAreBroken) {
    // The cage at (2, 1) has chain locks left (1, 1) and right (3, 1); floor tiles lie beyond both.
    auto layout = MakeLayout({"34243", "2.4.2", "34243"}, {.gameMode = GameMode::kCage});
    const BackCode backs[5] = {
        BackCode::kFill, BackCode::kChainLockH, BackCode::kCage, BackCode::kChainLockH, BackCode::kFill};
    for (int c = 0; c < 5; ++c) layout->Cell(c, 1).back = CodeValue(backs[c]);
    layout->Cell(2, 1).middle = CodeValue(MiddleCode::kColour5);
    auto cage = std::make_unique<Board>();
    cage->Random().Seed(1);
    cage->SetUp(layout.get(), GameMode::kCage, 0, 80, 600000);
    // A match on (0, 1) clears its floor: the lock beside it breaks, the cage still has its right lock.
    BoardCell& left = cage->MutableCell(0, 1);
    left.piece.kind = kC3;
    cage->MutableCell(0, 0).piece.kind = kC3;
    cage->MutableCell(0, 2).piece.kind = kC3;
    cage->ClearEvents();
    cage->MatchCheck();
    EXPECT_EQ(cage->Cell(1, 1).back, BackCode::kNone);
    EXPECT_EQ(cage->Cell(2, 1).back, BackCode::kCage);
    EXPECT_EQ(cage->CagesFreed(), 0);
    for (int r = 0; r < 3; ++r) {
        cage->MutableCell(4, r).piece = PieceContents{};
        cage->MutableCell(4, r).piece.kind = kC2;
    }
    cage->MatchCheck();
    EXPECT_EQ(cage->Cell(3, 1).back, BackCode::kNone);
    EXPECT_EQ(cage->Cell(2, 1).back, BackCode::kNone);
    EXPECT_EQ(cage->CagesFreed(), 1);
    EXPECT_EQ(cage->CounterTotal(BoardCounter::kCages), 1);
}

// A cage holds its piece: it cannot be selected, it is no part of a line, and a blast beside it leaves it.
TEST(BoardObstacles, ACagedPieceIsNeitherSelectedNorMatched) {
    auto board = MakeBoard({"3333 .... #k##", "4a42 .... ####", "2424 .... ####"}, {.gameMode = GameMode::kCage});
    EXPECT_TRUE(board->Press(1, 0));  // the press is used up
    EXPECT_EQ(board->SelectionColumn(), -1);
    board->ClearEvents();
    board->MatchCheck();
    EXPECT_EQ(CountEvents(*board, BoardEventType::PieceExploded), 0);  // 3 / 33 around the cage: no line
    board->DoubleClick(1, 1);
    EXPECT_EQ(board->Cell(1, 0).piece.kind, kC3);
    EXPECT_EQ(board->Cell(1, 0).back, BackCode::kCage);
    EXPECT_EQ(board->CagesFreed(), 0);
}

// Any explosion that clears a floor tile breaks the chain lock beside it, a bomb's as a match's; the cage
// is freed with its last lock, and the freed piece counts.
TEST(BoardObstacles, BombsClearingFloorBesideTheLocksFreeTheCage) {
    auto board =
        MakeBoard({"3.3.3 ..... f-k-f", "a424a ..... #####", "24242 ..... #####"}, {.gameMode = GameMode::kCage});
    board->DoubleClick(0, 1);
    EXPECT_EQ(Backs(*board, 0, 0, 5, 1), (Picture{"#_k-f"}));
    EXPECT_EQ(board->CagesFreed(), 0);
    RunUntilStable(*board);
    board->ClearEvents();
    board->DoubleClick(4, 1);
    EXPECT_EQ(Backs(*board, 0, 0, 5, 1)[0].substr(1), "___#");
    EXPECT_EQ(board->CagesFreed(), 1);
    EXPECT_EQ(board->CounterTotal(BoardCounter::kCages), 1);
    EXPECT_EQ(CountEvents(*board, BoardEventType::CageFreed), 1);
}

}  // namespace
