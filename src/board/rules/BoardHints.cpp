// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The move search, the hint, the reshuffle and the no-more-moves sequence.
#include "board/rules/Board.h"

#include "board/rules/MoveFinder.h"

// Finds a swap that would complete a line, offers it as the hint, and gives the board new pieces
// when no such swap exists. HasMove scans the cells and asks FindMove, which leaves its result in
// the shared hint record, so a successful search has already loaded the hint. HintUpdate, ShowHint
// and HideHint turn that record into events for the view. NoMoreMovesStep runs a timed sequence
// that locks input, tries Reshuffle, falls back to Refill and unlocks input. Both use HasMove as
// their test of success.
bool Board::Movable(int column, int row) const {
    if (!BoardGeometry::Inside(column, row)) return false;
    const BoardCell& cell = At(column, row);
    // The hit points and the cage matter because this piece would have to leave its cell; pieces
    // that stay in the line are tested with Free instead.
    return cell.piece.kind != PieceKind::kNone && cell.hitPoints == 0 && !cell.Caged();
}

// A cell outside the board gives false rather than an error, so FindMove can probe up to three
// cells away without checking the edges itself.
bool Board::KindAt(int column, int row, PieceKind kind) const {
    return BoardGeometry::Inside(column, row) && At(column, row).piece.kind == kind;
}

bool Board::Free(int column, int row) const { return BoardGeometry::Inside(column, row) && At(column, row).InPlay(); }

// Expects k to be the kind at (c, r). Each block takes two cells that already match and looks for
// a third piece next to the gap. The hint names the gap and the side the piece comes from: with k
// at (4, 5), (6, 5) and (5, 4) it is column 5, row 5, direction 1. A failed search leaves
// direction 0, which the hint methods read as no move.
bool Board::FindMove(int c, int r, PieceKind k) {
    hint.column = -1;
    hint.row = -1;
    hint.direction = 0;
    auto record = [&](int column, int row, int direction) {
        hint.column = column;
        hint.row = row;
        hint.direction = direction;
        return true;
    };
    // The third piece is moved into the line, so it must be movable as well as of the right kind.
    auto partner = [&](int column, int row) { return KindAt(column, row, k) && Movable(column, row); };
    // A special piece is a move by itself and needs no line, so its own cell is recorded.
    if (IsSpecial(k)) return record(c, r, 5);
    // Horizontal lines: the scanned cell and the far end stay, the middle or the end is replaced.
    if (KindAt(c + 2, r, k) && Free(c + 2, r) && Movable(c + 1, r)) {
        if (partner(c + 1, r - 1)) return record(c + 1, r, 1);
        if (partner(c + 1, r + 1)) return record(c + 1, r, 2);
    }
    // Here the pair is adjacent and the gap lies beyond it, so a third piece can also come from
    // straight ahead: k in columns 4, 5 and 7 gives gap 6 with direction 4.
    if (KindAt(c + 1, r, k) && Free(c + 1, r) && Movable(c + 2, r)) {
        if (partner(c + 2, r - 1)) return record(c + 2, r, 1);
        if (partner(c + 2, r + 1)) return record(c + 2, r, 2);
        if (partner(c + 3, r)) return record(c + 2, r, 4);
    }
    if (KindAt(c - 2, r, k) && Free(c - 2, r) && Movable(c - 1, r)) {
        if (partner(c - 1, r - 1)) return record(c - 1, r, 1);
        if (partner(c - 1, r + 1)) return record(c - 1, r, 2);
    }
    if (KindAt(c - 1, r, k) && Free(c - 1, r) && Movable(c - 2, r)) {
        if (partner(c - 2, r - 1)) return record(c - 2, r, 1);
        if (partner(c - 2, r + 1)) return record(c - 2, r, 2);
        if (partner(c - 3, r)) return record(c - 2, r, 3);
    }
    // Vertical lines.
    if (KindAt(c, r + 2, k) && Free(c, r + 2) && Movable(c, r + 1)) {
        if (partner(c - 1, r + 1)) return record(c, r + 1, 3);
        if (partner(c + 1, r + 1)) return record(c, r + 1, 4);
    }
    if (KindAt(c, r + 1, k) && Free(c, r + 1) && Movable(c, r + 2)) {
        if (partner(c - 1, r + 2)) return record(c, r + 2, 3);
        if (partner(c + 1, r + 2)) return record(c, r + 2, 4);
        if (partner(c, r + 3)) return record(c, r + 2, 2);
    }
    if (KindAt(c, r - 2, k) && Free(c, r - 2) && Movable(c, r - 1)) {
        if (partner(c - 1, r - 1)) return record(c, r - 1, 3);
        if (partner(c + 1, r - 1)) return record(c, r - 1, 4);
    }
    if (KindAt(c, r - 1, k) && Free(c, r - 1) && Movable(c, r - 2)) {
        if (partner(c - 1, r - 2)) return record(c, r - 2, 3);
        if (partner(c + 1, r - 2)) return record(c, r - 2, 4);
        if (partner(c, r - 3)) return record(c, r - 2, 1);
    }
    return false;
}

