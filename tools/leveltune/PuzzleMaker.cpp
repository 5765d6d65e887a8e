// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "PuzzleMaker.h"

#include "board/rules/BoardCodes.h"
#include "story/PuzzlePieces.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

namespace {

constexpr int kLastRow = 11;  // a challenge board ends here (row 12 lies under the panels' buttons)
constexpr int kMaxRows = 9;   // rows 3 to 11
constexpr int kMaxWidth = 11;

using Mask = std::vector<std::vector<bool>>;  // [row][column], row 0 the picture's top

// The family is a string literal, so the bare pointer stays good; MakePuzzles copies it into the
// puzzle, and PickRamp compares it to keep like figures apart.
struct Figure {
    const char* family;
    Mask mask;
};

// Each cell starts false, which Dress later writes as ".." for no cell.
Mask Empty(int rows, int width) {
    return Mask(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(width)));
}

// Columns standing on row 11 with these heights.
Mask Profile(const std::vector<int>& heights) {
    // The tallest column sets the row count, so the list must not be empty. Heights 1, 3, 2 give
    // three rows: the first column fills only the bottom row, the second all three, the third the
    // lower two.
    const int rows = *std::max_element(heights.begin(), heights.end());
    Mask mask = Empty(rows, static_cast<int>(heights.size()));
    for (size_t c = 0; c < heights.size(); ++c)
        for (int k = 0; k < heights[c]; ++k) mask[static_cast<size_t>(rows - 1 - k)][c] = true;
    return mask;
}

// The figures a puzzle is drawn in: stacks of varied heights, and figures whose upper pieces rest on
// cells with no cell under them (arches, tables, a T), which nothing else on the boards has.
Figure DrawFigure(std::mt19937& rng) {
    // Each roll advances the shared generator, so adding, dropping or reordering rolls changes the
    // boards that a given seed yields, in Dress as well as here.
    auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    // Both bounds are included: 0 to 10 have their own case and 11 falls to the default, so the
    // twelve figures are equally likely. A new case needs a higher upper bound here.
    const int kind = roll(0, 11);
    switch (kind) {
    case 0: {  // pyramid
        const int half = roll(2, 4), peak = roll(3, 5);
        std::vector<int> h;
        // The floor of 1 keeps the outer columns on the board when the slope would run out: half 4
        // and peak 3 give heights 1 1 1 2 3 2 1 1 1.
        for (int c = -half; c <= half; ++c) h.push_back(std::max(1, peak - std::abs(c)));
        return {"pyramid", Profile(h)};
    }
    case 1: {  // valley
        const int half = roll(2, 3), low = roll(1, 2);
        std::vector<int> h;
        for (int c = -half; c <= half; ++c) h.push_back(std::min(6, low + std::abs(c)));
        return {"valley", Profile(h)};
    }
    case 2: {  // stairs
        const int width = roll(4, 6);
        std::vector<int> h;
        for (int c = 0; c < width; ++c) h.push_back(1 + c);
        if (roll(0, 1)) std::reverse(h.begin(), h.end());
        return {"stairs", Profile(h)};
    }
    case 3: {  // towers: tall and short columns in turn
        // Doubling and adding one makes the width 5 or 7, so both end columns are even-numbered
        // and tall. The tall columns share one height, while each short one rolls its own.
        const int width = roll(2, 3) * 2 + 1, tall = roll(3, 5);
        std::vector<int> h;
        for (int c = 0; c < width; ++c) h.push_back(c % 2 ? roll(1, 2) : tall);
        return {"towers", Profile(h)};
    }
    case 4: {  // zigzag
        const int width = roll(5, 8);
        std::vector<int> h;
        for (int c = 0; c < width; ++c) h.push_back(c % 2 ? 4 : 2);
        return {"zigzag", Profile(h)};
    }
    case 5: {  // block
        const int width = roll(3, 5), height = roll(3, 5);
        return {"block", Profile(std::vector<int>(static_cast<size_t>(width), height))};
    }
    case 6: {  // arch: two pillars under a lintel
        // The pillars are two columns wide at either side, so the opening is one column at width 5
        // and three at width 7.
        const int width = roll(5, 7), height = roll(4, 5), lintel = roll(1, 2);
        Mask m = Empty(height, width);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) m[r][c] = r < lintel || c < 2 || c >= width - 2;
        return {"arch", m};
    }
    case 7: {  // table: a top on three legs
        const int width = roll(5, 7), height = roll(3, 4);
        Mask m = Empty(height, width);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) m[r][c] = r < 2 || c == 0 || c == width - 1 || c == width / 2;
        return {"table", m};
    }
    case 8: {  // T
        // The stem is centred on column width / 2: one column at width 5, three at widths 6 and 7.
        const int width = roll(5, 7), height = roll(4, 6);
        Mask m = Empty(height, width);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) m[r][c] = r < 2 || std::abs(c - width / 2) <= (width > 5 ? 1 : 0);
        return {"tee", m};
    }
    case 9: {  // cup: a floor with walls
        const int width = roll(5, 7), height = roll(3, 5);
        Mask m = Empty(height, width);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) m[r][c] = r >= height - 2 || c == 0 || c == width - 1;
        return {"cup", m};
    }
    case 10: {  // two stacks under a shared roof, a well between them
        const int height = roll(4, 5);
        Mask m = Empty(height, 7);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < 7; ++c) m[r][c] = r == 0 || c < 3 || c > 3;
        return {"gate", m};
    }
    default: {  // diamond standing on its point's cell
        // The diamond has 13 cells for half 2 and 25 for half 3. Neither divides by three, so
        // Dress accepts one only when it rolls a special piece, leaving 12 or 24 colour cells.
        const int half = roll(2, 3);
        Mask m = Empty(2 * half + 1, 2 * half + 1);
        for (int r = 0; r <= 2 * half; ++r)
            for (int c = 0; c <= 2 * half; ++c) m[r][c] = std::abs(r - half) + std::abs(c - half) <= half;
        return {"diamond", m};
    }
    }
}

