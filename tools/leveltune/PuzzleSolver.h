// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Exact search for a puzzle (game mode 1: nothing refills, so a board and a move always lead to the same
// board). Depth first over the settled boards after each move, the auto-player's favourite first, with
// every board already seen remembered so that no position is searched twice. A found sequence of moves
// is the proof that the puzzle can be solved.

#include "LevelPlay.h"

#include <cstdint>
#include <vector>

struct PuzzleProof {
    bool solved = false;
    bool exhausted = false;  // every position was searched: the puzzle has no solution
    int32_t positions = 0;   // settled boards searched
    int32_t backtracks = 0;  // moves the search took back from a dead end before it found the proof
    std::vector<BoardMove> moves;
};

// What a player meets in a puzzle beyond its proof: the fewest moves it can be solved in, and how often
// pressing random legal moves solves it.
struct PuzzleChallenge {
    int32_t fewestMoves = 0;  // 0: not found within the positions searched
    int32_t positions = 0;    // settled boards the breadth-first search met
    int32_t randomRuns = 0;
    int32_t randomWins = 0;
    double RandomWinRate() const { return randomRuns ? static_cast<double>(randomWins) / randomRuns : 0.0; }
};

struct PuzzleLimits {
    int32_t positions = 60000;
    int32_t depth = 120;
    float frameMs = kFrameMs;
    // The cells a player can press, indexed [column][row]: the screen's own controls cover the others,
    // and a proof that needs them does not hold in the game. Null: every cell but those of row 12, which
    // the bottom panels' buttons cover on a challenge board (it stands lower than a normal one).
    const bool (*pressable)[BoardGeometry::kRows] = nullptr;
};

// The board is set up from the record with the generator seeded with `seed` (puzzles with random pieces
// depend on it).
PuzzleProof SolvePuzzle(const LayoutRecord& record, int32_t layoutIndex, uint32_t seed, const PuzzleLimits& limits);

// The fewest moves, by a breadth-first search over the settled boards (at most limits.positions of them).
void FindFewestMoves(const LayoutRecord& record, int32_t layoutIndex, const PuzzleLimits& limits, PuzzleChallenge& out);
// Plays `runs` games of random legal (pressable) moves, each with its own seed from `seed` on; stops early
// once more than `stopAfterWins` were won (a negative value never stops).
void PlayRandomly(const LayoutRecord& record, int32_t layoutIndex, int32_t runs, uint32_t seed,
    const PuzzleLimits& limits, int32_t stopAfterWins, PuzzleChallenge& out);
