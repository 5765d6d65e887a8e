// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Selecting and swapping, the match check, explosions and scoring.
#include "board/rules/Board.h"
#include "board/rules/BoardScoring.h"

#include <cstdlib>

namespace {

// Turns presses into swaps and decides what each swap or fall sets off. Press fills selectionA and
// then selectionB and starts the motion; SwapFinished trades the contents and sets validating;
// MatchCheck then accepts the swap or sends it back, which SwapBackFinished completes. The
// selections and the swapping flag must survive until that verdict, so most input is refused
// meanwhile. MatchCheck also handles lines formed without a swap, and passes each matched cell to
// Explode, which scores and clears it.
bool Neighbours(int c1, int r1, int c2, int r2) { return std::abs(c1 - c2) + std::abs(r1 - r2) == 1; }

}  // namespace

// ---- Input ---------------------------------------------------------------------------------------------

bool Board::Press(int column, int row) {
    // The result is true only when a locked piece used up the press; selecting a piece or starting
    // a swap returns false.
    if (!BoardGeometry::Inside(column, row) || Busy() || noMoreMoves) return false;
    if (spellRunning || swapping || inputLocked) return false;
    BoardCell& pressed = At(column, row);
    if (pressed.Empty() || pressed.piece.state != PieceState::kIdle) return false;
    // Glass and chains cover a piece, a cage holds it: neither is selected.
    if (pressed.Covered() || pressed.Caged()) {
        PlaySound("locked");
        // A press stands for a held button, so the view is told to drop it; otherwise the locked
        // sound could repeat while the button stays down.
        Emit(BoardEventType::ButtonUsed, column, row);
        return true;
    }
    // A negative column means nothing is selected, so this press makes the first selection.
    if (selectionA[0] < 0) {
        ShowAnimation(column, row, PieceAnimation::kTurning);
        selectionA[0] = column;
        selectionA[1] = row;
        ShowSelection(column, row);
        return false;
    }
    const int ac = selectionA[0];
    const int ar = selectionA[1];
    // The button may still be held on the piece it has just selected, which must not count as a
    // second choice.
    if (ac == column && ar == row) return false;
    // Pieces that do not share an edge cannot swap, so the selection moves to the new one. A
    // diagonal cell counts as apart, since its distance is 1 + 1 = 2. The old cell may have been
    // emptied in the meantime, hence the test before its animation is stopped.
    if (!Neighbours(ac, ar, column, row)) {
        if (!At(ac, ar).Empty()) ShowAnimation(ac, ar, PieceAnimation::kStill);
        ShowAnimation(column, row, PieceAnimation::kTurning);
        selectionA[0] = column;
        selectionA[1] = row;
        ShowSelection(column, row);
        return false;
    }
    // Removes only the markers; selectionA keeps its cell because the swap needs it.
    HideSelection();
    BoardCell& a = At(ac, ar);
    // The first piece may have begun to fall since it was selected, and it can still be swapped.
    auto swappable = [](const BoardCell& cell) {
        return !cell.Empty() && (cell.piece.state == PieceState::kIdle || cell.piece.state == PieceState::kFalling);
    };
    if (!swappable(a) || !swappable(pressed)) return false;
    selectionB[0] = column;
    selectionB[1] = row;
    // Both selections must be set before this call, which reads its two cells from them.
    StartSwapMoves(PieceState::kSwapping);
    swapping = true;
    return false;
}

// Serves both the swap and its return. Each cell stores its partner's position, so EndSwap can
// find the other piece from either side.
void Board::StartSwapMoves(PieceState state) {
    BoardCell& a = At(selectionA[0], selectionA[1]);
    BoardCell& b = At(selectionB[0], selectionB[1]);
    a.piece.state = state;
    a.swapColumn = selectionB[0];
    a.swapRow = selectionB[1];
    a.swapShrinks = false;
    b.piece.state = state;
    b.swapColumn = selectionA[0];
    b.swapRow = selectionA[1];
    b.swapShrinks = true;  // moving towards the first selection
}

void Board::DoubleClick(int column, int row) {
    // Ignored while a spell runs (it would overwrite the running spell) and while a swap moves or waits
    // for its judgement (the blast would take the pieces the swap waits for).
    if (!BoardGeometry::Inside(column, row) || Busy() || noMoreMoves || spellRunning) return;
    if (swapping || validating || inputLocked) return;
    const BoardCell& cell = At(column, row);
    if (cell.piece.state != PieceState::kIdle || !IsSpecial(cell.piece.kind) || cell.Caged()) return;
    // The first click of the double-click selected the piece: the markers must not stay on whatever falls
    // into its cell.
    DropSelection();
    // There is no swap partner here, so the piece's own kind goes where MatchCheck passes the
    // partner's kind.
    Activate(column, row, cell.piece.kind);
    HideHint();
}