int Cells(const Mask& m) {
    int n = 0;
    for (const auto& row : m)
        for (bool b : row) n += b;
    return n;
}

// A line of three of one colour already on the board: it would clear itself at the start.
bool HasRun(const std::vector<std::string>& rows) {
    // Gives 0 for a place off the board, an empty cell or a special piece, so the caller can look
    // past the edges without checks of its own. The column is doubled because a cell takes two
    // characters, the piece and its obstacle.
    auto colour = [&](int r, int c) -> char {
        if (r < 0 || r >= static_cast<int>(rows.size()) || c < 0 || 2 * c >= static_cast<int>(rows[r].size())) return 0;
        const char p = rows[r][2 * c];
        return p >= '1' && p <= '5' ? p : 0;
    };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; 2 * c < static_cast<int>(rows[r].size()); ++c) {
            const char k = colour(r, c);
            if (!k) continue;
            // Looking only right and down is enough, since a line is found from its leftmost or
            // topmost piece.
            if (colour(r, c + 1) == k && colour(r, c + 2) == k) return true;
            if (colour(r + 1, c) == k && colour(r + 2, c) == k) return true;
        }
    return false;
}

// Fills a figure: colours in threes (a few pieces more where a special piece can blow them away), a
// special piece or chains on some boards, as keys the solution has to use.
bool Dress(const Mask& mask, std::mt19937& rng, std::vector<std::string>& rows) {
    auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int cells = Cells(mask);
    const bool special = roll(0, 2) == 0;
    // The special piece takes one cell and the remainder becomes strays, so the pieces exactly
    // fill the mask. With 18 cells and a special piece there are 17 colour cells: five threes, two
    // strays and the special piece.
    const int colourCells = special ? cells - 1 : cells;
    const int strays = special ? colourCells % 3 : 0;
    // Without a special piece, each colour has to come in whole threes, so a count such as 16
    // cannot be filled.
    if (!special && cells % 3 != 0) return false;
    const int triples = colourCells / 3;
    // Bounds the board at 12 to 27 cells without a special piece and 13 to 30 with one.
    if (triples < 4 || triples > 9) return false;
    const int colours = std::min(5, roll(3, 5));
    std::vector<char> pieces;
    for (int t = 0; t < triples; ++t) {
        // The first threes take a new colour each, so the colours rolled are all present when
        // there are enough threes; later ones repeat a random colour among them.
        const char k = static_cast<char>('1' + (t < colours ? t : roll(0, colours - 1)));
        pieces.insert(pieces.end(), 3, k);
    }
    for (int s = 0; s < strays; ++s) pieces.push_back(static_cast<char>('1' + roll(0, colours - 1)));
    static const char kSpecials[] = {'b', 'B', 'u', 'r', 'l', 'd'};
    if (special) pieces.push_back(kSpecials[roll(0, 5)]);
    std::shuffle(pieces.begin(), pieces.end(), rng);
    const int chains = roll(0, 3) == 0 ? roll(1, 2) : 0;

    rows.assign(mask.size(), std::string());
    size_t next = 0;
    for (size_t r = 0; r < mask.size(); ++r)
        for (size_t c = 0; c < mask[r].size(); ++c) {
            if (!mask[r][c]) {
                rows[r] += "..";
                continue;
            }
            // Reads the shuffled pieces in mask order. The index stays in range because the list
            // was built to hold exactly one piece per filled cell.
            rows[r] += pieces[next++];
            rows[r] += ' ';
        }
    // Random cells are tried until enough chains are placed. Only a colour piece with no obstacle
    // yet is taken, so no cell is chained twice; the cap of 50 tries ends the loop, and the board
    // may then have fewer chains than rolled.
    for (int placed = 0, tries = 0; placed < chains && tries < 50; ++tries) {
        const size_t r = static_cast<size_t>(roll(0, static_cast<int>(rows.size()) - 1));
        const size_t c = static_cast<size_t>(roll(0, static_cast<int>(rows[r].size() / 2) - 1));
        if (rows[r][2 * c] < '1' || rows[r][2 * c] > '5' || rows[r][2 * c + 1] != ' ') continue;
        rows[r][2 * c + 1] = roll(0, 3) == 0 ? 'C' : 'c';
        ++placed;
    }
    return !HasRun(rows);
}

