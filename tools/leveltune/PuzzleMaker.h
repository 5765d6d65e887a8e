// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Looks for puzzles worth the name: small boards of fixed pieces drawn at random in many figures, kept
// only when the board's own rules prove them solvable, their fewest moves are enough, the exact search
// has to take moves back, and random legal moves almost never solve them. The kept boards are written
// as the text pictures the data generator builds its puzzle layouts from.

#include "PuzzleSolver.h"

#include <cstdint>
#include <string>
#include <vector>

struct PuzzleDemands {
    int32_t minMoves = 4;
    double maxRandomWinRate = 0.10;
    int32_t randomRuns = 400;
    int32_t minBacktracks = 1;
};

struct MadePuzzle {
    std::vector<std::string> rows;  // two characters a cell (piece, then obstacle), top row first, down to row 11
    int32_t firstColumn = 1;
    std::string family;
    PuzzleProof proof;
    PuzzleChallenge challenge;
};

// A puzzle layout from its picture (rows end at row 11). Piece: '.' no cell, '0' empty floor, '1'-'5' a
// colour, 'b' small bomb, 'B' large bomb, 'u' 'd' 'r' 'l' rockets; obstacle: ' ' none, 'c' chain, 'C'
// double chain, 'g' glass.
LayoutRecord PuzzleRecord(const std::vector<std::string>& rows, int32_t firstColumn, int32_t totalTimeMs);

// Draws candidates from `seed` on until `count` puzzles meet the demands (or `tries` candidates were
// drawn), on `threads` threads. Sorted from the easiest (fewest moves, smallest search) to the hardest.
std::vector<MadePuzzle> MakePuzzles(
    int32_t count, int32_t tries, uint32_t seed, int32_t threads, const PuzzleDemands& demands);

// `count` of the pool in a ramp from its fewest moves to its most, the figures taking turns.
std::vector<MadePuzzle> PickRamp(const std::vector<MadePuzzle>& pool, int32_t count);

// The C++ table the data generator includes.
std::string PuzzleTableSource(const std::vector<MadePuzzle>& puzzles);
