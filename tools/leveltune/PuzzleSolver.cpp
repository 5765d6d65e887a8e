// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "PuzzleSolver.h"

#include "board/rules/Board.h"

#include <memory>
#include <unordered_set>

namespace {

// Frames a move may take to play out before the search gives the branch up.
constexpr int kMaxSettleFrames = 6000;

uint64_t Mix(uint64_t hash, int64_t value) {
    hash ^= static_cast<uint64_t>(value) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccdull;
}

// What decides the rest of a puzzle: every cell's layers and piece.
uint64_t PositionKey(const Board& board) {
    uint64_t hash = 1469598103934665603ull;
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const BoardCell& cell = board.Cell(c, r);
            const int64_t packed = (static_cast<int64_t>(cell.piece.kind) & 0xff) |
                ((static_cast<int64_t>(cell.piece.direction) & 0xff) << 8) |
                ((static_cast<int64_t>(cell.back) & 0xff) << 16) | ((static_cast<int64_t>(cell.front) & 0xff) << 24) |
                ((static_cast<int64_t>(cell.frontUnder) & 0xff) << 32) |
                ((static_cast<int64_t>(cell.frontVariant) & 0xff) << 40) |
                ((static_cast<int64_t>(cell.hitPoints) & 0xff) << 48);
            hash = Mix(hash, packed);
        }
    }
    return hash;
}

// A colour left with one or two pieces can never be matched again, unless a special piece can blow it up.
bool Hopeless(const Board& board) {
    int colours[PieceKind::kColourLast + 1] = {};
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const int32_t kind = board.Cell(c, r).piece.kind;
            if (PieceKind::IsSpecial(kind)) return false;
            if (PieceKind::IsColour(kind)) ++colours[kind];
        }
    }
    for (int k = PieceKind::kColourFirst; k <= PieceKind::kColourLast; ++k) {
        if (colours[k] == 1 || colours[k] == 2) return true;
    }
    return false;
}

// Lets the board play the move out until it is quiet again (or the level is over).
bool Settle(Board& board, float frameMs) {
    for (int frame = 0; frame < kMaxSettleFrames; ++frame) {
        board.Update(frameMs);
        board.ClearEvents();
        if (board.Busy() || BoardSettled(board)) return true;
    }
    return false;
}

// The cells under the bottom panels' buttons on a challenge board.
constexpr int kCoveredRow = 12;

class Search {
public:
    Search(const PuzzleLimits& limits, PuzzleProof& proof) : limits(limits), proof(proof) {
        for (int c = 0; c < Board::kColumns; ++c)
            for (int r = 0; r < Board::kRows; ++r)
                pressable[c][r] = limits.pressable ? limits.pressable[c][r] : r != kCoveredRow;
    }

    // True when a solution was found below this position (the moves are in proof.moves).
    bool From(const Board& board, int depth) {
        if (board.LevelComplete()) return true;
        if (board.Busy() || depth >= limits.depth) return false;
        if (proof.positions >= limits.positions) {
            cutOff = true;
            return false;
        }
        if (!seen.insert(PositionKey(board)).second) return false;
        ++proof.positions;
        if (Hopeless(board)) return false;

        BoardMove moves[kMaxBoardMoves];
        const int count = FindBoardMoves(board, moves, kMaxBoardMoves);
        BoardMove favourite{};
        const bool hasFavourite = ChooseGreedyMove(board, favourite, pressable);
        for (int i = -1; i < count; ++i) {
            const BoardMove& move = i < 0 ? favourite : moves[i];
            if (i < 0 && !hasFavourite) continue;
            if (!Pressable(move)) continue;
            if (i >= 0 && hasFavourite && SameMove(move, favourite)) continue;
            auto next = std::make_unique<Board>(board);
            MakeMove(*next, move);
            next->ClearEvents();
            if (!Settle(*next, limits.frameMs)) continue;
            proof.moves.push_back(move);
            if (From(*next, depth + 1)) return true;
            proof.moves.pop_back();
            if (proof.positions >= limits.positions) {
                cutOff = true;
                return false;
            }
        }
        return false;
    }

    bool CutOff() const { return cutOff; }

private:
    static bool SameMove(const BoardMove& a, const BoardMove& b) {
        return a.column == b.column && a.row == b.row && a.toColumn == b.toColumn && a.toRow == b.toRow &&
            a.doubleClick == b.doubleClick;
    }

    bool Pressable(const BoardMove& move) const {
        return pressable[move.column][move.row] && (move.doubleClick || pressable[move.toColumn][move.toRow]);
    }

    const PuzzleLimits& limits;
    PuzzleProof& proof;
    bool pressable[Board::kColumns][Board::kRows];
    std::unordered_set<uint64_t> seen;
    bool cutOff = false;
};

}  // namespace

PuzzleProof SolvePuzzle(const LayoutRecord& record, int32_t layoutIndex, uint32_t seed, const PuzzleLimits& limits) {
    PuzzleProof proof;
    const LevelAllowance allowance = LevelAllowance::Of(record);
    auto board = std::make_unique<Board>();
    board->Random().Seed(seed);
    board->SetUp(&record, allowance.gameMode, layoutIndex, allowance.moves, allowance.totalTimeMs);
    board->ClearEvents();
    if (!Settle(*board, limits.frameMs)) return proof;
    Search search(limits, proof);
    proof.solved = search.From(*board, 0);
    proof.exhausted = !proof.solved && !search.CutOff();
    if (!proof.solved) proof.moves.clear();
    return proof;
}