void Board::CancelSelection() {
    // A running swap still needs both selections, so it cannot be cancelled.
    if (spellRunning || swapping || inputLocked) return;
    DropSelection();
}

void Board::DropSelection() {
    HideSelection();
    // The selected piece may already have been cleared, and an empty cell has no animation to
    // stop.
    if (selectionA[0] >= 0 && selectionA[1] >= 0 && !At(selectionA[0], selectionA[1]).Empty()) {
        ShowAnimation(selectionA[0], selectionA[1], PieceAnimation::kStill);
    }
    selectionA[0] = selectionA[1] = selectionB[0] = selectionB[1] = -1;
}

// Called when one piece of a swap explodes before the swap is judged. The partner lands where it
// is, and clearing the flags lets the player select again.
void Board::EndSwap(int column, int row) {
    BoardCell& cell = At(column, row);
    const int partnerColumn = cell.swapColumn;
    const int partnerRow = cell.swapRow;
    if (BoardGeometry::Inside(partnerColumn, partnerRow) && At(partnerColumn, partnerRow).InSwap()) {
        Land(partnerColumn, partnerRow, false);
    }
    cell.piece.state = PieceState::kIdle;
    DropSelection();
    swapping = validating = false;
}

// Lands every piece that is not idle, falling ones included, so that nothing keeps waiting for a
// motion that does not finish.
void Board::EndStuckSwaps() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (cells[c][r].piece.state != PieceState::kIdle) Land(c, r, false);
        }
    }
    DropSelection();
    swapping = validating = false;
}

void Board::Hover(int column, int row, bool entering) {
    if (!BoardGeometry::Inside(column, row)) return;
    const PieceContents& piece = At(column, row).piece;
    if (entering) {
        // Only a still piece starts to idle, so the turning of a selected piece is not
        // interrupted. Leaving the cell stops either animation.
        if (piece.animation == PieceAnimation::kStill) ShowAnimation(column, row, PieceAnimation::kIdle);
    } else if (piece.animation != PieceAnimation::kStill) {
        ShowAnimation(column, row, PieceAnimation::kStill);
    }
}

void Board::Apply(const BoardInput& input) {
    switch (input.type) {
    // The result can be dropped because Press emits ButtonUsed in the one case where it returns
    // true.
    case BoardInput::Type::Press: Press(input.column, input.row); break;
    case BoardInput::Type::DoubleClick: DoubleClick(input.column, input.row); break;
    case BoardInput::Type::Cancel: CancelSelection(); break;
    case BoardInput::Type::Hover: Hover(input.column, input.row, true); break;
    case BoardInput::Type::Leave: Hover(input.column, input.row, false); break;
    }
}

void Board::ShowSelection(int column, int row) { Emit(BoardEventType::SelectionShown, column, row); }

void Board::HideSelection() { Emit(BoardEventType::SelectionHidden); }

bool Board::TradeSwappedPieces(int column, int row) {
    // Only the first selected cell carries out the trade. A call for the second cell returns
    // false, so the contents are not exchanged twice.
    if (column != selectionA[0] || row != selectionA[1] || selectionB[0] < 0) return false;
    ShowAnimation(column, row, PieceAnimation::kStill);
    ExchangeContents(column, row, selectionB[0], selectionB[1]);
    Land(column, row, false);
    Land(selectionB[0], selectionB[1], false);
    Emit(BoardEventType::ButtonUsed, column, row);
    return true;
}

void Board::SwapFinished(int column, int row) {
    if (!TradeSwappedPieces(column, row)) return;
    // Written after the trade, so that its Land calls do not have the last word on the state.
    // FindGroup accepts kSwapped beside kIdle, which lets the pieces be judged.
    At(column, row).piece.state = PieceState::kSwapped;
    At(selectionB[0], selectionB[1]).piece.state = PieceState::kSwapped;
    validating = true;
}

// The second trade puts both pieces back where they began, and only then are the selections
// released. A refused swap costs no move, as movesLeft changes only on acceptance.
void Board::SwapBackFinished(int column, int row) {
    if (!TradeSwappedPieces(column, row)) return;
    selectionA[0] = selectionA[1] = selectionB[0] = selectionB[1] = -1;
    swapping = validating = false;
}

