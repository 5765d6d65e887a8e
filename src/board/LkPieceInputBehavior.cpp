// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/LkPieceInputBehavior.h"

#include "board/BoardHost.h"
#include "board/LkLayout.h"
#include "board/LkPiece.h"
#include "board/rules/BoardCodes.h"
#include "scene/LkElement.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMouseBehaviors.h"
#include "scene/LkScene.h"

#include <cmath>

// Turns the mouse over a piece picture into press and double-click events and hover requests. The
// piece is looked up through the picture's userData at each use, because pictures change hands
// between cells. DoUpdate polls the mouse and starts or ends the hover, while OnEvent ends it when
// an animation wraps; the two share the hovering flag.
LkPiece* LkPieceInputBehavior::Piece() const { return owner ? static_cast<LkPiece*>(owner->userData) : nullptr; }

bool LkPieceInputBehavior::UnderControl() const {
    const LkPiece* piece = Piece();
    const BoardHost* host = piece && piece->board ? piece->board->Host() : nullptr;
    LkScene* scene = owner->GetScene();
    if (!host || !scene) return false;
    const Vec2 mouse = scene->GetMousePosition();
    return host->ControlAt(mouse.x, mouse.y);
}

void LkPieceInputBehavior::OnAttach() {
    doubleClickTimer = -1.0f;
    ListenToOwner();
}

void LkPieceInputBehavior::DoUpdate(float dt) {
    LkPiece* piece = Piece();
    if (!piece || piece->InputClosed()) return;
    if (owner->GetScene() && owner->GetScene()->IsInputBlocked()) return;

    if (IsSpecial(piece->kind)) {
        // The scale swings between 1.06 and 1.14.
        const float s = std::sin(elapsed / 130.0f) * 0.04f + 1.1f;
        owner->SetScale({s, s});
    }
    // Below zero no first click is waiting. A second click 400 ms after the first finds 600 left
    // and makes a double-click; one after 1100 ms finds -100 and opens a new window.
    doubleClickTimer -= dt;

    bool down = false;
    if (MouseOnOwner(owner, down) && !UnderControl()) {
        if (piece->state == PieceState::kIdle) {
            if (owner->GetScene() && owner->GetScene()->Motion().leftClicked) {
                if (doubleClickTimer < 0.0f) {
                    doubleClickTimer = kDoubleClickWindowMs;
                } else {
                    doubleClickTimer = -1.0f;
                    if (IsSpecial(piece->kind)) piece->Notify(PieceEvent::kDoubleClick);
                }
            } else if (down && piece->kind != PieceKind::kNone) {
                // Sent again on each update while the button stays down and the piece stays idle.
                piece->Notify(PieceEvent::kPress);
            }
        }
        // The press may have moved the picture to another cell (it never does today): look again.
        piece = Piece();
        if (!hovering && piece && piece->board && piece->animationType == PieceAnimation::kStill)
            piece->board->Hover(*piece, true);
        hovering = true;
        return;
    }
    if (hovering) {
        // An animation plays on to its end (see OnEvent); a still picture returns at once.
        if (owner->GetElementKind() != kElementAnim && piece->board) piece->board->Hover(*piece, false);
        // Leaving the picture drops a waiting first click, so two clicks on either side of a
        // departure do not pair up.
        doubleClickTimer = -1.0f;
    }
    hovering = false;
}

void LkPieceInputBehavior::OnEvent(int event, CManagedObjectBase* sender) {
    if (event != kEventAnimationWrapped || sender != owner) return;
    LkPiece* piece = Piece();
    if (!piece || !piece->board) return;
    // A looping idle animation goes on while the mouse stays; a one-shot animation ends the hover
    // display either way.
    if ((piece->animationType == PieceAnimation::kIdle && !hovering) || owner->animType == kAnimOnce)
        piece->board->Hover(*piece, false);
}