constexpr int32_t kPuzzleTimeMs = 240000;

}  // namespace

// Turns the two-character rows into a layout record the solvers can play. The last string lands on
// row 11 whatever the height, so five strings fill rows 7 to 11.
LayoutRecord PuzzleRecord(const std::vector<std::string>& rows, int32_t firstColumn, int32_t totalTimeMs) {
    LayoutRecord record;
    // Cells that are not written below, including those marked '.', keep these zero bytes. The
    // record must stay a plain data type for this to be valid.
    std::memset(&record, 0, sizeof record);
    record.gamemode = CodeValue(GameMode::kPuzzle);
    record.totaltime = totalTimeMs;
    int r = kLastRow + 1 - static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        for (size_t k = 0; 2 * k < row.size(); ++k) {
            const int c = firstColumn + static_cast<int>(k);
            // Cells outside columns 1 to 15 or above row 1 are left out rather than written past
            // the grid; the row still counts, as r moves on after each string.
            if (c < 1 || c > 15 || r < 1) continue;
            const char piece = row[2 * k], front = 2 * k + 1 < row.size() ? row[2 * k + 1] : ' ';
            if (piece == '.') continue;
            LayoutCell& cell = record.Cell(c, r);
            cell.back = CodeValue(BackCode::kClear);
            cell.middle = PuzzlePieceCode(piece);
            cell.front = CodeValue(front == 'c' ? FrontCode::kChain
                    : front == 'C'              ? FrontCode::kDoubleChain
                    : front == 'g'              ? FrontCode::kGlass
                                                : FrontCode::kNone);
        }
        ++r;
    }
    return record;
}

