// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "LayoutSummary.h"

#include "board/rules/BoardCodes.h"
#include "board/rules/BoardGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Takes its own copy, so sorting leaves the caller's order alone. An even count averages the
// middle two: 10, 20, 40, 80 gives 30. An empty list gives 0, which is why callers check the wins
// before they trust a median.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Both values arrive as doubles, so the format may only hold floating-point conversions such as
// %.0f, even for counts. A format with one conversion ignores `b`; text beyond 159 characters is
// cut off.
std::string Format(const char* format, double a, double b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// The board's frame, the time gauge and the panels leave these cells to play on; row 0 above them is
// where new pieces come from.
constexpr int kFirstPlayColumn = BoardGeometry::kFirstRefillColumn;
constexpr int kLastPlayColumn = BoardGeometry::kLastRefillColumn;
// Only the upper edge needs a row limit of its own; downwards the record's last row ends the
// check.
constexpr int kFirstPlayRow = BoardGeometry::kFirstRefillRow;

}  // namespace

// Every play counts towards the ends, means and cascades; only won plays feed the medians and the
// fastest win.
PlaySummary PlaySummary::Of(const std::vector<PlayResult>& results) {
    PlaySummary s;
    std::vector<double> moves, seconds, scores, money, boardMoney;
    double allMoves = 0, allCascades = 0;
    for (const PlayResult& r : results) {
        ++s.plays;
        allMoves += r.moves;
        allCascades += r.cascades;
        // The array has one slot for each of the five PlayEnd values; another value needs a larger
        // array, or this writes past its end.
        ++s.ends[static_cast<int>(r.end)];
        // The mean fields hold plain sums until the division after the loop.
        s.meanSpecials += r.specials;
        s.meanCascades += r.cascades;
        s.meanReshuffles += r.reshuffles;
        s.longestCascade = std::max(s.longestCascade, r.longestCascade);
        // Lost plays stop here, since the length of a play that ran out of time says nothing of
        // what a win takes.
        if (!r.Won()) continue;
        ++s.wins;
        moves.push_back(r.moves);
        seconds.push_back(r.timeMs / 1000.0);
        scores.push_back(static_cast<double>(r.score));
        money.push_back(static_cast<double>(r.money));
        boardMoney.push_back(static_cast<double>(r.boardMoney));
    }
    if (s.plays) {
        s.meanSpecials /= s.plays;
        s.meanCascades /= s.plays;
        s.meanReshuffles /= s.plays;
    }
    // Total over total, so long plays weigh more: 5 cascades in 10 moves and 3 in 30 make 8 / 40 =
    // 0.2, not the 0.3 that averaging the two rates would give.
    s.cascadesPerMove = allMoves > 0 ? allCascades / allMoves : 0;
    s.medianMoves = Median(moves);
    s.medianSeconds = Median(seconds);
    s.medianScore = Median(scores);
    s.medianMoney = Median(money);
    s.medianBoardMoney = Median(boardMoney);
    s.fastestWinSeconds = seconds.empty() ? 0 : *std::min_element(seconds.begin(), seconds.end());
    return s;
}

// A lost play becomes infinity and sorts to the end, so it still counts in the quantiles. With 6
// wins in 10 plays, the quantile for 0.75 is infinite: no time measured covers that share.
std::vector<double> PlaySeconds(const std::vector<PlayResult>& relaxedPlays) {
    std::vector<double> seconds;
    for (const PlayResult& r : relaxedPlays)
        seconds.push_back(r.Won() ? r.timeMs / 1000.0 : std::numeric_limits<double>::infinity());
    std::sort(seconds.begin(), seconds.end());
    return seconds;
}

// Counts lost plays as infinity just as PlaySeconds does, so callers must test a quantile with
// isfinite before using it as a number.
std::vector<double> PlayMoves(const std::vector<PlayResult>& relaxedPlays) {
    std::vector<double> moves;
    for (const PlayResult& r : relaxedPlays)
        moves.push_back(r.Won() ? r.moves : std::numeric_limits<double>::infinity());
    std::sort(moves.begin(), moves.end());
    return moves;
}

