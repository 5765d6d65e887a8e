// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "PuzzleSolver.h"

#include "board/rules/Board.h"

#include <deque>
#include <memory>
#include <random>
#include <unordered_set>

namespace {

// Frames a move may take to play out before the search gives the branch up.
constexpr int kMaxSettleFrames = 6000;

// Folds one value into a running hash. The shifted copies of the hash make the result depend on
// the order of the values, so the same pieces in other cells normally give another key.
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
            // Each field gets a byte of its own. The mask stops a negative value from spreading
            // its sign bits over the fields above it: -1 becomes 0xff. A kind of 3 with a
            // direction of 1 packs to 0x0103.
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
    int colours[kColourCount] = {};
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const PieceKind kind = board.Cell(c, r).piece.kind;
            // One special piece anywhere ends the test, because the colour counts then prove
            // nothing.
            if (IsSpecial(kind)) return false;
            if (IsColour(kind)) ++colours[ColourIndex(kind)];
        }
    }
    // A count of 0 is a colour already cleared, and 3 or more may still match. With 3 of one
    // colour and 2 of another the answer is true. False only means that the counts do not rule a
    // solution out.
    for (int count : colours) {
        if (count == 1 || count == 2) return true;
    }
    return false;
}

// Lets the board play the move out until it is quiet again (or the level is over).
bool Settle(Board& board, float frameMs) {
    // Update() runs before the first test, so a move gets at least one frame to take effect. When
    // the frames run out the result is false and the callers drop that line of play.
    for (int frame = 0; frame < kMaxSettleFrames; ++frame) {
        board.Update(frameMs);
        board.ClearEvents();
        // Busy() ends the wait as well, so the callers test it again before they look for further
        // moves.
        if (board.Busy() || BoardSettled(board)) return true;
    }
    return false;
}

// The cells under the bottom panels' buttons on a challenge board.
constexpr int kCoveredRow = 12;

// Holds the memory of one depth-first search. limits and proof are references and must outlive the
// object. While From() runs, proof.moves is the path from the first board to the one being looked
// at.
class Search {
public:
    Search(const PuzzleLimits& limits, PuzzleProof& proof) : limits(limits), proof(proof) {
        for (int c = 0; c < Board::kColumns; ++c)
            for (int r = 0; r < Board::kRows; ++r)
                pressable[c][r] = limits.pressable ? limits.pressable[c][r] : r != kCoveredRow;
    }

    // True when a solution was found below this position (the moves are in proof.moves).
    bool From(const Board& board, int depth) {
        // The win is tested before the limits, so a board completed by the last allowed move still
        // counts as solved.
        if (board.LevelComplete()) return true;
        if (board.Busy() || depth >= limits.depth) return false;
        // The flag lets SolvePuzzle() tell a search stopped by its budget from one that ran out of
        // positions.
        if (proof.positions >= limits.positions) {
            cutOff = true;
            return false;
        }
        // insert() reports false for a key already held, so a board reached again by another order
        // of moves ends here and is not counted twice.
        if (!seen.insert(PositionKey(board)).second) return false;
        ++proof.positions;
        if (Hopeless(board)) return false;

        BoardMove moves[kMaxBoardMoves];
        const int count = FindBoardMoves(board, moves, kMaxBoardMoves);
        BoardMove favourite{};
        const bool hasFavourite = ChooseGreedyMove(board, favourite, pressable);
        // Index -1 stands for the favourite and the found moves follow. With three moves and a
        // favourite equal to moves[1], the order tried is favourite, moves[0], moves[2].
        for (int i = -1; i < count; ++i) {
            const BoardMove& move = i < 0 ? favourite : moves[i];
            if (i < 0 && !hasFavourite) continue;
            if (!Pressable(move)) continue;
            if (i >= 0 && hasFavourite && SameMove(move, favourite)) continue;
            // The move is played on a copy, so `board` stays as it was for the next move in the
            // loop.
            auto next = std::make_unique<Board>(board);
            MakeMove(*next, move);
            next->ClearEvents();
            if (!Settle(*next, limits.frameMs)) continue;
            // The move is recorded before the descent and removed only if it fails. On success
            // each level returns at once, which leaves the whole sequence in proof.moves.
            proof.moves.push_back(move);
            if (From(*next, depth + 1)) return true;
            proof.moves.pop_back();
            ++proof.backtracks;
            // Once the budget is spent the remaining moves are skipped, and each caller up the
            // recursion leaves its loop the same way.
            if (proof.positions >= limits.positions) {
                cutOff = true;
                return false;
            }
        }
        return false;
    }

    bool CutOff() const { return cutOff; }
    // A double click needs only its own cell, a swap needs both. With the default cells a swap
    // between rows 11 and 12 is refused.
    bool Pressable(const BoardMove& move) const {
        return pressable[move.column][move.row] && (move.doubleClick || pressable[move.toColumn][move.toRow]);
    }

private:
    // Direction matters: the same swap started from the other cell counts as a different move.
    static bool SameMove(const BoardMove& a, const BoardMove& b) {
        return a.column == b.column && a.row == b.row && a.toColumn == b.toColumn && a.toRow == b.toRow &&
            a.doubleClick == b.doubleClick;
    }

    const PuzzleLimits& limits;
    PuzzleProof& proof;
    bool pressable[Board::kColumns][Board::kRows];
    std::unordered_set<uint64_t> seen;
    bool cutOff = false;
};