// Draws, dresses and tests random boards on several threads until enough pass or the tries run
// out, so the result may be shorter than count. The tests run from cheap to costly: shape,
// filling, one solution, random play, then the search for the fewest moves. The result is sorted
// by fewest moves, which PickRamp depends on.
std::vector<MadePuzzle> MakePuzzles(
    int32_t count, int32_t tries, uint32_t seed, int32_t threads, const PuzzleDemands& demands) {
    std::vector<MadePuzzle> made;
    std::mutex guard;
    std::atomic<int32_t> next{0};
    // The quick limits serve the solver and the random plays that weed out most unsuitable boards;
    // the wide ones are spent only on boards that passed both.
    PuzzleLimits quick;
    quick.positions = 20000;
    PuzzleLimits wide;
    wide.positions = 40000;
    wide.depth = 16;
    auto worker = [&] {
        for (int32_t i = next++; i < tries; i = next++) {
            {
                // The lock covers just the size check, so the long searches run side by side.
                // Other threads may fill the list meanwhile, which is why the size is checked
                // again before a puzzle is added.
                std::lock_guard<std::mutex> lock(guard);
                if (static_cast<int32_t>(made.size()) >= count) return;
            }
            // The generator depends only on the seed and the try's number, not on the thread that
            // takes it. The multiplier is odd, so under 32-bit wrapping no two tries share a
            // generator seed.
            std::mt19937 rng(seed + static_cast<uint32_t>(i) * 2654435761u);
            const Figure figure = DrawFigure(rng);
            const int width = static_cast<int>(figure.mask.front().size());
            if (static_cast<int>(figure.mask.size()) > kMaxRows || width > kMaxWidth) continue;
            MadePuzzle puzzle;
            if (!Dress(figure.mask, rng, puzzle.rows)) continue;
            puzzle.family = figure.family;
            // Centres the figure on column 8: width 7 covers columns 5 to 11, width 6 columns 5 to
            // 10.
            puzzle.firstColumn = 8 - width / 2;
            const LayoutRecord record = PuzzleRecord(puzzle.rows, puzzle.firstColumn, kPuzzleTimeMs);
            puzzle.proof = SolvePuzzle(record, 0, 1, quick);
            // A solution shorter than the minimum already shows the board is too short, which
            // spares the costlier tests. A long one proves nothing yet, so the fewest moves are
            // checked again below.
            if (!puzzle.proof.solved || puzzle.proof.backtracks < demands.minBacktracks ||
                static_cast<int32_t>(puzzle.proof.moves.size()) < demands.minMoves)
                continue;
            // One less than the share of runs that may win, which keeps the win rate under the
            // limit: 400 runs at a rate of 0.1 would allow 39 wins.
            const int32_t allowedWins = static_cast<int32_t>(demands.maxRandomWinRate * demands.randomRuns) - 1;
            PlayRandomly(record, 0, demands.randomRuns, 1, quick, allowedWins, puzzle.challenge);
            if (puzzle.challenge.randomRuns < demands.randomRuns) continue;  // stopped early: too easy
            FindFewestMoves(record, 0, wide, puzzle.challenge);
            if (puzzle.challenge.fewestMoves < demands.minMoves) continue;
            std::lock_guard<std::mutex> lock(guard);
            if (static_cast<int32_t>(made.size()) < count) made.push_back(std::move(puzzle));
        }
    };
    // The calling thread works too, so one fewer is started. All are joined before the sort, which
    // reads the list without the lock.
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();
    std::sort(made.begin(), made.end(), [](const MadePuzzle& a, const MadePuzzle& b) {
        if (a.challenge.fewestMoves != b.challenge.fewestMoves)
            return a.challenge.fewestMoves < b.challenge.fewestMoves;
        return a.proof.positions < b.proof.positions;
    });
    return made;
}

