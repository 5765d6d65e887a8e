// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Swapping, matching, cascades and scoring on boards drawn as text pictures.
#include "BoardPicture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void Place(Board& board, int column, int row, PieceKind kind) {
    BoardCell& cell = board.MutableCell(column, row);
    cell.piece = PieceContents{};
    cell.piece.kind = kind;
    if (cell.back == BackCode::kNone) cell.back = BackCode::kClear;
}

// Sees only the events since the last ClearEvents, and compares the text of the name because equal
// names need not share a pointer.
bool HasPicture(const Board& board, const char* name) {
    for (const BoardEvent& event : board.Events()) {
        if (event.type == BoardEventType::ComboPicture && std::strcmp(event.name, name) == 0) return true;
    }
    return false;
}

TEST(BoardMatch, SwapMakingThreeScoresFivePerPieceNeverDoubled) {
    auto board = MakeBoard({"1121", "3434"});
    board->ClearEvents();
    SwapAndSettle(*board, 2, 0, 3, 0);
    EXPECT_EQ(Pieces(*board, 0, 0, 4, 2), (Picture{"...2", "3434"}));
    EXPECT_EQ(PointsShown(*board), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(CountSound(*board, "match"), 1);
    EXPECT_EQ(board->Money(), 3);  // kind 1 is the coin colour
    EXPECT_EQ(board->CounterTotal(BoardCounter::kMatchCount), 1);
    EXPECT_EQ(board->CascadeCount(), 0);
}

TEST(BoardMatch, FourInALineFromASwapScoresDoubleAndMakesASmallBomb) {
    struct Case {
        const char* backs;
        std::vector<int> points;
    };
    const Case cases[] = {
        {"####", {10, 10, 10, 10}},
        {"#f##", {10, 30, 10, 10}},
    };
    for (const Case& c : cases) {
        auto board = MakeBoard({std::string("2322 .... ") + c.backs, "4234 .... ####"});
        board->ClearEvents();
        SwapAndSettle(*board, 1, 0, 1, 1);
        EXPECT_EQ(PointsShown(*board), c.points) << c.backs;
        for (const BoardEvent& event : board->Events()) {
            if (event.type == BoardEventType::Points) {
                EXPECT_TRUE(event.flag);
                EXPECT_STREQ(event.name, event.a == 10 ? "pt10" : "pt30");
            }
        }
        EXPECT_EQ(board->Cell(1, 0).piece.kind, PieceKind::kSmallBomb);
        EXPECT_EQ(CountSound(*board, "fusionsort"), 1);
        EXPECT_EQ(CountEvents(*board, BoardEventType::FragmentsToCell), 1);
    }
}

// The swap leaves 2224 above 3334. One match sound covers the check, and (1, 0) must end empty
// because no special is made in this mode.
TEST(BoardMatch, FourInALineInPuzzleModeMakesNoSpecial) {
    auto board = MakeBoard({"2324", "3234"}, {.gameMode = GameMode::kPuzzle});
    board->ClearEvents();
    SwapAndSettle(*board, 1, 0, 1, 1);
    EXPECT_EQ(board->Cell(1, 0).piece.kind, PieceKind::kNone);
    EXPECT_EQ(CountSound(*board, "match"), 1);
    EXPECT_EQ(CountSound(*board, "fusionsort"), 0);
}

TEST(BoardMatch, LShapeOfFiveCountsEveryPieceOnceAndMakesALargeBomb) {
    auto board = MakeBoard({"2343", "2434", "3224", "2313"});
    board->ClearEvents();
    board->Press(0, 3);
    board->Press(0, 2);
    RunUntilStable(*board);
    EXPECT_EQ(PointsShown(*board), (std::vector<int>{10, 10, 10, 10, 10}));
    EXPECT_EQ(CountEvents(*board, BoardEventType::PieceExploded), 5);
    EXPECT_EQ(board->Cell(0, 2).piece.kind, PieceKind::kLargeBomb);
}

TEST(BoardMatch, RefusedSwapMovesBothPiecesBack) {
    auto board = MakeBoard({"1234", "3412"});
    const Picture before = Pieces(*board, 0, 0, 4, 2);
    board->ClearEvents();
    SwapAndSettle(*board, 0, 0, 1, 0);
    EXPECT_EQ(Pieces(*board, 0, 0, 4, 2), before);
    EXPECT_TRUE(PointsShown(*board).empty());
    EXPECT_EQ(CountSound(*board, "swapno"), 1) << "a short \"no\"";
    EXPECT_FALSE(board->Swapping());
    EXPECT_EQ(board->SelectionColumn(), -1);
    EXPECT_EQ(board->Cell(0, 0).piece.motion.x, board->CellX(0));
    EXPECT_EQ(board->Cell(0, 0).piece.motion.scale, 1.0f);
}

TEST(BoardMatch, SelectionMovesToAFarCellAndTheRightButtonDropsIt) {
    auto board = MakeBoard({"1234", "3412"});
    board->Press(0, 0);
    EXPECT_EQ(board->SelectionColumn(), 0);
    // (3, 1) is no neighbour of (0, 0), so this press moves the selection instead of swapping, and
    // the first piece must stop turning.
    board->Press(3, 1);
    EXPECT_EQ(board->SelectionColumn(), 3);
    EXPECT_EQ(board->Cell(0, 0).piece.animation, PieceAnimation::kStill);
    EXPECT_EQ(board->Cell(3, 1).piece.animation, PieceAnimation::kTurning);
    board->CancelSelection();
    EXPECT_EQ(board->SelectionColumn(), -1);
    EXPECT_FALSE(board->Swapping());
}

TEST(BoardMatch, PressOnACoveredPiecePlaysLockedAndDoesNotSelect) {
    auto board = MakeBoard({"12 g."});
    board->ClearEvents();
    // True although nothing gets selected: the press counts as handled, unlike a press after the
    // moves or the time have run out.
    EXPECT_TRUE(board->Press(0, 0));
    EXPECT_EQ(CountSound(*board, "locked"), 1);
    EXPECT_EQ(CountEvents(*board, BoardEventType::ButtonUsed), 1);
    EXPECT_EQ(board->SelectionColumn(), -1);
}

TEST(BoardMatch, SpecialSwappedWithAnyNeighbourIsAcceptedAndGoesOff) {
    auto board = MakeBoard({"3a4", "434"});
    board->ClearEvents();
    SwapAndSettle(*board, 1, 0, 1, 1);
    EXPECT_EQ(board->CounterTotal(BoardCounter::kSpellsUsed), 1);
    EXPECT_EQ(CountSound(*board, "explo1"), 1);
    // The bomb went off in (1, 1) and took its neighbours; the 4 above the right one fell in.
    EXPECT_EQ(Pieces(*board, 0, 0, 3, 2), (Picture{"3..", "..4"}));
}

TEST(BoardMatch, PiecesStillFallingAreNotMatchedUntilTheyLand) {
    // (1, 0) falls two cells into the gap between two 3s.
    auto board = MakeBoard({"434", "2.4", "3.3", "454"});
    board->ClearEvents();
    int landedFrame = -1;
    int explodedFrame = -1;
    for (int frame = 0; frame < 200 && explodedFrame < 0; ++frame) {
        board->Update(10.0f);
        if (landedFrame < 0 && CountEvents(*board, BoardEventType::PieceLanded) > 0) landedFrame = frame;
        if (CountEvents(*board, BoardEventType::PieceExploded) > 0) explodedFrame = frame;
    }
    ASSERT_GT(landedFrame, 0);
    // The check of the frame after the landing finds the line.
    EXPECT_EQ(explodedFrame, landedFrame + 1);
    EXPECT_EQ(CountEvents(*board, BoardEventType::PieceExploded), 3);
    EXPECT_EQ(CountSound(*board, "matchauto"), 1);
}

TEST(BoardMatch, CascadeSoundsAndPicturesByCount) {
    struct Step {
        const char* sound;
        const char* picture;
        bool combos;
    };
    const Step steps[] = {
        {"matchauto", nullptr, false},
        {"matchauto2", nullptr, false},
        {"matchauto3", "combo1", false},
        {"matchauto4", "combomatch", true},
        {"excellent", "combo1", false},
        {"matchauto4", "combo1", false},
    };
    auto board = MakeBoard({"...."});
    int64_t combos = 0;
    for (const Step& step : steps) {
        Place(*board, 0, 0, kC2);
        Place(*board, 1, 0, kC2);
        Place(*board, 2, 0, kC2);
        board->ClearEvents();
        board->MatchCheck();
        EXPECT_EQ(CountSound(*board, step.sound), 1) << step.sound;
        if (step.picture) {
            EXPECT_TRUE(HasPicture(*board, step.picture)) << step.picture;
        }
        combos += step.combos ? 1 : 0;
        EXPECT_EQ(board->CounterTotal(BoardCounter::kCombos), combos);
    }
    EXPECT_EQ(board->CascadeCount(), 6);
}

TEST(BoardMatch, ScanOrderRowsTopToBottomThenColumns) {
    // Two groups: the vertical one starts in row 0, so its pieces come first.
    auto board = MakeBoard({"...4", "...4", "2224"}, {.gameMode = GameMode::kPuzzle});
    board->ClearEvents();
    board->MatchCheck();
    std::vector<int> order;
    for (const BoardEvent& event : board->Events()) {
        if (event.type == BoardEventType::PieceExploded) order.push_back(event.column * 10 + event.row);
    }
    EXPECT_EQ(order, (std::vector<int>{30, 31, 32, 2, 12, 22}));
}

TEST(BoardMatch, GlassKeepsItsPieceUntilTheNextCheck) {
    auto board = MakeBoard({"333 ggg"}, {.gameMode = GameMode::kPuzzle});
    // The first check spends the match on the glass; the three 3s stay and the second check finds
    // them again.
    board->MatchCheck();
    EXPECT_EQ(Pieces(*board, 0, 0, 3, 1), (Picture{"333"}));
    EXPECT_EQ(Fronts(*board, 0, 0, 3, 1), (Picture{"..."}));
    board->MatchCheck();
    EXPECT_EQ(Pieces(*board, 0, 0, 3, 1), (Picture{"..."}));
}

TEST(BoardMatch, DoubleChainNeedsTwoMatches) {
    auto board = MakeBoard({"333 C.."}, {.gameMode = GameMode::kPuzzle});
    board->MatchCheck();
    EXPECT_EQ(Fronts(*board, 0, 0, 3, 1), (Picture{"c.."}));
    EXPECT_EQ(Pieces(*board, 0, 0, 3, 1), (Picture{"3.."}));
    EXPECT_EQ(board->CounterTotal(BoardCounter::kChains), 1);
    Place(*board, 1, 0, kC3);
    Place(*board, 2, 0, kC3);
    board->MatchCheck();
    EXPECT_EQ(Fronts(*board, 0, 0, 3, 1), (Picture{"..."}));
    EXPECT_EQ(Pieces(*board, 0, 0, 3, 1), (Picture{"3.."}));
    Place(*board, 1, 0, kC3);
    Place(*board, 2, 0, kC3);
    board->MatchCheck();
    EXPECT_EQ(Pieces(*board, 0, 0, 3, 1), (Picture{"..."}));
}

TEST(BoardMatch, BlockerThenFillThenClearScoresFiveThenFifteen) {
    auto board = MakeBoard({"333 ... b##"}, {.gameMode = GameMode::kPuzzle});
    board->ClearEvents();
    board->MatchCheck();
    EXPECT_EQ(Backs(*board, 0, 0, 3, 1), (Picture{"f##"}));
    EXPECT_EQ(PointsShown(*board), (std::vector<int>{5, 5, 5}));
    for (int c = 0; c < 3; ++c) Place(*board, c, 0, kC3);
    board->ClearEvents();
    board->MatchCheck();
    EXPECT_EQ(Backs(*board, 0, 0, 3, 1), (Picture{"###"}));
    EXPECT_EQ(PointsShown(*board), (std::vector<int>{15, 5, 5}));
    EXPECT_EQ(board->CounterTotal(BoardCounter::kTiles), 1);
}

// A special piece double-clicked while two others swap would take the piece the swap waits for: the
// double-click is refused while the swap moves and while it waits for its judgement.
TEST(BoardMatch, DoubleClickDuringASwapIsRefusedAndTheBoardSettles) {
    auto board = MakeBoard({"a3443", "24323"});
    board->Press(1, 0);
    board->Press(2, 0);
    ASSERT_TRUE(board->Swapping());
    Step(*board, 5);
    board->DoubleClick(0, 0);
    EXPECT_EQ(board->Cell(0, 0).piece.kind, PieceKind::kSmallBomb);
    while (board->Swapping() && !board->Validating()) board->Update(10.0f);
    ASSERT_TRUE(board->Validating());
    board->DoubleClick(0, 0);
    EXPECT_EQ(board->Cell(0, 0).piece.kind, PieceKind::kSmallBomb);
    ASSERT_TRUE(RunUntilStable(*board));
    EXPECT_FALSE(board->Swapping());
    // The swap made no line: both pieces went back.
    EXPECT_EQ(Pieces(*board, 0, 0, 5, 2), (Picture{"a3443", "24323"}));
    board->DoubleClick(0, 0);
    EXPECT_EQ(board->Cell(0, 0).piece.kind, PieceKind::kNone);
    EXPECT_TRUE(RunUntilStable(*board));
    EXPECT_EQ(board->StuckBoards(), 0);
}

// Whatever explosion takes a swapping piece ends the swap: its partner lands in its own cell.
TEST(BoardMatch, AnExplosionThatTakesASwappingPieceEndsTheSwap) {
    auto board = MakeBoard({"434343", "3>2434", "424343"}, {.gameMode = GameMode::kPuzzle});
    board->DoubleClick(1, 1);
    ASSERT_TRUE(board->SpellRunning());
    // Two pieces on the rocket's path caught half-way through a swap of their own.
    BoardCell& upper = board->MutableCell(3, 1);
    BoardCell& lower = board->MutableCell(3, 2);
    upper.piece.state = lower.piece.state = PieceState::kSwapping;
    upper.swapColumn = lower.swapColumn = 3;
    upper.swapRow = 2;
    lower.swapRow = 1;
    lower.swapShrinks = true;
    ASSERT_TRUE(RunUntilStable(*board, 1000));
    EXPECT_EQ(board->Cell(3, 2).piece.kind, kC3);
    EXPECT_EQ(board->Cell(3, 2).piece.state, PieceState::kIdle);
    EXPECT_EQ(board->Cell(3, 2).piece.motion.y, board->CellY(2));
    EXPECT_EQ(board->StuckBoards(), 0);
}

// The first click of a double-click selects the special piece; when it goes off the selection goes too,
// so the next click beside its cell selects instead of swapping with what fell in.
TEST(BoardMatch, DoubleClickedSpecialDropsTheSelection) {
    for (const char* row : {"3a24", "3>24", "3c24"}) {
        auto board = MakeBoard({row, "4343", "3434"});
        board->Press(1, 0);
        ASSERT_EQ(board->SelectionColumn(), 1) << row;
        board->ClearEvents();
        board->DoubleClick(1, 0);
        EXPECT_EQ(board->SelectionColumn(), -1) << row;
        EXPECT_EQ(board->SelectionRow(), -1) << row;
        EXPECT_EQ(CountEvents(*board, BoardEventType::SelectionHidden), 1) << row;
    }
}

// A board neither stable nor changing for ten seconds is a fault: it is counted and pictured, and the
// piece left in a swap state lands so that play goes on.
TEST(BoardMatch, AStuckBoardIsReportedAfterTenSecondsAndRecovers) {
    auto board = MakeBoard({"3424", "4343"});
    ASSERT_TRUE(RunUntilStable(*board));
    board->MutableCell(1, 0).piece.state = PieceState::kSwapped;  // waits for a judgement that never comes
    board->ClearEvents();
    Step(*board, 999);
    EXPECT_EQ(board->StuckBoards(), 0);
    EXPECT_FALSE(board->Stable());
    Step(*board, 2);
    EXPECT_EQ(board->StuckBoards(), 1);
    EXPECT_EQ(CountEvents(*board, BoardEventType::BoardStuck), 1);
    EXPECT_EQ(board->Cell(1, 0).piece.state, PieceState::kIdle);
    // Pieces, front, back and states of the first row.
    const std::string& picture = board->StuckPicture();
    EXPECT_EQ(picture.substr(0, picture.find('\n')),
        "3424............a ................. ####____________# 06000000000000000");
    EXPECT_TRUE(RunUntilStable(*board));
    Step(*board, 1500);
    EXPECT_EQ(board->StuckBoards(), 1);
}

}  // namespace
