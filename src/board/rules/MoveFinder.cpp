/*
 * Scans the board for swaps and double-clicks, estimates what each would remove and score, and
 * picks the best. FindBoardMoves pairs each cell with its right and lower neighbour, so a pair is
 * met once, and passes it to Evaluate, which uses SpecialEstimate when a special piece is involved
 * and otherwise counts lines with LinesThrough. The board is never changed: SwappedBoard answers
 * as if the swap had happened. ChooseGreedyMove runs the same scan and compares the results.
 */
#include "board/rules/MoveFinder.h"

#include "board/rules/Board.h"

#include <cstdlib>

namespace {

using BoardGeometry::Inside;

bool Swappable(const BoardCell& cell) {
    return !cell.Empty() && !cell.Covered() && cell.piece.state == PieceState::kIdle && cell.piece.settleTimer <= 0;
}

// The kind of (c, r) once the pieces of a and b have changed places.
struct SwappedBoard {
    const Board& board;
    int ac, ar, bc, br;
    // Only the kinds trade places; blocked and back are read from the cell itself, as they are
    // treated as part of the place, not of the piece.
    int32_t KindAt(int c, int r) const {
        if (c == ac && r == ar) return board.Cell(bc, br).piece.kind;
        if (c == bc && r == br) return board.Cell(ac, ar).piece.kind;
        return board.Cell(c, r).piece.kind;
    }
    bool Same(int c, int r, int32_t kind) const {
        // Inside comes first so that the line search can step past the edge without Cell being
        // asked for a place outside the board.
        return Inside(c, r) && !board.Cell(c, r).blocked && KindAt(c, r) == kind;
    }
};

struct LineResult {
    int removed = 0;
    int points = 0;
    bool special = false;
};

// The lines of three or more through (c, r) after the swap.
LineResult LinesThrough(const SwappedBoard& swapped, int c, int r) {
    LineResult result;
    const int32_t kind = swapped.KindAt(c, r);
    if (!PieceKind::IsColour(kind) || swapped.board.Cell(c, r).blocked) return result;
    int left = c, right = c, top = r, bottom = r;
    while (swapped.Same(left - 1, r, kind)) --left;
    while (swapped.Same(right + 1, r, kind)) ++right;
    while (swapped.Same(c, top - 1, kind)) --top;
    while (swapped.Same(c, bottom + 1, kind)) ++bottom;
    const int h = right - left + 1;
    const int v = bottom - top + 1;
    auto floorPoints = [&](int x, int y) { return swapped.board.Cell(x, y).back == BackCode::kFill ? 15 : 5; };
    if (h >= 3) {
        for (int x = left; x <= right; ++x) {
            result.points += floorPoints(x, r);
            ++result.removed;
        }
    }
    if (v >= 3) {
        for (int y = top; y <= bottom; ++y) {
            // The crossing cell was already counted in the row. A row and a column of three that
            // meet give 3 + 2 = 5 removed, which is enough to set special.
            if (y == r && h >= 3) continue;
            result.points += floorPoints(c, y);
            ++result.removed;
        }
    }
    result.special = result.removed >= 4;
    return result;
}

// The spell and rocket counts start at 1 for the piece itself. partner matters only to
// kColourSpell: nine pieces of that colour on the board give 10, a partner that is no colour gives
// 1.
int SpecialEstimate(const Board& board, int c, int r, int32_t partner) {
    const BoardCell& cell = board.Cell(c, r);
    switch (cell.piece.kind) {
    case PieceKind::kSmallBomb: return 5;
    case PieceKind::kLargeBomb: return 21;
    case PieceKind::kColourSpell: {
        if (!PieceKind::IsColour(partner)) return 1;
        int count = 1;
        for (int x = 0; x < Board::kColumns; ++x) {
            for (int y = 0; y < Board::kRows; ++y) count += board.Cell(x, y).piece.kind == partner ? 1 : 0;
        }
        return count;
    }
    case PieceKind::kRocket: {
        int count = 1;
        const int32_t direction = cell.piece.direction;
        const int dc = direction == RocketDirection::kRight ? 1 : direction == RocketDirection::kLeft ? -1 : 0;
        const int dr = direction == RocketDirection::kDown ? 1 : direction == RocketDirection::kUp ? -1 : 0;
        // Without a direction x and y would not change, and the loop below could run forever.
        if (dc == 0 && dr == 0) return count;
        // Starts one step ahead of the rocket and stops outside columns 1 to 15 and rows 1 to 12:
        // flying right from column 12 it looks at 13, 14 and 15, so the count is at most 4.
        for (int x = c + dc, y = r + dr; x >= 1 && x <= 15 && y >= 1 && y <= 12; x += dc, y += dr) {
            count += PieceKind::IsMobile(board.Cell(x, y).piece.kind) ? 1 : 0;
        }
        return count;
    }
    default: return 0;
    }
}

bool Evaluate(const Board& board, int ac, int ar, int bc, int br, BoardMove& move) {
    const BoardCell& a = board.Cell(ac, ar);
    const BoardCell& b = board.Cell(bc, br);
    if (!Swappable(a) || !Swappable(b)) return false;
    // Resets the counters, which are added to below; the caller reuses one BoardMove for two
    // calls. The contents count only when the result is true.
    move = BoardMove{static_cast<int8_t>(ac), static_cast<int8_t>(ar), static_cast<int8_t>(bc), static_cast<int8_t>(br),
                     false, 0, 0, 0};
    const bool specialA = PieceKind::IsSpecial(a.piece.kind);
    const bool specialB = PieceKind::IsSpecial(b.piece.kind);
    // A special piece makes the swap valid without a line. Small bomb against large bomb: 5 + 21 =
    // 26 removed, estimate 130.
    if (specialA || specialB) {
        if (specialA) move.removed += SpecialEstimate(board, ac, ar, b.piece.kind);
        if (specialB) move.removed += SpecialEstimate(board, bc, br, a.piece.kind);
        move.scoreEstimate = 5 * move.removed;
        return true;
    }
    const SwappedBoard swapped{board, ac, ar, bc, br};
    const LineResult atA = LinesThrough(swapped, ac, ar);
    const LineResult atB = LinesThrough(swapped, bc, br);
    move.removed = atA.removed + atB.removed;
    if (move.removed == 0) return false;
    // Both ends count together: two lines of three on plain floor remove 6 for 15 + 15 points,
    // doubled to 60.
    const bool doubled = move.removed >= 4;
    move.scoreEstimate = (atA.points + atB.points) * (doubled ? 2 : 1);
    const int32_t mode = board.GameModeValue();
    if (mode == GameMode::kNormal || mode == GameMode::kMoveCount) move.specialsMade = (atA.special ? 1 : 0) + (atB.special ? 1 : 0);
    return true;
}

}  // namespace