// ---- Match check ---------------------------------------------------------------------------------------

void Board::FindGroup(int column, int row) {
    // Takes the horizontal run through the cell, then the vertical run through each cell of it, so
    // L, T and cross shapes form one group. With columns 3 to 5 in row 6 and rows 6 to 8 in column
    // 4, the group gets six entries, (4, 6) twice; the listed flags drop the repeat.
    const PieceKind kind = At(column, row).piece.kind;
    auto same = [&](int c, int r) {
        return BoardGeometry::Inside(c, r) && cells[c][r].piece.kind == kind && cells[c][r].InPlay();
    };
    int left = column;
    while (same(left - 1, row)) --left;
    int right = column;
    while (same(right + 1, row)) ++right;
    const int h = right - left + 1;
    groupSize = 0;
    for (int x = left; x <= right; ++x) {
        if (h >= 3) group[groupSize++] = CellRef{static_cast<int8_t>(x), static_cast<int8_t>(row)};
        int top = row;
        while (same(x, top - 1)) --top;
        // The column is followed even if the horizontal run is shorter than three, so a purely
        // vertical line is found too.
        int bottom = row;
        while (same(x, bottom + 1)) ++bottom;
        if (bottom - top + 1 >= 3) {
            for (int y = top; y <= bottom; ++y)
                group[groupSize++] = CellRef{static_cast<int8_t>(x), static_cast<int8_t>(y)};
        }
    }
    // One piece still in motion holds back the whole group, so a line does not explode in parts.
    // The reject marks keep this check from starting again at its cells.
    bool reject = false;
    for (int i = 0; i < groupSize; ++i) {
        const PieceState state = cells[group[i].column][group[i].row].piece.state;
        if (state != PieceState::kIdle && state != PieceState::kSwapped) reject = true;
    }
    for (int i = 0; i < groupSize; ++i) {
        BoardCell& cell = cells[group[i].column][group[i].row];
        if (reject) {
            cell.rejectMark = true;
        } else if (!listed[group[i].column][group[i].row]) {
            // Only the first occurrence of a cell matters when the list is walked, so it is listed once.
            listed[group[i].column][group[i].row] = true;
            matched[matchedSize++] = group[i];
        }
    }
}

