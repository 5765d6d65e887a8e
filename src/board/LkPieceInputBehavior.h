// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Behavior kind 1001, carried by every piece picture: watches the mouse on the picture and turns it into
// the piece's events (press 1000, double-click 1003), shows the idle animation while hovered and makes
// special pieces breathe. The owner's back reference (userData) is the piece it shows.

#include "board/PieceEvents.h"
#include "scene/LkBehavior.h"

class LkPiece;

class LkPieceInputBehavior : public LkBehavior {
public:
    static constexpr float kDoubleClickWindowMs = 1000.0f;

    LkPieceInputBehavior() = default;
    int GetKind() const override { return kBehaviorPieceInput; }
    void OnAttach() override;
    void DoUpdate(float dt) override;
    void OnEvent(int event, CManagedObjectBase* sender) override;

private:
    LkPiece* Piece() const;
    // The mouse is on a control of the screen drawn over the board (the press is the control's).
    bool UnderControl() const;

    float doubleClickTimer = -1.0f;
    bool hovering = false;
};
