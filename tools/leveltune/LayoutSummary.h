// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the plays of one layout came to, per kind of play, and whether the layout meets the criteria
// every level the story reaches must meet.

#include "LevelPlay.h"
#include "PuzzleSolver.h"

#include <cstdint>
#include <string>
#include <vector>

// The plays of one kind (timed or relaxed) of one layout.
struct PlaySummary {
    int32_t plays = 0;
    int32_t wins = 0;
    // Medians over the won plays (0 without a win): what a win takes and pays.
    double medianMoves = 0, medianSeconds = 0, medianScore = 0, medianMoney = 0;
    double medianBoardMoney = 0;  // coins and gold earth only
    double fastestWinSeconds = 0;
    double meanSpecials = 0, meanCascades = 0, meanReshuffles = 0;
    double cascadesPerMove = 0;  // over all plays: free matches for each move made
    int32_t longestCascade = 0;
    int32_t ends[5] = {};  // by PlayEnd

    double WinRate() const { return plays ? static_cast<double>(wins) / plays : 0.0; }
    static PlaySummary Of(const std::vector<PlayResult>& results);
};

// What the layout's cells hold, for the criteria and the contact sheet.
struct LayoutContents {
    int32_t cells = 0;         // playable cells
    int32_t floorToClear = 0;  // back 2 or 3
    int32_t statuettes = 0;
    int32_t statuettesBare = 0;  // statuettes not under earth
    int32_t randomPieces = 0;    // middle -1
    int32_t cages = 0;
    int32_t unknownCodes = 0;     // layer codes the board does not know (it plays them as empty)
    int32_t outsidePlayArea = 0;  // cells on the board's edge, under the gauge and the panels

    static LayoutContents Of(const LayoutRecord& record);
};

struct LayoutSummary {
    int32_t index = 0;
    LevelAllowance allowance;
    LayoutContents contents;
    PlaySummary timed, relaxed;
    // The human-paced first-timer (PlayerPace::Human), timed (a first try) and relaxed; the seconds of
    // each relaxed play, sorted, those it did not win as infinity.
    PlaySummary humanTimed, humanRelaxed;
    std::vector<double> humanSecondsAll, humanMovesAll;
    // The auto-player's relaxed plays the same way: seconds and moves.
    std::vector<double> autoSecondsAll, autoMovesAll;
    std::vector<std::string> flags;  // rules of tension and reward it misses (reported, not failing)
    // Puzzles: the proof, and its moves played at the player's pace in timed play.
    bool puzzle = false;
    PuzzleProof proof;
    PuzzleChallenge challenge;  // fewest moves and random play
    bool proofWinsTimed = false;
    double proofSeconds = 0;
    std::vector<std::string> failures;  // the criteria it misses; empty: it passes

    bool Passes() const { return failures.empty(); }
    // The time allowance (s) within which the first-timer wins the given share of first tries, and the
    // moves the auto-player needs at its median with the margin, or those within which the first-timer
    // wins the given share of its relaxed plays when that is more (0: not a move-count board).
    double SuggestedSeconds(double share) const;
    int32_t SuggestedMoves(double margin, double humanShare) const;
};

// The seconds (or moves) of each play, sorted, those not won as infinity.
std::vector<double> PlaySeconds(const std::vector<PlayResult>& relaxedPlays);
std::vector<double> PlayMoves(const std::vector<PlayResult>& relaxedPlays);
// The value under which `share` of the sorted values lie (the last for a share of 1).
double Quantile(const std::vector<double>& sorted, double share);

// The share of first tries a new player should win on this layout: most early in the story, less by
// its end, and a slowly falling share after it, where the boards keep getting harder.
double FirstTryTarget(int32_t layout);
// The share of a new player's plays a move count covers: its first-try target, but no more than this,
// so that even the early move counts ask for good moves.
constexpr double kMaxHumanMovesShare = 0.70;

struct Criteria {
    double minTimedWinRate = 0.6;
    double minWinSeconds = 10.0;  // a median win faster than this is a level won in its first seconds
    // A puzzle wants thought: this many moves at least, in an order the exact search has to look for,
    // and random legal moves solving it in fewer of the runs than this share.
    int32_t puzzleMinMoves = 4;
    int32_t puzzleRandomRuns = 400;
    double puzzleMaxRandomWinRate = 0.10;
    // A dig takes a skilled player (the auto-player, median of its timed wins) this many moves.
    double digMinMoves = 15, digMaxMoves = 30;
    // A move count allows this much more than the auto-player needs at its median.
    double movesMargin = 1.15, movesMarginLow = 1.05, movesMarginHigh = 1.30;
    // Free cascades (matches the falls make by themselves) for each move the player makes.
    double minCascadesPerMove = 0.25, maxCascadesPerMove = 1.25;
    // The first-timer's first tries may fall this far below the layout's target.
    double firstTrySlack = 0.15;
};

// The data generator's table of time and move allowances, one line per layout played: the time in which
// the first-timer wins its first-try target, the moves the auto-player needs with the margin (or the
// first-timer at its share, when more).
std::string AllowanceTableSource(const std::vector<LayoutSummary>& summaries, const Criteria& criteria);

// Fills summary.failures and summary.flags.
void Judge(LayoutSummary& summary, const Criteria& criteria);
