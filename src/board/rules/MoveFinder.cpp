// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/rules/MoveFinder.h"

#include "board/rules/Board.h"
#include "board/rules/BoardScoring.h"

#include <cstdlib>

namespace {

using BoardGeometry::Inside;

// What each cell is worth to the level's goal, built once per search.
struct GoalMap {
    // Longer than any path on the 17 by 13 board (at most 16 + 12 = 28), so it stands for "no
    // target found".
    static constexpr int kFar = 99;
    // Removing the cell's piece: the floor it clears, the chain it breaks on the way there, the lock it opens.
    int32_t direct[Board::kColumns][Board::kRows] = {};
    // A match beside the cell: the earth or plank it wears down.
    int32_t beside[Board::kColumns][Board::kRows] = {};
    // Steps to the nearest cell with something left to do.
    int32_t distance[Board::kColumns][Board::kRows] = {};
    // A new piece falling into the cell may line up with a target: the sum of a column's cells from the
    // top down to each row (a move stirs every piece above the cells it removes).
    int32_t stirred[Board::kColumns][Board::kRows] = {};
    // While this is false the other arrays must not be scored: distance may still be 0 everywhere,
    // which would read as standing on a target.
    bool any = false;
};

// Units: a floor cleared is worth 100.
constexpr int32_t kFloorValue = 100;
constexpr int32_t kDoubleFloorValue = 60;   // the first of two hits
constexpr int32_t kCoveredFloorValue = 30;  // the chain or glass goes first, the floor stays
constexpr int32_t kLockValue = 50;          // a floor beside a chain lock also breaks the lock (cage mode)
constexpr int32_t kEarthOverFloorValue = 40;
// Also the threshold by which BuildGoalMap tells a statuette's cell from ordinary digging, which
// peaks at 20 + 10 * 9 = 110; keep it above that.
constexpr int32_t kStatuetteValue = 1000;  // a crack in the earth over a statuette finds it
constexpr int32_t kEarthValue = 20;        // digging towards a statuette: more the closer it is
constexpr int32_t kEarthNearStatuette = 10;
constexpr int32_t kSpecialMadeValue = 40;  // a bomb made now clears floors later
constexpr int32_t kNearReach = 5;          // cells this close to what is left earn a little
constexpr int32_t kNearValue = 10;
constexpr int32_t kStirNext = 10;  // a new piece beside a target, or two cells off in its line
constexpr int32_t kStirTwoOff = 6;

// A double floor earns less because the hit leaves a plain fill, which is worth the full 100 to a
// later move. 0 means the cell is no target.
int32_t FloorValue(BackCode back) {
    return back == BackCode::kFill ? kFloorValue : back == BackCode::kBlocker ? kDoubleFloorValue : 0;
}

// Horizontal locks are looked for only to the left and right, vertical ones only above and below.
// Inside runs first, so cells on the board's edge can ask too.
bool NextToLock(const Board& board, int c, int r) {
    auto lock = [&](int x, int y, BackCode code) { return Inside(x, y) && board.Cell(x, y).back == code; };
    return lock(c - 1, r, BackCode::kChainLockH) || lock(c + 1, r, BackCode::kChainLockH) ||
        lock(c, r - 1, BackCode::kChainLockV) || lock(c, r + 1, BackCode::kChainLockV);
}

// City-block distances to the nearest marked cell, by one pass down and one pass up.
void ComputeDistances(GoalMap& map) {
    // The first pass seeds the targets with 0 and carries distances right and down. With a lone
    // target at (5, 5), cell (7, 5) gets 2 here, while (7, 4) still holds 99.
    for (int r = 0; r < Board::kRows; ++r) {
        for (int c = 0; c < Board::kColumns; ++c) {
            int32_t& d = map.distance[c][r];
            d = map.direct[c][r] > 0 || map.beside[c][r] > 0 ? 0 : GoalMap::kFar;
            if (c > 0 && map.distance[c - 1][r] + 1 < d) d = map.distance[c - 1][r] + 1;
            if (r > 0 && map.distance[c][r - 1] + 1 < d) d = map.distance[c][r - 1] + 1;
        }
    }
    // The reverse order means the right and lower neighbours are final when they are read. In the
    // same example (7, 4) now gets 2 + 1 = 3 from the cell below it.
    for (int r = Board::kRows - 1; r >= 0; --r) {
        for (int c = Board::kColumns - 1; c >= 0; --c) {
            int32_t& d = map.distance[c][r];
            if (c + 1 < Board::kColumns && map.distance[c + 1][r] + 1 < d) d = map.distance[c + 1][r] + 1;
            if (r + 1 < Board::kRows && map.distance[c][r + 1] + 1 < d) d = map.distance[c][r + 1] + 1;
        }
    }
}

// Works in stages that read each other: direct and beside first, then the distances to those
// cells, then the stirred sums. Expects a freshly initialised map, and leaves it untouched in
// modes without such a goal.
void BuildGoalMap(const Board& board, GoalMap& map) {
    const GameMode mode = board.GameModeValue();
    const bool floors = mode == GameMode::kNormal || mode == GameMode::kMoveCount || mode == GameMode::kCage;
    if (!floors && mode != GameMode::kDig) return;
    // One slot for each cell of the board, so the lists cannot overflow.
    int statuetteColumns[Board::kColumns * Board::kRows];
    int statuetteRows[Board::kColumns * Board::kRows];
    int statuettes = 0;
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const BoardCell& cell = board.Cell(c, r);
            // All statuettes still under earth are gathered before the digging pass below, which
            // needs the whole list to find the nearest one.
            if (cell.piece.kind == PieceKind::kStatuette && IsEarth(cell.front)) {
                statuetteColumns[statuettes] = c;
                statuetteRows[statuettes++] = r;
            }
            if (!floors) continue;
            const int32_t floor = FloorValue(cell.back);
            if (floor == 0) continue;
            // The order of these tests matters: a blocked cell is credited through matches beside
            // it, a covered one only for the first hit on its cover, and only a bare one for its
            // floor.
            if (cell.blocked) {
                map.beside[c][r] = kEarthOverFloorValue;
            } else if (cell.Covered()) {
                map.direct[c][r] = kCoveredFloorValue;
            } else {
                map.direct[c][r] = floor;
                // Only a plain fill is cleared by a single hit, so only it earns the lock as well:
                // 100 + 50 = 150.
                if (mode == GameMode::kCage && cell.back == BackCode::kFill && NextToLock(board, c, r)) {
                    map.direct[c][r] += kLockValue;
                }
            }
            map.any = true;
        }
    }
    if (mode == GameMode::kDig) {
        for (int c = 0; c < Board::kColumns; ++c) {
            for (int r = 0; r < Board::kRows; ++r) {
                const BoardCell& cell = board.Cell(c, r);
                // Planks count as well as earth, since both can stand between a match and a
                // statuette. With no statuette left to find, digging is worth nothing.
                if (!IsBlocking(cell.front) || statuettes == 0) continue;
                if (cell.piece.kind == PieceKind::kStatuette && IsEarth(cell.front)) {
                    map.beside[c][r] = kStatuetteValue;
                    continue;
                }
                int nearest = GoalMap::kFar;
                for (int i = 0; i < statuettes; ++i) {
                    const int d = std::abs(statuetteColumns[i] - c) + std::abs(statuetteRows[i] - r);
                    if (d < nearest) nearest = d;
                }
                // Three steps from a statuette gives 20 + 10 * 7 = 90; from ten steps on only the
                // base 20 is left, so the bonus never turns negative.
                map.beside[c][r] = kEarthValue + kEarthNearStatuette * (nearest < 10 ? 10 - nearest : 0);
            }
        }
        map.any = statuettes > 0;
    }
    if (!map.any) return;
    ComputeDistances(map);
    // Cells in line with a target (its floor, or the earth over a statuette).
    int32_t stir[Board::kColumns][Board::kRows] = {};
    // Each target credits the cells one and two steps away in the four directions, where a new
    // piece could join a line with it. Targets add up, and plain digging cells are left out by the
    // threshold.
    for (int c = 0; c < Board::kColumns; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const bool target = map.direct[c][r] > 0 || map.beside[c][r] >= kStatuetteValue;
            if (!target) continue;
            static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : kSteps) {
                for (int k = 1; k <= 2; ++k) {
                    const int x = c + k * step[0];
                    const int y = r + k * step[1];
                    if (Inside(x, y)) stir[x][y] += k == 1 ? kStirNext : kStirTwoOff;
                }
            }
        }
    }
    for (int c = 0; c < Board::kColumns; ++c) {
        int32_t sum = 0;
        // A running sum lets the tally read one entry for each column. A lone target at (5, 5)
        // puts 6, 10, 10 and 6 in rows 3, 4, 6 and 7 of its column, so row 4 holds 16 and row 6
        // holds 26.
        for (int r = 0; r < Board::kRows; ++r) map.stirred[c][r] = sum += stir[c][r];
    }
}