void Board::MatchCheck() {
    // While the board is busy nothing is judged, and validating stays set for a later check.
    if (Busy()) return;
    const bool checking = validating && selectionA[0] >= 0 && selectionB[0] >= 0;
    // Tells Explode to leave the swap alone; EndSwap would wipe the selections that are still read
    // further down.
    judgingSwap = checking;
    PieceKind kindA = PieceKind::kNone;
    PieceKind kindB = PieceKind::kNone;
    if (checking) {
        // Read before the explosions, which clear the cells; the special pieces need these kinds
        // afterwards.
        kindA = At(selectionA[0], selectionA[1]).piece.kind;
        kindB = At(selectionB[0], selectionB[1]).piece.kind;
    }
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            cells[c][r].matchMark = false;
            cells[c][r].rejectMark = false;
            listed[c][r] = false;
        }
    }
    matchedSize = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const BoardCell& cell = cells[c][r];
            // A group starts only from a settled, idle piece. Swapped pieces still get in, because
            // a line of three contains at least one cell outside the swap.
            if (IsColour(cell.piece.kind) && cell.InPlay() && cell.piece.state == PieceState::kIdle &&
                cell.piece.settleTimer <= 0 && !cell.rejectMark) {
                FindGroup(c, r);
            }
        }
    }

    struct SwapEntry {
        int column, row;
        PieceKind kind;
    };
    SwapEntry entries[2];
    int entryCount = 0;
    finalSize = 0;
    for (int i = 0; i < matchedSize; ++i) {
        BoardCell& cell = cells[matched[i].column][matched[i].row];
        if (!IsColour(cell.piece.kind) || cell.matchMark) continue;
        cell.matchMark = true;
        finalList[finalSize++] = matched[i];
        // Notes which swapped cells are part of a match. Both can be, each with its own colour;
        // with no entry the matches count as a cascade.
        if (checking &&
            ((cell.column == selectionA[0] && cell.row == selectionA[1]) ||
                (cell.column == selectionB[0] && cell.row == selectionB[1]))) {
            if (entryCount < 2) {
                entries[entryCount++] = SwapEntry{cell.column, cell.row, cell.piece.kind};
            } else {
                Alert("CheckMatch nValidateSwap>=2!");
            }
        }
    }
    const int n = finalSize;
    // For a swap, combo is the number of cells beyond three: a match of three gives 0 and one of
    // four gives 1, which doubles the points. For a cascade it is the number of earlier cascades.
    const int combo = entryCount > 0 ? n - 3 : cascadeCount;
    int colourCounts[kColourCount] = {};
    float sumX = 0;
    float sumY = 0;
    fragmentCount = 0;
    for (int i = 0; i < finalSize; ++i) {
        const int c = finalList[i].column;
        const int r = finalList[i].row;
        const PieceKind kind = At(c, r).piece.kind;
        const uint32_t flags = Explode(c, r, combo, entryCount > 0, true);
        // Only pieces that really exploded count towards a special piece.
        if ((flags & HitFlag::kPieceExploded) && IsColour(kind)) ++colourCounts[ColourIndex(kind)];
        sumX += CellX(c);
        sumY += CellY(r);
    }

    // Handles matches that no swapped piece took part in. The test for n also guards the division
    // that finds their centre.
    if (entryCount == 0 && n > 0) {
        const float centreX = sumX / n;
        const float centreY = sumY / n;
        HideHint();
        // Counts the cascades since the last matching swap. The fourth is counted and praised
        // once; from the fifth on only the sound and the larger picture repeat, with one extra
        // sound at the fifth.
        const int c = ++cascadeCount;
        auto comboPicture = [&](const char* name, float scale) {
            BoardEvent* event = Emit(BoardEventType::ComboPicture);
            event->name = name;
            event->x = centreX;
            event->y = centreY;
            event->f = scale;
        };
        if (c == 1) PlaySound("matchauto");
        if (c == 2) PlaySound("matchauto2");
        if (c == 3) {
            PlaySound("matchauto3");
            comboPicture("combo1", 3.0f);
        }
        if (c >= 4) {
            PlaySound("matchauto4");
            comboPicture("combo1", 4.0f);
        }
        if (c == 4) {
            Count(BoardCounter::kCombos);
            comboPicture("combomatch", 0.3f);
            PlaySound("combo");
        }
        if (c == 5) PlaySound("excellent");
    }

    if (checking) {
        const int ac = selectionA[0], ar = selectionA[1], bc = selectionB[0], br = selectionB[1];
        bool activated = false;
        if (IsSpecial(kindA)) {
            // The contents have already been traded, so kindA now lies in the first cell, and the
            // other kind is passed along. Two special pieces are both set off.
            Activate(ac, ar, kindB);
            activated = true;
        }
        if (IsSpecial(kindB)) {
            Activate(bc, br, kindA);
            activated = true;
        }
        // The swap is refused. The selections and the swapping flag stay set until
        // SwapBackFinished, which keeps further presses out.
        if (entryCount == 0 && !activated) {
            StartSwapMoves(PieceState::kSwappingBack);
            PlaySound("swapno");  // the swap makes no match: it is refused
        } else {
            if (entryCount > 0) {
                // A matching swap starts a new series of cascades.
                cascadeCount = 0;
                if (n == 3) {
                    PlaySound("match");
                } else if (n >= 4) {
                    if (gameMode == GameMode::kPuzzle || gameMode == GameMode::kDig || gameMode == GameMode::kCage) {
                        PlaySound("match");
                    } else if (gameMode == GameMode::kNormal || gameMode == GameMode::kMoveCount) {
                        bool made = false;
                        for (int e = 0; e < entryCount; ++e) {
                            // The count covers all exploded pieces of that colour in this check,
                            // not just one line. Two lines of three in different colours make n =
                            // 6 but no special piece; five of one colour make the large bomb.
                            const int count =
                                IsColour(entries[e].kind) ? colourCounts[ColourIndex(entries[e].kind)] : 0;
                            if (count < 4) continue;
                            // The explosions above have emptied this cell, so the new piece has
                            // room.
                            CreateSpecial(entries[e].column, entries[e].row,
                                count == 4 ? PieceKind::kSmallBomb : PieceKind::kLargeBomb);
                            if (!made) PlaySound("fusionsort");
                            made = true;
                            BoardEvent* event =
                                Emit(BoardEventType::FragmentsToCell, entries[e].column, entries[e].row);
                            event->a = CodeValue(entries[e].kind);
                        }
                        if (!made) PlaySound("match4");
                    }
                }
                Count(BoardCounter::kMatches);
                Count(BoardCounter::kMatchCount);
            }
            // The cell may now hold a special piece, which has to land; an empty cell only loses
            // its swap state.
            if (!At(ac, ar).Empty()) Land(ac, ar, false);
            else At(ac, ar).piece.state = PieceState::kIdle;
            if (!At(bc, br).Empty()) Land(bc, br, false);
            else At(bc, br).piece.state = PieceState::kIdle;
            selectionA[0] = selectionA[1] = selectionB[0] = selectionB[1] = -1;
            swapping = false;
            HideHint();
            if (gameMode == GameMode::kMoveCount) {
                // A swap that only set off a special piece also costs a move.
                --movesLeft;
                Emit(BoardEventType::ChallengeChanged);
            }
        }
    }
    // Neighbours are hit after all matched cells are done, so these hits cannot change what the
    // check counted or which special pieces it made.
    for (int i = 0; i < finalSize; ++i) NeighbourHit(finalList[i].column, finalList[i].row);
    validating = false;
    judgingSwap = false;
}

