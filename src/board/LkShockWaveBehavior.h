// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Behavior kind 1003, the floor shock wave: carried by a cell's back element, it bends the corners of
// the cell's level elements (the picture while it is not turned, the back element and both front
// elements) away from a blast centre in a ripple that dies down. The owner's back reference (userData)
// is the cell's piece. Mode 1 is the wide slow ripple of the large bomb, mode 0 the small one; modes 2
// and 3 ripple only across or only along.

#include "board/PieceEvents.h"
#include "scene/LkBehavior.h"
#include "scene/Vec2.h"

class LkLevelElement;
class LkPiece;

class LkShockWaveBehavior : public LkBehavior {
public:
    static constexpr int kSlotCount = 4;

    LkShockWaveBehavior(int mode, Vec2 centre, float maxTime);
    int GetKind() const override { return kBehaviorShockWave; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

private:
    // The piece's elements: picture, back, front, second front (each may be null).
    void Slots(LkLevelElement* out[kSlotCount]) const;
    void Stop();

    Vec2 centre;
    float maxTime;
    float duration = 500.0f, damping = 50000.0f, radius = 300.0f, distanceScale = 50.0f, timeScale = 50.0f;
    float weightX = 1.0f, weightY = 1.0f;
    Vec2 corners[4];
};