// Adds up what a set of removed cells is worth to the goal; each cell and each worn neighbour counts once.
class GoalTally {
public:
    // Keeps a reference, so the map must outlive the tally. The marks are never reset: each move
    // needs a tally of its own.
    explicit GoalTally(const GoalMap& map) : map(map) {}
    void Removed(int c, int r) {
        // Cells off the board and repeats are dropped here, so callers may pass overlapping lines
        // and blasts.
        if (!Inside(c, r) || Seen(removed, c, r)) return;
        // Rows count downwards, so the lowest cell is the one with the largest row.
        if (r > lowest[c]) lowest[c] = r;
        value += map.direct[c][r];
        // Adds 50 on a target itself, 10 at four steps and nothing from five steps on.
        if (map.distance[c][r] < kNearReach) value += kNearValue * (kNearReach - map.distance[c][r]);
        Beside(c - 1, r);
        Beside(c + 1, r);
        Beside(c, r - 1);
        Beside(c, r + 1);
    }
    // The stirred part is added only here, because the lowest row of a column can still change
    // with each Removed call.
    int32_t Value() const {
        int32_t stirred = 0;
        for (int c = 0; c < Board::kColumns; ++c) {
            if (lowest[c] >= 0) stirred += map.stirred[c][lowest[c]];
        }
        return value + stirred;
    }

private:
    // Sets the mark as it tests it, so the coordinates must have passed Inside before the call.
    static bool Seen(bool (&marks)[Board::kColumns][Board::kRows], int c, int r) {
        const bool seen = marks[c][r];
        marks[c][r] = true;
        return seen;
    }
    // Worn cells have their own marks, so two removed cells on either side of one plank credit it
    // once.
    void Beside(int c, int r) {
        if (Inside(c, r) && map.beside[c][r] > 0 && !Seen(worn, c, r)) value += map.beside[c][r];
    }
    const GoalMap& map;
    bool removed[Board::kColumns][Board::kRows] = {};
    bool worn[Board::kColumns][Board::kRows] = {};
    // -1 means nothing was removed in the column. It takes one entry for each column: a missing
    // one would start at 0 and count row 0 as removed.
    int32_t lowest[Board::kColumns] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t value = 0;
};