// ---- Explosions and scoring ----------------------------------------------------------------------------

uint32_t Board::Explode(int column, int row, int combo, bool fromSwap, bool collectFragments) {
    // A nonzero result means the hit was used up here, so the floor, the piece and the score stay
    // untouched.
    uint32_t flags = DirectHit(column, row, false);
    if (flags != 0) return flags;
    BoardCell& cell = At(column, row);
    // The match check that judges a swap ends it itself; any other explosion must not leave its partner
    // waiting for good.
    if (cell.InSwap() && !judgingSwap) EndSwap(column, row);
    int points = 0;
    flags |= FloorHit(column, row, points);
    const PieceKind kind = cell.piece.kind;
    if (IsColour(kind)) {
        flags |= HitFlag::kPieceExploded;
        BoardEvent* exploded = Emit(BoardEventType::PieceExploded, column, row);
        exploded->a = CodeValue(kind);
        exploded->flag = combo > 0;
        if (kind == PieceKind::kCoin) {
            AddMoney(column, row, 1);
        } else {
            BoardEvent* fragment = Emit(BoardEventType::Fragment, column, row);
            fragment->a = CodeValue(kind);
            fragment->x = static_cast<float>(random.Below(20) - 10);
            fragment->y = 5.0f;
            fragment->f = static_cast<float>(random.Below(20) - 10);
            fragment->flag = collectFragments;
            // MatchCheck resets the counter, so the fragments of one check are numbered from 0;
            // the others carry -1.
            fragment->b = collectFragments ? fragmentCount++ : -1;
        }
        // The piece's own value counts only if the floor gave no points, so one cell does not
        // score both.
        if (points == 0) points = BoardScoring::kPiece;
    } else if (IsSpecial(kind)) {
        flags |= HitFlag::kSpecialExploded;
        const RocketDirection direction = cell.piece.direction;
        // Cleared before the effect runs, so that a blast coming back to this cell does not set
        // off the same piece again. Kind and direction are copied first for that reason.
        ClearCell(column, row, 500.0f);
        SpecialEffect(column, row, kind, direction);
    }
    if (points != 0) {
        // Only a swap that matched more than three cells doubles; a cascade does not, whatever its
        // combo.
        const bool doubled = fromSwap && combo > 0;
        AddPoints(column, row, doubled ? points * BoardScoring::kDoubledFactor : points, doubled);
    }
    ClearCell(column, row, 500.0f);
    // Every explosion that clears a floor tile breaks the chain locks beside it, a bomb's as a match's.
    if (gameMode == GameMode::kCage && (flags & HitFlag::kFloorCleared)) FloorClearedInCageMode(column, row);
    return flags;
}

// Expects points that are already doubled; the flag only tells the view how to show them.
void Board::AddPoints(int column, int row, int points, bool doubled) {
    score += points;
    BoardEvent* event = Emit(BoardEventType::Points, column, row);
    event->a = points;
    event->flag = doubled;
    event->name = BoardScoring::PopupName(points);
}

void Board::AddMoney(int column, int row, int amount) {
    money += amount;
    Emit(BoardEventType::MoneyGained, column, row)->a = amount;
}

// An occupied cell raises an alert but is still overwritten.
void Board::CreateSpecial(int column, int row, PieceKind kind) {
    if (!At(column, row).Empty()) Alert("Trying to create a Bonus Piece on an existing Piece !");
    At(column, row).piece.direction = RocketDirection::kNone;
    SetKind(column, row, kind, false, 0.0f);
    // Written after SetKind, so this delay is the one that stands.
    At(column, row).piece.settleTimer = 500.0f;
    Emit(BoardEventType::SpecialMade, column, row)->a = CodeValue(kind);
}