// Seeds the generator before SetUp(), so that random pieces follow from the seed. Returns null if
// the opening board does not settle. Both callers pass seed 1 and so measure the same opening.
std::unique_ptr<Board> SetUpPuzzle(const LayoutRecord& record, int32_t layoutIndex, uint32_t seed, float frameMs) {
    const LevelAllowance allowance = LevelAllowance::Of(record);
    auto board = std::make_unique<Board>();
    board->Random().Seed(seed);
    board->SetUp(&record, allowance.gameMode, layoutIndex, allowance.moves, allowance.totalTimeMs);
    board->ClearEvents();
    if (!Settle(*board, frameMs)) return nullptr;
    return board;
}

}  // namespace

// Works through all boards of one depth before the next, so the first completed board found has
// the fewest moves. fewestMoves stays 0 when the opening does not settle or the search ends
// without a win.
void FindFewestMoves(
    const LayoutRecord& record, int32_t layoutIndex, const PuzzleLimits& limits, PuzzleChallenge& out) {
    out.fewestMoves = 0;
    out.positions = 0;
    std::unique_ptr<Board> start = SetUpPuzzle(record, layoutIndex, 1, limits.frameMs);
    if (!start) return;
    PuzzleProof unused;
    const Search rules(limits, unused);  // for its pressable cells
    // Boards are large: the queue keeps the positions of one depth only.
    std::vector<std::unique_ptr<Board>> level;
    level.push_back(std::move(start));
    // `start` has been moved from, so the key is read through level.front(). Entering it here
    // keeps a move that leads back to the opening from being queued.
    std::unordered_set<uint64_t> seen{PositionKey(*level.front())};
    for (int depth = 0; !level.empty() && depth < limits.depth; ++depth) {
        std::vector<std::unique_ptr<Board>> next;
        for (const std::unique_ptr<Board>& board : level) {
            if (board->LevelComplete()) {
                out.fewestMoves = depth;
                return;
            }
            if (board->Busy() || Hopeless(*board)) continue;
            BoardMove moves[kMaxBoardMoves];
            const int count = FindBoardMoves(*board, moves, kMaxBoardMoves);
            for (int i = 0; i < count; ++i) {
                if (!rules.Pressable(moves[i])) continue;
                auto after = std::make_unique<Board>(*board);
                MakeMove(*after, moves[i]);
                after->ClearEvents();
                if (!Settle(*after, limits.frameMs)) continue;
                if (!seen.insert(PositionKey(*after)).second) continue;
                // Only boards not met before count towards the limit.
                if (++out.positions >= limits.positions) return;
                next.push_back(std::move(after));
            }
        }
        // Frees the boards of the finished depth.
        level = std::move(next);
    }
}

void PlayRandomly(const LayoutRecord& record, int32_t layoutIndex, int32_t runs, uint32_t seed,
    const PuzzleLimits& limits, int32_t stopAfterWins, PuzzleChallenge& out) {
    out.randomRuns = out.randomWins = 0;
    std::unique_ptr<Board> start = SetUpPuzzle(record, layoutIndex, 1, limits.frameMs);
    if (!start) return;
    PuzzleProof unused;
    const Search rules(limits, unused);
    for (int32_t run = 0; run < runs; ++run) {
        // Each run has its own generator, so one run can be repeated without playing those before
        // it. Run 2 uses seed + 15838.
        std::mt19937 pick(seed + static_cast<uint32_t>(run) * 7919u);
        auto board = std::make_unique<Board>(*start);
        for (int move = 0; move < limits.depth && !board->Busy(); ++move) {
            BoardMove moves[kMaxBoardMoves];
            const int count = FindBoardMoves(*board, moves, kMaxBoardMoves);
            int pressable = 0;
            for (int i = 0; i < count; ++i) {
                // Packs the pressable moves at the front of the same array. The write index never
                // passes i, so no unread move is overwritten: if 1 and 3 of five are refused, 0, 2
                // and 4 end up in the first three places.
                if (rules.Pressable(moves[i])) moves[pressable++] = moves[i];
            }
            if (pressable == 0) break;
            MakeMove(*board, moves[std::uniform_int_distribution<int>(0, pressable - 1)(pick)]);
            board->ClearEvents();
            if (!Settle(*board, limits.frameMs)) break;
        }
        // A game that ran out of moves or did not settle still counts as played, so it lowers the
        // win rate.
        ++out.randomRuns;
        if (board->LevelComplete()) ++out.randomWins;
        // With stopAfterWins at 40 the 41st win ends the runs, and randomRuns then holds only the
        // games played so far.
        if (stopAfterWins >= 0 && out.randomWins > stopAfterWins) return;
    }
}

PuzzleProof SolvePuzzle(const LayoutRecord& record, int32_t layoutIndex, uint32_t seed, const PuzzleLimits& limits) {
    PuzzleProof proof;
    const LevelAllowance allowance = LevelAllowance::Of(record);
    auto board = std::make_unique<Board>();
    board->Random().Seed(seed);
    board->SetUp(&record, allowance.gameMode, layoutIndex, allowance.moves, allowance.totalTimeMs);
    board->ClearEvents();
    // An opening that does not settle gives the default proof, neither solved nor exhausted.
    if (!Settle(*board, limits.frameMs)) return proof;
    Search search(limits, proof);
    proof.solved = search.From(*board, 0);
    proof.exhausted = !proof.solved && !search.CutOff();
    if (!proof.solved) proof.moves.clear();
    return proof;
}