// Scans row by row from the top and stops at the first move, so that move, not the best one,
// becomes the hint.
bool Board::HasMove() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const BoardCell& cell = At(c, r);
            if (!IsMobile(cell.piece.kind) || !cell.InPlay()) continue;
            if (FindMove(c, r, cell.piece.kind)) return true;
        }
    }
    return false;
}

void Board::HintUpdate(float dt) {
    // The delay runs only while a move is known and not yet on show.
    if (hint.direction == 0 || hint.shown) return;
    hint.timer -= dt;
    if (hint.timer < 0) {
        hint.timer = kHintDelayMs;
        ShowHint();
    }
}

// Replaces the first move found with the greedy choice when that choice serves the level's goal.
// Without a known move it does nothing, so it has to run after a successful HasMove.
void Board::PreferGoalMoveForHint() {
    if (gameMode == GameMode::kPuzzle || hint.shown || hint.direction == 0) return;
    BoardMove move{};
    if (!ChooseGreedyMove(*this, move) || move.goalValue <= 0) return;
    int direction = 5;
    if (!move.doubleClick) {
        // Where the partner of the hinted piece lies: above, below, left or right of it.
        if (move.toRow == move.row - 1) direction = 1;
        else if (move.toRow == move.row + 1) direction = 2;
        else if (move.toColumn == move.column - 1) direction = 3;
        else if (move.toColumn == move.column + 1) direction = 4;
        else return;
    }
    // Written only after every check has passed, so an early return keeps the earlier hint whole.
    hint.column = move.column;
    hint.row = move.row;
    hint.direction = direction;
}

void Board::ShowHint() {
    if (hint.direction == 0 || hint.shown) return;
    hint.shown = true;
    Emit(BoardEventType::HintShown, hint.column, hint.row)->a = hint.direction;
    PlaySound("hint");
}

// Forgets the move as well as hiding it, so no hint can appear until a new search fills the
// record. The delay starts again even if nothing was on show.
void Board::HideHint() {
    hint.timer = kHintDelayMs;
    hint.column = -1;
    hint.row = -1;
    hint.direction = 0;
    if (!hint.shown) return;
    hint.shown = false;
    Emit(BoardEventType::HintHidden);
}

// Works in two passes so that every old kind is gone before the first new one is drawn; a draw
// that reads the board meets new kinds or the mark.
bool Board::ReshuffleOnce() {
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            if (shuffleMarks[c][r]) cells[c][r].piece.kind = PieceKind::kShuffleMark;
        }
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (!shuffleMarks[c][r]) continue;
            PieceContents& piece = cells[c][r].piece;
            piece.kind = RandomOrdinaryKind(c, r);
            // A former rocket becomes an ordinary piece and must not keep its direction.
            piece.direction = RocketDirection::kNone;
        }
    }
    return HasMove();
}