// Asked of both pieces of a swap, and of a special piece before a double-click is offered.
bool Swappable(const BoardCell& cell) {
    return !cell.Empty() && !cell.Covered() && !cell.Caged() && cell.piece.state == PieceState::kIdle &&
        cell.piece.settleTimer <= 0;
}

// The kind of (c, r) once the pieces of a and b have changed places.
struct SwappedBoard {
    // A view over the unchanged board: only the two kinds trade places, while fronts and backs
    // stay with their cells.
    const Board& board;
    int ac, ar, bc, br;
    PieceKind KindAt(int c, int r) const {
        if (c == ac && r == ar) return board.Cell(bc, br).piece.kind;
        if (c == bc && r == br) return board.Cell(ac, ar).piece.kind;
        return board.Cell(c, r).piece.kind;
    }
    bool Same(int c, int r, PieceKind kind) const {
        // Inside comes first because the line scans step past the edge; the false it gives there
        // is what ends them.
        return Inside(c, r) && board.Cell(c, r).InPlay() && KindAt(c, r) == kind;
    }
};

struct LineResult {
    int removed = 0;
    int points = 0;
    bool special = false;
};

// The lines of three or more through (c, r) after the swap; their cells go to the tally.
LineResult LinesThrough(const SwappedBoard& swapped, int c, int r, GoalTally& tally) {
    LineResult result;
    const PieceKind kind = swapped.KindAt(c, r);
    // A piece that is no colour makes no line, so the result stays empty and the tally is not
    // touched.
    if (!IsColour(kind) || !swapped.board.Cell(c, r).InPlay()) return result;
    int left = c, right = c, top = r, bottom = r;
    while (swapped.Same(left - 1, r, kind)) --left;
    while (swapped.Same(right + 1, r, kind)) ++right;
    while (swapped.Same(c, top - 1, kind)) --top;
    while (swapped.Same(c, bottom + 1, kind)) ++bottom;
    // Both ends are part of the run: columns 4 to 6 give 6 - 4 + 1 = 3.
    const int h = right - left + 1;
    const int v = bottom - top + 1;
    // Points depend on the floor of the cell, which does not move with the swap, so the board is
    // read directly.
    auto floorPoints = [&](int x, int y) { return BoardScoring::LinePiecePoints(swapped.board.Cell(x, y).back); };
    if (h >= 3) {
        for (int x = left; x <= right; ++x) {
            result.points += floorPoints(x, r);
            ++result.removed;
            tally.Removed(x, r);
        }
    }
    if (v >= 3) {
        for (int y = top; y <= bottom; ++y) {
            // The crossing cell was already counted by the row. Three across and three down
            // sharing a corner remove 5 pieces, not 6. When the row is too short to count, the
            // cell is taken here.
            if (y == r && h >= 3) continue;
            result.points += floorPoints(c, y);
            ++result.removed;
            tally.Removed(c, y);
        }
    }
    // The shape does not matter: four in a row and a corner of five both qualify.
    result.special = result.removed >= 4;
    return result;
}

