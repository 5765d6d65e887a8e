// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/BoardCursor.h"

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"
#include "board/BoardHost.h"
#include "board/LkLayout.h"
#include "board/PieceEvents.h"
#include "board/rules/BoardCodes.h"
#include "loop/AppBase.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <cstdlib>

namespace {

constexpr int kMarkLayer = 7;
// The selection's marks are white and sway; the cursor's are sky blue and still, a little further out.
constexpr uint32_t kMarkColour = 0xFF70C8FFu;
// The marks stand 17 units from the cell's centre on both axes, against 14 to 16 units for the
// selection's marks, so both sets stay visible on one cell.
constexpr float kMarkReach = 17.0f;
// The order is tied to the signs in Place: an even index is left, an odd one right, and the first
// two are the top pair.
const char* const kMarkNames[] = {"seltopleft", "seltopright", "selbottomleft", "selbottomright"};

// Marks are kept by id, not by pointer. A null result tells Place that the mark has to be made; an
// id of -1 is one not made yet.
LkLevelElement* FindById(LkScene* scene, int id) {
    LkLevel* level = scene && id >= 0 ? scene->GetCurrentLevel() : nullptr;
    return level ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

}  // namespace

void BoardCursor::Reset() {
    column = LkLayout::kColumns / 2;
    row = LkLayout::kRows / 2;
}

bool BoardCursor::HasSelection(const LkLayout& board) { return board.Rules().SelectionColumn() >= 0; }

// Update may ask for a neighbour of the selection that lies off the grid, so the null test on the
// cell comes before anything reads it.
bool BoardCursor::Playable(const LkLayout& board, int c, int r) {
    const BoardCell* cell = board.Rules().CellAt(c, r);
    if (!cell || cell->Covered()) return false;
    if (cell->back == BackCode::kNone && cell->Empty()) return false;  // no cell there
    const Vec2 at = board.CellPosition(c, r);
    const BoardHost* host = board.Host();
    return !(host && host->ControlAt(at.x, at.y));
}

// Walks from the cursor in steps of (dc, dr) and passes over cells that cannot be played: from
// column 3 going right, with 4 and 5 unplayable, it gives 6. On false, c and r stay as they were.
// One of dc and dr must be non-zero, or the walk would not advance.
bool BoardCursor::NextPlayable(const LkLayout& board, int dc, int dr, int& c, int& r) const {
    for (int cc = column + dc, rr = row + dr; BoardGeometry::Inside(cc, rr); cc += dc, rr += dr)
        if (Playable(board, cc, rr)) {
            c = cc;
            r = rr;
            return true;
        }
    return false;
}

void BoardCursor::Settle(const LkLayout& board) {
    if (column < 0) Reset();
    if (Playable(board, column, row)) return;
    int best = -1;
    for (int c = 0; c < LkLayout::kColumns; ++c)
        for (int r = 0; r < LkLayout::kRows; ++r) {
            const int distance = std::abs(c - column) + std::abs(r - row);
            if ((best < 0 || distance < best) && Playable(board, c, r)) {
                best = distance;
                column = c;
                row = r;
            }
        }
}

// Remembers where the mouse stands now, so that Update can hide the cursor once the mouse differs
// from this point.
void BoardCursor::Show(LkLayout& /*board*/) {
    shown = true;
    if (gPlatformContext) {
        mouseX = gPlatformContext->mouseX;
        mouseY = gPlatformContext->mouseY;
    }
}

// Sends the piece events to LkLayout::OnEvent, so the rules and the pictures follow there. With
// nothing selected the selection's column is negative and cannot match the cursor's.
void BoardCursor::Press(LkLayout& board) {
    LkPiece& piece = board.Piece(column, row);
    const Board& rules = board.Rules();
    const bool selectedHere = rules.SelectionColumn() == column && rules.SelectionRow() == row;
    if (selectedHere && IsSpecial(rules.Cell(column, row).piece.kind)) board.OnEvent(PieceEvent::kDoubleClick, &piece);
    else board.OnEvent(PieceEvent::kPress, &piece);
}

void BoardCursor::Update(AppBase& app, LkLayout& board) {
    if (column < 0) Reset();
    if (shown && gPlatformContext && (gPlatformContext->mouseX != mouseX || gPlatformContext->mouseY != mouseY))
        shown = false;
    Settle(board);
    const int key = app.PressedKey();
    int dc = 0, dr = 0;
    switch (key) {
    case kKeyLeft: dc = -1; break;
    case kKeyRight: dc = 1; break;
    case kKeyUp: dr = -1; break;  // rows count from the top
    case kKeyDown: dr = 1; break;
    default: break;
    }
    // A key is taken from the app just in the branch that uses it. Escape without a selection is
    // left for others to read.
    if (dc != 0 || dr != 0) {
        app.TakeKeyPress(key);
        // Kept from before Show: the first arrow after the cursor was hidden brings it up where it
        // stands, and the next one moves it.
        const bool wasShown = shown;
        Show(board);
        const Board& rules = board.Rules();
        // The target is counted from the selected piece, not from the cursor, which may stand
        // elsewhere. If that neighbour cannot be played, the key is used up and nothing moves.
        if (HasSelection(board)) {
            // The selected piece goes that way: the press on its neighbour swaps them.
            const int c = rules.SelectionColumn() + dc, r = rules.SelectionRow() + dr;
            if (Playable(board, c, r)) {
                column = c;
                row = r;
                board.OnEvent(PieceEvent::kPress, &board.Piece(c, r));
            }
        } else if (wasShown) {
            int c = column, r = row;
            if (NextPlayable(board, dc, dr, c, r)) {
                column = c;
                row = r;
            }
        }
    } else if (key == kKeySpace || key == kKeyEnter) {
        app.TakeKeyPress(key);
        Show(board);
        Press(board);
    } else if (key == kKeyEscape && HasSelection(board)) {
        app.TakeKeyPress(key);
        board.CancelSelection();
    } else if (key == kKeyH) {
        app.TakeKeyPress(key);
        Board& rules = board.Rules();
        if (rules.HasMove()) rules.ShowHint();
    }
    Place(board, shown);
}

void BoardCursor::Hide(LkLayout& board) { Place(board, false); }

void BoardCursor::Place(LkLayout& board, bool visible) {
    LkScene* scene = board.Scene();
    if (!scene) return;
    const Vec2 centre = board.CellPosition(column < 0 ? 0 : column, row < 0 ? 0 : row);
    for (int i = 0; i < kMarks; ++i) {
        LkLevelElement* mark = FindById(scene, markIds[i]);
        if (!mark) {
            // A hidden mark that does not exist yet is not created just to be hidden.
            if (!visible) continue;
            mark = CreateSpriteElement(scene, centre, kMarkNames[i], -1.0f, false);
            if (!mark) continue;
            mark->layer = kMarkLayer;
            mark->color = kMarkColour;
            markIds[i] = mark->GetId();
        }
        // Scene y grows upwards: mark 0 goes to (-17, +17) from the centre, mark 3 to (+17, -17).
        const float sx = i % 2 == 0 ? -1.0f : 1.0f, sy = i < 2 ? 1.0f : -1.0f;
        mark->SetPosition({centre.x + sx * kMarkReach, centre.y + sy * kMarkReach});
        mark->visible = visible;
    }
}