bool Board::Reshuffle() {
    if (!record) return false;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const PieceKind kind = cells[c][r].piece.kind;
            // The marks are set once, before the tries, so each try redraws the same cells.
            // Special pieces are lost to ordinary ones here.
            shuffleMarks[c][r] = IsColour(kind) || IsSpecial(kind);
        }
    }
    bool found = false;
    // If no try yields a move, the last draw stays on the board and the caller gets false.
    for (int attempt = 0; attempt < kReshuffleTries && !found; ++attempt) found = ReshuffleOnce();
    // Each picture now shows its new kind's still frame.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (shuffleMarks[c][r]) ShowAnimation(c, r, PieceAnimation::kStill);
        }
    }
    return found;
}

bool Board::RefillOnce() {
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            if (shuffleMarks[c][r] || refillMarks[c][r]) cells[c][r].piece.kind = PieceKind::kShuffleMark;
        }
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (!shuffleMarks[c][r] && !refillMarks[c][r]) continue;
            PieceContents& piece = cells[c][r].piece;
            piece.kind = RandomOrdinaryKind(c, r);
            piece.direction = RocketDirection::kNone;
        }
    }
    return HasMove();
}

// The fallback after Reshuffle: it leaves caged pieces alone and also fills certain holes, which
// gives the search more cells to work with.
bool Board::Refill() {
    if (!record) return false;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const BoardCell& cell = cells[c][r];
            const PieceKind kind = cell.piece.kind;
            shuffleMarks[c][r] = (IsColour(kind) || IsSpecial(kind)) && !cell.Caged();
            // The holes the layout fills at random and no fall reaches (under a covered piece, in the top row).
            refillMarks[c][r] = cell.Empty() && cell.piece.settleTimer <= 0 && IsFloor(cell.back) &&
                cell.front == FrontCode::kNone && record->Cell(c, r).middle == CodeValue(MiddleCode::kRandom);
        }
    }
    bool found = false;
    for (int attempt = 0; attempt < kRefillTries && !found; ++attempt) found = RefillOnce();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (shuffleMarks[c][r]) ShowAnimation(c, r, PieceAnimation::kStill);
            if (!refillMarks[c][r]) continue;
            const PieceKind kind = cells[c][r].piece.kind;
            // The tries wrote only the kind. The cell is emptied and filled again through SetKind,
            // so a new piece is set up once, for the final draw.
            cells[c][r].piece.kind = PieceKind::kNone;
            SetKind(c, r, kind, false, 0.0f);
        }
    }
    if (found) return true;
    // No colours make a line here: a bomb is always a move.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const BoardCell& cell = cells[c][r];
            if (!(shuffleMarks[c][r] || refillMarks[c][r]) || !cell.InPlay() || cell.Covered()) continue;
            cells[c][r].piece.direction = RocketDirection::kNone;
            SetKind(c, r, PieceKind::kSmallBomb, false, 0.0f);
            // Searching again also loads the hint with the new move.
            return HasMove();
        }
    }
    return false;
}

// Advances the sequence by dt milliseconds. The stages are tested in order within one call, so a
// single step of 3000 ms starts, reshuffles and ends it.
void Board::NoMoreMovesStep(float dt) {
    inputLocked = true;
    noMoreMovesClock += dt;
    if (!noMoreMovesStarted) {
        noMoreMovesStarted = true;
        HideHint();
        PlaySound("nomoremoves");
        Emit(BoardEventType::NoMoreMovesStarted);
    }
    const int t = static_cast<int>(noMoreMovesClock);
    if (!noMoreMovesReshuffled && t >= 2001) {
        // Set first so that the board is redrawn once per sequence, however many steps fall
        // between 2001 and 2500 ms.
        noMoreMovesReshuffled = true;
        // Only a board without a single free piece stops trying: nothing on it can be played.
        if (!Reshuffle() && !Refill()) reshuffleGaveUp = true;
        Emit(BoardEventType::Reshuffled);
    }
    if (t > 2500) {
        // Clock and flags go back to their start values so that the next sequence begins from its
        // first stage.
        noMoreMoves = false;
        noMoreMovesClock = 0;
        noMoreMovesStarted = noMoreMovesReshuffled = false;
        inputLocked = false;
        Emit(BoardEventType::NoMoreMovesEnded);
    }
}