// A quick count to go with SpecialFootprint. The bomb figures are full blasts, not reduced at the
// board's edge: 5 is the centre and four neighbours, 21 a 5 by 5 square without its corners.
int SpecialEstimate(const Board& board, int c, int r, PieceKind partner) {
    const BoardCell& cell = board.Cell(c, r);
    switch (cell.piece.kind) {
    case PieceKind::kSmallBomb: return 5;
    case PieceKind::kLargeBomb: return 21;
    case PieceKind::kColourSpell: {
        if (!IsColour(partner)) return 1;
        // Starts at 1 for the spell itself, which is not of the partner's colour.
        int count = 1;
        for (int x = 0; x < Board::kColumns; ++x) {
            for (int y = 0; y < Board::kRows; ++y) count += board.Cell(x, y).piece.kind == partner ? 1 : 0;
        }
        return count;
    }
    case PieceKind::kRocket: {
        int count = 1;
        const RocketDirection direction = cell.piece.direction;
        const int dc = direction == RocketDirection::kRight ? 1 : direction == RocketDirection::kLeft ? -1 : 0;
        const int dr = direction == RocketDirection::kDown ? 1 : direction == RocketDirection::kUp ? -1 : 0;
        // Without a direction the scan below would never leave its cell.
        if (dc == 0 && dr == 0) return count;
        // Starts beside the rocket and stops on leaving columns 1 to 15 or rows 1 to 12.
        // SpecialFootprint walks the same range, so change both together.
        for (int x = c + dc, y = r + dr; x >= 1 && x <= 15 && y >= 1 && y <= 12; x += dc, y += dr) {
            count += IsMobile(board.Cell(x, y).piece.kind) ? 1 : 0;
        }
        return count;
    }
    default: return 0;
    }
}