int FindBoardMoves(const Board& board, BoardMove* out, int capacity) {
    if (board.Busy() || board.NoMoreMoves() || board.SpellRunning() || board.Swapping() || board.InputLocked()) return 0;
    int count = 0;
    auto add = [&](const BoardMove& move) {
        if (count < capacity) out[count++] = move;
    };
    for (int r = 0; r < Board::kRows; ++r) {
        for (int c = 0; c < Board::kColumns; ++c) {
            BoardMove move;
            if (c + 1 < Board::kColumns && Evaluate(board, c, r, c + 1, r, move)) add(move);
            if (r + 1 < Board::kRows && Evaluate(board, c, r, c, r + 1, move)) add(move);
            const BoardCell& cell = board.Cell(c, r);
            if (PieceKind::IsSpecial(cell.piece.kind) && Swappable(cell)) {
                const int removed = SpecialEstimate(board, c, r, cell.piece.kind);
                add(BoardMove{static_cast<int8_t>(c), static_cast<int8_t>(r), -1, -1, true, removed, 0, 5 * removed});
            }
        }
    }
    return count;
}

bool ChooseGreedyMove(const Board& board, BoardMove& move) {
    BoardMove moves[kMaxBoardMoves];
    const int count = FindBoardMoves(board, moves, kMaxBoardMoves);
    if (count == 0) return false;
    int best = 0;
    for (int i = 1; i < count; ++i) {
        const BoardMove& m = moves[i];
        const BoardMove& b = moves[best];
        // Equal scores go to the move with more specialsMade, then to the one with more removed;
        // the strict comparisons keep the earlier move on a full tie.
        if (m.scoreEstimate > b.scoreEstimate ||
            (m.scoreEstimate == b.scoreEstimate &&
             (m.specialsMade > b.specialsMade || (m.specialsMade == b.specialsMade && m.removed > b.removed)))) {
            best = i;
        }
    }
    move = moves[best];
    return true;
}