// Takes the value at rank ceil(share * n), without interpolating: for 10 values and a share of
// 0.75 that is the eighth, index 7. A share of 0 skips the subtraction, which would wrap the
// unsigned index around. The values must be sorted already; an empty list gives 0.
double Quantile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    const size_t k = std::min(sorted.size() - 1,
        static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - (share > 0 ? 1 : 0));
    return sorted[k];
}

// Infinite when the first-timer won too few of its relaxed plays to reach the share;
// AllowanceTableSource replaces that before rounding.
double LayoutSummary::SuggestedSeconds(double share) const { return Quantile(humanSecondsAll, share); }

// The auto-player wins three quarters of its plays within the allowance it is given, so that the level
// keeps the pass mark of timed wins.
constexpr double kAutoShare = 0.75;

// Starts from the median with its margin, rounded up, and lets the two quantiles only raise it. A
// median of 21 with a margin of 1.15 gives 24.15, so 25; if three quarters of the auto-player's
// plays need 27, the result is 27.
int32_t LayoutSummary::SuggestedMoves(double margin, double humanShare) const {
    if (allowance.gameMode != GameMode::kMoveCount || relaxed.wins == 0) return 0;
    double needed = std::ceil(relaxed.medianMoves * margin);
    const double autoMoves = Quantile(autoMovesAll, kAutoShare), humanMoves = Quantile(humanMovesAll, humanShare);
    // An infinite quantile is passed over, because converting infinity to an integer below would
    // be undefined.
    if (std::isfinite(autoMoves)) needed = std::max(needed, autoMoves);
    if (std::isfinite(humanMoves)) needed = std::max(needed, humanMoves);
    return static_cast<int32_t>(needed);
}

// Two straight lines that do not meet: 0.85 up to layout 10, falling to 0.55 at layout 47, then
// starting again near 0.65 at layout 48.
double FirstTryTarget(int32_t layout) {
    constexpr int32_t kStoryEnd = 47;
    if (layout <= kStoryEnd) return 0.85 - 0.30 * std::clamp((layout - 10) / 37.0, 0.0, 1.0);
    // Falls by 0.20 over the 252 layouts from 47 to 299: layout 173 is halfway, at 0.55, and
    // layout 299 gets 0.45.
    return 0.65 - 0.20 * (layout - kStoryEnd) / (299.0 - kStoryEnd);
}

LayoutContents LayoutContents::Of(const LayoutRecord& record) {
    LayoutContents contents;
    for (int c = 0; c < LayoutRecord::kColumns; ++c) {
        for (int r = 0; r < LayoutRecord::kRows; ++r) {
            const LayoutCell& cell = record.Cell(c, r);
            // Each layer is checked by itself, so a single cell can add up to four.
            contents.unknownCodes += (IsKnownBackCode(cell.back) ? 0 : 1) + (IsKnownMiddleCode(cell.middle) ? 0 : 1) +
                (IsKnownFrontCode(cell.front) ? 0 : 1) + (IsKnownFrontCode(cell.frontunder) ? 0 : 1);
            // Only cells with a back count as misplaced; empty ones may lie anywhere.
            if (cell.Back() != BackCode::kNone && (c < kFirstPlayColumn || c > kLastPlayColumn || r < kFirstPlayRow))
                ++contents.outsidePlayArea;
            if (cell.Back() != BackCode::kNone) ++contents.cells;
            if (cell.Back() == BackCode::kFill || cell.Back() == BackCode::kBlocker) ++contents.floorToClear;
            if (cell.Back() == BackCode::kCage) ++contents.cages;
            // A random middle on an empty cell is no piece, so the back is checked too.
            if (cell.Middle() == MiddleCode::kRandom && cell.Back() != BackCode::kNone) ++contents.randomPieces;
            if (cell.Middle() == MiddleCode::kStatuette) {
                ++contents.statuettes;
                // Only the front layer decides; earth in frontunder does not cover a statuette
                // here.
                if (!IsEarth(cell.Front())) ++contents.statuettesBare;
            }
        }
    }
    return contents;
}