// The cells a special piece of this kind set off at (c, r) would remove, to the tally.
void SpecialFootprint(
    const Board& board, int c, int r, PieceKind kind, RocketDirection direction, PieceKind partner, GoalTally& tally) {
    auto blast = [&](int x, int y) {
        if (Inside(x, y) && board.Cell(x, y).InPlay() && IsMobile(board.Cell(x, y).piece.kind)) tally.Removed(x, y);
    };
    // The special's own cell is credited without the checks that blast makes for the cells around
    // it.
    tally.Removed(c, r);
    switch (kind) {
    case PieceKind::kSmallBomb:
        blast(c - 1, r);
        blast(c + 1, r);
        blast(c, r - 1);
        blast(c, r + 1);
        break;
    case PieceKind::kLargeBomb:
        for (int dr = -2; dr <= 2; ++dr) {
            for (int dc = -2; dc <= 2; ++dc) {
                // Skipping the four corners leaves 25 - 4 = 21 cells, the figure SpecialEstimate
                // uses.
                if ((dr == -2 || dr == 2) && (dc == -2 || dc == 2)) continue;
                blast(c + dc, r + dr);
            }
        }
        break;
    case PieceKind::kColourSpell:
        if (!IsColour(partner)) break;
        for (int x = 0; x < Board::kColumns; ++x) {
            for (int y = 0; y < Board::kRows; ++y) {
                if (board.Cell(x, y).piece.kind == partner) blast(x, y);
            }
        }
        break;
    case PieceKind::kRocket: {
        const int dc = direction == RocketDirection::kRight ? 1 : direction == RocketDirection::kLeft ? -1 : 0;
        const int dr = direction == RocketDirection::kDown ? 1 : direction == RocketDirection::kUp ? -1 : 0;
        if (dc == 0 && dr == 0) break;
        for (int x = c + dc, y = r + dr; x >= 1 && x <= 15 && y >= 1 && y <= 12; x += dc, y += dr) blast(x, y);
        break;
    }
    default: break;
    }
}

// Returns false for a swap that would do nothing. By then move may already be overwritten, so
// callers may use it only after true.
bool Evaluate(const Board& board, const GoalMap& goals, int ac, int ar, int bc, int br, BoardMove& move) {
    const BoardCell& a = board.Cell(ac, ar);
    const BoardCell& b = board.Cell(bc, br);
    if (!Swappable(a) || !Swappable(b)) return false;
    move = BoardMove{static_cast<int8_t>(ac), static_cast<int8_t>(ar), static_cast<int8_t>(bc), static_cast<int8_t>(br),
        false, 0, 0, 0};
    const bool specialA = IsSpecial(a.piece.kind);
    const bool specialB = IsSpecial(b.piece.kind);
    GoalTally tally(goals);
    if (specialA || specialB) {
        // A swapped special goes off in its partner's cell.
        if (specialA) {
            move.removed += SpecialEstimate(board, ac, ar, b.piece.kind);
            // Centred on the partner's cell, where the special ends up. When both pieces are
            // special the two footprints share one tally, so cells hit by both earn their goal
            // value once.
            SpecialFootprint(board, bc, br, a.piece.kind, a.piece.direction, b.piece.kind, tally);
        }
        if (specialB) {
            move.removed += SpecialEstimate(board, bc, br, a.piece.kind);
            SpecialFootprint(board, ac, ar, b.piece.kind, b.piece.direction, a.piece.kind, tally);
        }
        move.scoreEstimate = BoardScoring::kPiece * move.removed;
        move.goalValue = goals.any ? tally.Value() : 0;
        // A swap with a special needs no line to be legal.
        return true;
    }
    const SwappedBoard swapped{board, ac, ar, bc, br};
    // Either piece may complete a line in its new cell, so both ends are tried and feed the same
    // tally.
    const LineResult atA = LinesThrough(swapped, ac, ar, tally);
    const LineResult atB = LinesThrough(swapped, bc, br, tally);
    move.removed = atA.removed + atB.removed;
    if (move.removed == 0) return false;
    // Judged on both lines together: two lines of three remove 6 and are doubled, though neither
    // is long enough to make a special.
    const bool doubled = move.removed >= 4;
    move.scoreEstimate = (atA.points + atB.points) * (doubled ? BoardScoring::kDoubledFactor : 1);
    const GameMode mode = board.GameModeValue();
    // In the other modes specialsMade stays 0, so neither the bonus below nor the tie-break in
    // Better sees it.
    if (mode == GameMode::kNormal || mode == GameMode::kMoveCount)
        move.specialsMade = (atA.special ? 1 : 0) + (atB.special ? 1 : 0);
    if (goals.any) move.goalValue = tally.Value() + kSpecialMadeValue * move.specialsMade;
    return true;
}

