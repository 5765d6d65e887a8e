// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The board's rules on a full 17 x 13 board with obstacles while cascades run: the frame update, the
// match check, the move search, the move finder and a reshuffle, with the heap allocations per frame.
#include "AllocationCounter.h"

#include "board/rules/Board.h"
#include "board/rules/LayoutRecord.h"
#include "board/rules/MoveFinder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr float kFrameMs = 1000.0f / 60.0f;

// Every cell a floor still to clear under a random piece, holes along the top row to refill from, and
// every kind of obstacle scattered over the board.
std::unique_ptr<LayoutRecord> FullLayout() {
    auto layout = std::make_unique<LayoutRecord>();
    std::memset(layout.get(), 0, sizeof(LayoutRecord));
    layout->gamemode = CodeValue(GameMode::kNormal);
    for (int c = 0; c < LayoutRecord::kColumns; ++c) {
        for (int r = 0; r < LayoutRecord::kRows; ++r) {
            LayoutCell& cell = layout->Cell(c, r);
            cell.middle = CodeValue(MiddleCode::kRandom);
            cell.back = CodeValue(r == 0 ? BackCode::kNone : (c + r) % 3 == 0 ? BackCode::kBlocker : BackCode::kFill);
            if (r == 0) cell.middle = CodeValue(MiddleCode::kEmpty);
            const int k = (c * 7 + r * 5) % 23;
            if (r >= 2 && k == 0) cell.front = CodeValue(FrontCode::kChain);
            if (r >= 2 && k == 1) cell.front = CodeValue(FrontCode::kDoubleChain);
            if (r >= 2 && k == 2) cell.front = CodeValue(FrontCode::kGlass);
            if (r >= 8 && k == 3)
                cell.front = CodeValue(FrontCode::kPlank), cell.frontunder = CodeValue(FrontCode::kEarth);
            if (r >= 9 && k == 4) cell.front = CodeValue(FrontCode::kGoldEarth5);
        }
    }
    layout->Cell(5, 6).middle = CodeValue(MiddleCode::kSmallBomb);
    layout->Cell(11, 4).middle = CodeValue(MiddleCode::kRocketRight);
    return layout;
}

struct PlayedBoard {
    std::unique_ptr<LayoutRecord> layout = FullLayout();
    std::unique_ptr<Board> board = std::make_unique<Board>();
    uint32_t seed = 1;

    PlayedBoard() { Restart(); }
    void Restart() {
        board->Random().Seed(seed++);
        board->SetUp(layout.get(), GameMode::kNormal, 0, 80, 600000.0f);
        board->ClearEvents();
    }
    // One frame of play: the greedy move whenever the board has come to rest.
    void Frame() {
        if (board->Busy()) Restart();
        if (board->Stable() && !board->SpellRunning()) {
            BoardMove move;
            if (ChooseGreedyMove(*board, move)) {
                board->Press(move.column, move.row);
                if (move.doubleClick) {
                    board->DoubleClick(move.column, move.row);
                } else {
                    board->Press(move.toColumn, move.toRow);
                }
            }
        }
        board->Update(kFrameMs);
        board->ClearEvents();
    }
};

void BM_BoardRulesFrame(benchmark::State& state) {
    PlayedBoard played;
    for (int i = 0; i < 600; ++i) played.Frame();  // well into play: falls, cascades, obstacles
    const uint64_t before = HeapAllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        played.Frame();
        ++frames;
    }
    state.counters["heap_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(HeapAllocationCount() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_BoardRulesFrame);

void BM_BoardRulesMatchCheck(benchmark::State& state) {
    PlayedBoard played;
    for (int i = 0; i < 300; ++i) played.Frame();
    for (auto _ : state) {
        played.board->MatchCheck();
        played.board->ClearEvents();
    }
}
BENCHMARK(BM_BoardRulesMatchCheck);

// The search that finds nothing walks every cell and every pattern: the no-more-moves case.
void BM_BoardRulesHasMoveNone(benchmark::State& state) {
    PlayedBoard played;
    Board& board = *played.board;
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 1; r < Board::kRows; ++r) {
            BoardCell& cell = board.MutableCell(c, r);
            cell.piece = PieceContents{};
            cell.piece.kind = ColourKind((c + 2 * r) % kColourCount);
        }
    }
    if (board.HasMove()) state.SkipWithError("the pattern board has a move");
    for (auto _ : state) benchmark::DoNotOptimize(board.HasMove());
}
BENCHMARK(BM_BoardRulesHasMoveNone);

void BM_BoardRulesFindAllMoves(benchmark::State& state) {
    PlayedBoard played;
    for (int i = 0; i < 300; ++i) played.Frame();
    BoardMove moves[kMaxBoardMoves];
    for (auto _ : state) benchmark::DoNotOptimize(FindBoardMoves(*played.board, moves, kMaxBoardMoves));
}
BENCHMARK(BM_BoardRulesFindAllMoves);

void BM_BoardRulesReshuffle(benchmark::State& state) {
    PlayedBoard played;
    const uint64_t before = HeapAllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(played.board->Reshuffle());
        played.board->ClearEvents();
    }
    state.counters["heap_allocs"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before));
}
BENCHMARK(BM_BoardRulesReshuffle);

}  // namespace
