// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/LkShockWaveBehavior.h"

#include "board/LkPiece.h"
#include "board/rules/BoardGeometry.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>
#include <cmath>

// Pushes the corners of a cell's elements outwards by an offset that depends on distance and time.
// OnAttach switches deformation on and fixes the corner positions, DoUpdate then works out one
// offset per corner and writes it to all the elements so that they bend together, and Stop undoes
// both and ends the behavior. The mode only picks numbers; one not listed keeps the defaults.
LkShockWaveBehavior::LkShockWaveBehavior(int mode, Vec2 centre, float maxTime) : centre(centre), maxTime(maxTime) {
    switch (mode) {
    case 1:
        duration = 900.0f;
        damping = 100000.0f;
        radius = 600.0f;
        distanceScale = 30.0f;
        timeScale = 40.0f;
        break;
    case 2:
        radius = 200.0f;
        distanceScale = 30.0f;
        weightX = 0.0f;
        break;
    case 3:
        radius = 200.0f;
        distanceScale = 30.0f;
        weightY = 0.0f;
        break;
    default: break;
    }
}

void LkShockWaveBehavior::Slots(LkLevelElement* out[kSlotCount]) const {
    const auto* piece = owner ? static_cast<const LkPiece*>(owner->userData) : nullptr;
    out[0] = piece ? piece->picture : nullptr;
    out[1] = piece ? piece->backElement : nullptr;
    out[2] = piece ? piece->frontElement : nullptr;
    out[3] = piece ? piece->frontElement2 : nullptr;
    // A turned picture (a rocket) keeps its square corners.
    if (out[0] && out[0]->GetRotation() != 0.0f) out[0] = nullptr;
}

void LkShockWaveBehavior::OnAttach() {
    LkLevelElement* slots[kSlotCount];
    Slots(slots);
    for (LkLevelElement* element : slots)
        if (element) element->deform = true;
    const auto* piece = owner ? static_cast<const LkPiece*>(owner->userData) : nullptr;
    const Vec2 c = piece ? piece->CellPosition() : Vec2{};
    const float h = BoardGeometry::kCellSize * 0.5f - 0.5f;  // 27
    corners[0] = {c.x - h, c.y + h};
    corners[1] = {c.x + h, c.y + h};
    corners[2] = {c.x + h, c.y - h};
    corners[3] = {c.x - h, c.y - h};
}

void LkShockWaveBehavior::Stop() {
    LkLevelElement* slots[kSlotCount];
    Slots(slots);
    for (LkLevelElement* element : slots) {
        if (!element) continue;
        element->deform = false;
        element->cornerOffsets = CornerOffsets{};
    }
    End();
}

void LkShockWaveBehavior::DoUpdate(float) {
    if (owner->GetScene() && owner->GetScene()->IsInputBlocked()) return;
    LkLevelElement* slots[kSlotCount];
    Slots(slots);
    const float t = elapsed - startDelay;
    const bool empty = std::none_of(slots, slots + kSlotCount, [](LkLevelElement* e) { return e != nullptr; });
    if (t > maxTime || empty) {
        Stop();
        return;
    }
    // Held at zero once the duration has passed; a corner inside the radius then has no strength
    // left and ends the wave.
    const float left = std::max(duration - t, 0.0f);
    bool fading = false;
    for (int i = 0; i < 4; ++i) {
        // A zero weight removes that axis from both the distance and the push.
        Vec2 v{(corners[i].x - centre.x) * weightX, (corners[i].y - centre.y) * weightY};
        const float e = std::sqrt(v.x * v.x + v.y * v.y);
        float f = radius - e;
        // A corner beyond the radius keeps its offset and does not count as fading, so a cell
        // wholly outside waits for maxTime.
        if (f < 0.0f) continue;
        // With the defaults and a corner 100 away, the start gives 200 * 500 / 50000 * 5000 / 500
        // = 20, and half the duration later 10.
        f = f * left / damping * 5000.0f / duration;
        if (f < 0.1f) fading = true;
        // The bracket runs from 0 to 2, so a corner is never drawn towards the centre.
        const float wave = f * (1.0f + std::sin(e / distanceScale + t / timeScale));
        // A corner exactly on the centre has no direction; the test avoids a division by zero.
        const Vec2 offset = e > 0.0f ? Vec2{v.x / e * wave, v.y / e * wave} : Vec2{};
        for (LkLevelElement* element : slots) {
            if (!element) continue;
            element->cornerOffsets.value[2 * i] = offset.x;
            element->cornerOffsets.value[2 * i + 1] = offset.y;
        }
    }
    // One weak corner ends the wave for the whole cell. This waits until after the loop, so no
    // offset is written once Stop has cleared them.
    if (fading) Stop();
}