bool UsesSpecial(const Board& board, const BoardMove& move) {
    if (IsSpecial(board.Cell(move.column, move.row).piece.kind)) return true;
    // The double-click test must come first: such a move has -1 as its target and no second cell
    // to read.
    return !move.doubleClick && IsSpecial(board.Cell(move.toColumn, move.toRow).piece.kind);
}

// True when a is the better move of the two.
bool Better(const Board& board, bool goals, const BoardMove& a, const BoardMove& b) {
    if (goals) {
        if (a.goalValue != b.goalValue) return a.goalValue > b.goalValue;
        const bool specialA = UsesSpecial(board, a);
        const bool specialB = UsesSpecial(board, b);
        // At equal goal value the move that spends no special wins, so a wins exactly when b is
        // the one using it.
        if (specialA != specialB) return specialB;
    }
    if (a.scoreEstimate != b.scoreEstimate) return a.scoreEstimate > b.scoreEstimate;
    if (a.specialsMade != b.specialsMade) return a.specialsMade > b.specialsMade;
    // Moves equal in everything give false, which lets the caller keep the one it found first.
    return a.removed > b.removed;
}

}  // namespace

// Reports no moves at all while the board is in a state that takes none, so 0 does not by itself
// mean that the board is stuck.
int FindBoardMoves(const Board& board, BoardMove* out, int capacity) {
    if (board.Busy() || board.NoMoreMoves() || board.SpellRunning() || board.Swapping() || board.InputLocked())
        return 0;
    int count = 0;
    auto add = [&](const BoardMove& move) {
        // Moves past the capacity are dropped silently. kMaxBoardMoves is ample: 16 * 13 + 17 * 12
        // = 412 swaps and at most 221 double-clicks make 633, below 663.
        if (count < capacity) out[count++] = move;
    };
    GoalMap goals;
    BuildGoalMap(board, goals);
    for (int r = 0; r < Board::kRows; ++r) {
        for (int c = 0; c < Board::kColumns; ++c) {
            BoardMove move;
            // Looking only right and down meets each pair of neighbours once; the swap is the same
            // from either side.
            if (c + 1 < Board::kColumns && Evaluate(board, goals, c, r, c + 1, r, move)) add(move);
            if (r + 1 < Board::kRows && Evaluate(board, goals, c, r, c, r + 1, move)) add(move);
            const BoardCell& cell = board.Cell(c, r);
            if (IsSpecial(cell.piece.kind) && Swappable(cell)) {
                // A double-click has no partner, so the piece's own kind is passed in its place.
                const int removed = SpecialEstimate(board, c, r, cell.piece.kind);
                BoardMove click{static_cast<int8_t>(c), static_cast<int8_t>(r), -1, -1, true, removed, 0,
                    BoardScoring::kPiece * removed};
                if (goals.any) {
                    GoalTally tally(goals);
                    SpecialFootprint(board, c, r, cell.piece.kind, cell.piece.direction, cell.piece.kind, tally);
                    click.goalValue = tally.Value();
                }
                add(click);
            }
        }
    }
    return count;
}

// Writes move only when it returns true.
bool ChooseGreedyMove(const Board& board, BoardMove& move, const bool (*pressable)[BoardGeometry::kRows]) {
    BoardMove moves[kMaxBoardMoves];
    const int count = FindBoardMoves(board, moves, kMaxBoardMoves);
    if (count == 0) return false;
    const GameMode mode = board.GameModeValue();
    const bool goals =
        mode == GameMode::kNormal || mode == GameMode::kDig || mode == GameMode::kMoveCount || mode == GameMode::kCage;
    auto usable = [&](const BoardMove& m) {
        if (!pressable) return true;
        // A double-click presses one cell only; testing it first also keeps its -1 target from
        // being used as an index.
        return pressable[m.column][m.row] && (m.doubleClick || pressable[m.toColumn][m.toRow]);
    };
    int best = -1;
    for (int i = 0; i < count; ++i) {
        // A later move replaces the best only when it is strictly better, so ties go to the first
        // in scan order.
        if (usable(moves[i]) && (best < 0 || Better(board, goals, moves[i], moves[best]))) best = i;
    }
    // Moves may exist and still all be ruled out by pressable.
    if (best < 0) return false;
    move = moves[best];
    return true;
}