namespace {

// Collects remarks that leave Passes() untouched. Judge empties the list beforehand and calls this
// for layouts that are not puzzles.
void Flag(LayoutSummary& summary, const Criteria& criteria) {
    std::vector<std::string>& flags = summary.flags;
    const GameMode mode = summary.allowance.gameMode;
    if (mode == GameMode::kDig && summary.timed.wins > 0 &&
        (summary.timed.medianMoves < criteria.digMinMoves || summary.timed.medianMoves > criteria.digMaxMoves))
        flags.push_back(
            Format("dig takes %.0f moves (%.0f to 30 wanted)", summary.timed.medianMoves, criteria.digMinMoves));
    if (mode == GameMode::kMoveCount && summary.relaxed.wins > 0) {
        // The check for a win above keeps this from dividing by the 0 that stands for no median.
        // 23 moves against a median of 20 give 1.15, reported as 15 % more.
        const double margin = summary.allowance.moves / summary.relaxed.medianMoves;
        if (margin < criteria.movesMarginLow || margin > criteria.movesMarginHigh)
            flags.push_back(Format("%.0f %% more moves than the median need (15 %% wanted)", 100 * (margin - 1)));
    }
    const double cascades = summary.timed.cascadesPerMove;
    if (cascades < criteria.minCascadesPerMove || cascades > criteria.maxCascadesPerMove)
        flags.push_back(Format("%.2f free cascades a move", cascades));
    const double target = FirstTryTarget(summary.index), firstTry = summary.humanTimed.WinRate();
    // With the default slack of 0.15, layout 47 with its target of 0.55 is flagged below 40 % of
    // first tries won.
    if (summary.humanTimed.plays > 0 && firstTry < target - criteria.firstTrySlack)
        flags.push_back(
            Format("a new player wins %.0f %% of first tries (%.0f %% wanted)", 100 * firstTry, 100 * target));
}

}  // namespace

// Clears both lists first, so a summary can be judged again after its numbers change. The checks
// of the board's contents come first and apply to every layout; after them puzzles and played
// levels are judged by different evidence.
void Judge(LayoutSummary& summary, const Criteria& criteria) {
    std::vector<std::string>& failures = summary.failures;
    failures.clear();
    summary.flags.clear();
    const GameMode mode = summary.allowance.gameMode;
    const LayoutContents& contents = summary.contents;
    if (contents.unknownCodes > 0) failures.push_back(Format("%.0f unknown cell code(s)", contents.unknownCodes));
    if (contents.outsidePlayArea > 0)
        failures.push_back(Format("%.0f cell(s) outside columns 1 to 15 and rows 1 to 12", contents.outsidePlayArea));
    if (mode == GameMode::kCage && contents.cages == 0) failures.push_back("cage mode without a cage");
    // Each mode needs something left to do at the start, or the level is won at once. Cage mode
    // needs floor to clear as well as the cage checked above, so it can fail on both.
    switch (mode) {
    case GameMode::kNormal:
    case GameMode::kMoveCount:
    case GameMode::kCage:
        if (contents.floorToClear == 0) failures.push_back("no floor to clear: won at once");
        break;
    case GameMode::kDig:
        if (contents.statuettes == 0) failures.push_back("no statuette: won at once");
        if (contents.statuettesBare > 0)
            failures.push_back(Format("%.0f statuette(s) not under earth", contents.statuettesBare));
        break;
    case GameMode::kPuzzle:
        // A puzzle is one fixed board: random pieces would make it another puzzle at every visit.
        if (contents.randomPieces > 0)
            failures.push_back(Format("%.0f random piece(s) in a puzzle", contents.randomPieces));
        break;
    default: failures.push_back(Format("game mode %.0f has no goal", static_cast<double>(CodeValue(mode)))); break;
    }
    // This flag, not the game mode, selects the puzzle's criteria, so whoever fills the summary
    // must set it along with the proof and the challenge.
    if (summary.puzzle) {
        if (!summary.proof.solved) {
            failures.push_back(summary.proof.exhausted
                    ? "puzzle has no solution"
                    : Format("puzzle unsolved after %.0f positions", summary.proof.positions));
        } else if (!summary.proofWinsTimed) {
            failures.push_back("the solution does not fit in the time allowance");
        }
        // Without a backtrack, the first move the search tried was right at every step.
        if (summary.proof.solved && summary.proof.backtracks == 0)
            failures.push_back("the search never takes a move back: the puzzle solves itself");
        // A count of 0 is not judged. With the default minimum, 3 moves fail and 4 pass.
        if (summary.proof.solved && summary.challenge.fewestMoves > 0 &&
            summary.challenge.fewestMoves < criteria.puzzleMinMoves)
            failures.push_back(Format(
                "solved in %.0f moves, fewer than %.0f", summary.challenge.fewestMoves, criteria.puzzleMinMoves));
        if (summary.challenge.randomRuns > 0 && summary.challenge.RandomWinRate() >= criteria.puzzleMaxRandomWinRate)
            failures.push_back(Format("random moves solve it in %.0f %% of the runs (%.0f %% allowed)",
                100 * summary.challenge.RandomWinRate(), 100 * criteria.puzzleMaxRandomWinRate));
        // Puzzles end here: win rates and flags apply to played levels only, so a puzzle's flags
        // stay empty.
        return;
    }
    // Without a win of either kind only this is reported, not the win rate as well. A layout won
    // only in relaxed play goes on to the rate check with 0 %.
    if (summary.timed.wins == 0 && summary.relaxed.wins == 0) {
        failures.push_back("never won");
    } else if (summary.timed.WinRate() < criteria.minTimedWinRate) {
        failures.push_back(Format(
            "timed win rate %.0f %% below %.0f %%", 100 * summary.timed.WinRate(), 100 * criteria.minTimedWinRate));
    }
    if (summary.timed.wins > 0 && summary.timed.medianSeconds < criteria.minWinSeconds) {
        failures.push_back(Format("won in its first seconds (median %.1f s)", summary.timed.medianSeconds));
    }
    Flag(summary, criteria);
}

