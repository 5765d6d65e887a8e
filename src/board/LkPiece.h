// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One cell of the board as the player sees it: the mirror of the cell's rules state (kind, state, layer
// codes, cover) and the level elements that show it: the picture (with a static body for the mouse),
// the back element (floor, cage, chain lock), the front element (chain, glass, plank, earth) and the
// second front element (earth edges). The piece object stays in its cell for the life of the board;
// when a piece falls or swaps, its picture changes hands between cells.

#include "scene/ManagedObject.h"
#include "scene/Vec2.h"

#include "board/rules/BoardCodes.h"

#include <cstdint>

class LkLayout;
class LkLevelElement;
class LkScene;

class LkPiece : public CManagedObjectBase {
public:
    LkPiece() = default;
    const char* GetTypeName() const override { return "LkPiece"; }

    // Kind 0, state 0, no elements (the level that held them deletes them); column and row kept.
    void Reset();
    // Points the picture at the still-frame, idle or turning element of its kind; idle and turning only
    // for the colours 1 to 5.
    void ShowAnimation(PieceAnimation type);
    // The centre of the cell in scene units.
    Vec2 CellPosition() const;
    // Marks the picture for destruction and forgets it.
    void ReleasePicture();
    // The same for the two front elements, and for the back element.
    void ReleaseFront();
    void ReleaseBack();
    // The picture now belongs to this piece: its back reference is set.
    void TakePicture(LkLevelElement* newPicture);
    // The board has ended the level (or is gone): input does nothing.
    bool InputClosed() const;

    LkLayout* board = nullptr;

    // Mirror of the rules' cell.
    PieceKind kind = PieceKind::kNone;
    PieceState state = PieceState::kIdle;
    float settleTimer = 0.0f;
    PieceAnimation animationType = PieceAnimation::kStill;
    RocketDirection direction = RocketDirection::kNone;
    BackCode back = BackCode::kNone;
    FrontCode front = FrontCode::kNone;
    FrontCode frontUnder = FrontCode::kNone;
    int32_t hitPoints = 0;
    bool blocked = false;
    bool earthTopEdge = false;
    int32_t column = 0, row = 0;

    // Non-owning: level elements of the current level, null when absent.
    LkLevelElement* picture = nullptr;
    LkLevelElement* backElement = nullptr;
    LkLevelElement* frontElement = nullptr;
    LkLevelElement* frontElement2 = nullptr;
    // What the back element was last pointed at (the floor shading changes it only on a change).
    const char* backShown = nullptr;
    // The rules' picture this piece shows, and the placement last copied from the rules: the picture
    // is moved only when the rules move it, so its own behaviors (bounce, breathing) run in between.
    uint32_t pictureId = 0;
    float shownX = 0.0f, shownY = 0.0f, shownScale = 1.0f;
    int32_t shownLayer = 3;
};
