// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/LkPiece.h"

#include "board/LkLayout.h"
#include "scene/LkLevelElement.h"

// Holds a cell's display side: which level elements it points at and when it gives them up. The
// Release methods mark elements for destruction before dropping the pointers, while Reset only
// drops the pointers and so fits a level whose elements are deleted elsewhere. TakePicture sets
// the back reference through which a picture's behaviors find their piece.
void LkPiece::Reset() {
    const int32_t keepColumn = column, keepRow = row;
    LkLayout* keepBoard = board;
    kind = PieceKind::kNone;
    state = PieceState::kIdle;
    animationType = PieceAnimation::kStill;
    direction = RocketDirection::kNone;
    back = BackCode::kNone;
    front = frontUnder = FrontCode::kNone;
    hitPoints = 0;
    settleTimer = 0.0f;
    blocked = earthTopEdge = false;
    picture = backElement = frontElement = frontElement2 = nullptr;
    backShown = nullptr;
    pictureId = 0;
    shownX = shownY = 0.0f;
    shownScale = 1.0f;
    shownLayer = 3;
    column = keepColumn;
    row = keepRow;
    board = keepBoard;
}

void LkPiece::ShowAnimation(PieceAnimation type) {
    if (!picture || !board) return;
    char name[16];
    board->PictureElementName(kind, type, name);
    // An empty name leaves the element as it was, yet the requested type is still recorded below.
    if (name[0]) picture->SetElementByName(name);
    animationType = type;
}

Vec2 LkPiece::CellPosition() const { return board ? board->CellPosition(column, row) : Vec2{}; }

void LkPiece::ReleasePicture() {
    if (picture) picture->MarkForDestroy();
    picture = nullptr;
    pictureId = 0;
}

void LkPiece::ReleaseFront() {
    if (frontElement) frontElement->MarkForDestroy();
    if (frontElement2) frontElement2->MarkForDestroy();
    frontElement = frontElement2 = nullptr;
}

void LkPiece::ReleaseBack() {
    if (backElement) backElement->MarkForDestroy();
    backElement = nullptr;
    backShown = nullptr;
}

void LkPiece::TakePicture(LkLevelElement* newPicture) {
    picture = newPicture;
    if (picture) picture->userData = this;
}

// The null test comes first, so a piece without a board counts as closed and is never asked
// further.
bool LkPiece::InputClosed() const { return !board || board->Busy() || board->InputBlocked(); }