// Builds the table as C++ source text, one row per layout in index order. Puzzles are left out.
std::string AllowanceTableSource(const std::vector<LayoutSummary>& summaries, const Criteria& criteria) {
    std::string text =
        "// Time and move allowances from `leveltune --write-allowances`: the seconds in which a human-paced\n"
        "// first-timer wins the layout's share of first tries, the moves the auto-player needs at its median\n"
        "// and 15 % more, or more where the first-timer needs them for its share (at most 70 %).\n"
        "// {layout, seconds, moves}; a layout not listed keeps the allowance its work asks for.\n";
    // Pointers into the caller's list, so that sorting neither copies the summaries nor reorders
    // them.
    std::vector<const LayoutSummary*> sorted;
    for (const LayoutSummary& s : summaries)
        if (!s.puzzle) sorted.push_back(&s);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->index < b->index; });
    for (const LayoutSummary* s : sorted) {
        double seconds = s->SuggestedSeconds(FirstTryTarget(s->index));
        // Infinity cannot be converted to an integer; 600 is also the upper limit applied below.
        if (!std::isfinite(seconds)) seconds = 600;
        // The auto-player, faster than a person, still wants room for its slower seeds.
        const double autoSeconds = Quantile(s->autoSecondsAll, kAutoShare);
        // The longest need wins. With 143 s for the first-timer, a relaxed median of 90 s (135)
        // and an auto-player quantile of 130 s (149.5), the time is 149.5 s, rounded up to 150
        // below.
        seconds =
            std::max({seconds, 1.5 * s->relaxed.medianSeconds, std::isfinite(autoSeconds) ? 1.15 * autoSeconds : 0.0});
        // Rounds up to whole tens before limiting: 23 s becomes 30 and then the minimum of 60.
        const int rounded = std::clamp(static_cast<int>(std::ceil(seconds / 10.0)) * 10, 60, 600);
        char line[64];
        // The cap lowers the move share of early layouts only: layout 10 goes from 0.85 to 0.70,
        // while layout 47 keeps its 0.55.
        std::snprintf(line, sizeof line, "{%d, %d, %d},\n", s->index, rounded,
            s->SuggestedMoves(criteria.movesMargin, std::min(FirstTryTarget(s->index), kMaxHumanMovesShare)));
        text += line;
    }
    // Closes the table with layout -1, which no real index can equal.
    return text + "{-1, 0, 0},  // the end\n";
}