// Picks up to count puzzles whose fewest moves climb evenly from the pool's least to its most. The
// pool must be sorted by fewest moves, as MakePuzzles returns it, because the least is read from
// its front.
std::vector<MadePuzzle> PickRamp(const std::vector<MadePuzzle>& pool, int32_t count) {
    std::vector<MadePuzzle> picked;
    std::vector<bool> used(pool.size());
    int32_t most = 0;
    for (const MadePuzzle& p : pool) most = std::max(most, p.challenge.fewestMoves);
    const int32_t least = pool.empty() ? 0 : pool.front().challenge.fewestMoves;
    for (int32_t k = 0; k < count; ++k) {
        // With least 4, most 10 and four puzzles, the wanted moves are 4, 6, 8 and 10. A count of
        // 1 is handled apart to avoid dividing by zero.
        const int32_t wanted = least + (count > 1 ? (most - least) * k / (count - 1) : 0);
        auto recent = [&](const std::string& family) {
            for (size_t back = 1; back <= 3 && back <= picked.size(); ++back)
                if (picked[picked.size() - back].family == family) return true;
            return false;
        };
        // The nearest in moves, a figure not seen in the last three, the larger search among equals.
        int best = -1;
        auto score = [&](size_t i) {
            // A repeated figure costs 5 and each move of distance 4. A recent figure with the
            // exact moves therefore loses to a fresh one a single move off (5 against 4), but
            // beats a fresh one two moves off (5 against 8).
            return std::abs(pool[i].challenge.fewestMoves - wanted) * 4 + (recent(pool[i].family) ? 5 : 0);
        };
        for (size_t i = 0; i < pool.size(); ++i) {
            if (used[i]) continue;
            if (best < 0 || score(i) < score(static_cast<size_t>(best)) ||
                (score(i) == score(static_cast<size_t>(best)) &&
                    pool[i].proof.positions > pool[static_cast<size_t>(best)].proof.positions))
                best = static_cast<int>(i);
        }
        // The pool is used up, so fewer than count are returned; the caller compares the size to
        // notice.
        if (best < 0) break;
        used[static_cast<size_t>(best)] = true;
        picked.push_back(pool[static_cast<size_t>(best)]);
    }
    return picked;
}

// Writes the puzzles as C++ initialisers in the order given. The limits named in the heading are
// fixed text, not taken from PuzzleDemands, so a change to the demands has to be made here too.
std::string PuzzleTableSource(const std::vector<MadePuzzle>& puzzles) {
    std::string text =
        "// The puzzle boards, easiest first, as `leveltune --make-puzzles` found them: each is solved by the\n"
        "// board's own rules in its fewest moves, its exact search takes moves back, and random legal moves\n"
        "// solve it in under a tenth of 400 tries. Two characters a cell: the piece ('.' no cell, '1'-'5' a\n"
        "// colour, 'b' 'B' bombs, 'u' 'd' 'r' 'l' rockets), then the obstacle (' ', 'c' chain, 'C' double\n"
        "// chain); the last row lies on row 11.\n"
        "// clang-format off\n";
    for (const MadePuzzle& p : puzzles) {
        char head[200];
        std::snprintf(head, sizeof head, "{\"%s\", %d, %d, %d, %d, {", p.family.c_str(), p.firstColumn,
            p.challenge.fewestMoves, p.proof.positions, p.challenge.randomWins);
        text += head;
        // Rows hold only letters, digits, dots and spaces, so they need no escaping. The nullptr
        // after them marks the end of the list, as boards differ in height.
        for (const std::string& row : p.rows) text += "\"" + row + "\", ";
        text += "nullptr}},\n";
    }
    text += "// clang-format on\n";
    return text;
}
