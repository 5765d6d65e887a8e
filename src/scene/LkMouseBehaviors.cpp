// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkMouseBehaviors.h"

#include "app/SoundOps.h"
#include "scene/LkElement.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "scene/SceneInput.h"

#include <cmath>

// Turns the pointer state into pushes, element switches, growth and clicks on the owning level
// element. The two hover behaviors ask this function each frame for the hit test and the button,
// and keep hovering and pressed between frames to tell entering from staying and a release from an
// idle button. While input is blocked their updates return early and keep that state.
bool MouseOnOwner(LkLevelElement* owner, bool& down) {
    LkScene* scene = owner ? owner->GetScene() : nullptr;
    down = ReadPointer(scene).leftDown;
    return scene && owner->ContainsPoint(scene->GetMousePosition());
}

namespace {
bool InputBlocked(const LkLevelElement* owner) { return owner->GetScene() && owner->GetScene()->IsInputBlocked(); }
}  // namespace

void LkMouseMoveBehavior::DoUpdate(float) {
    if (InputBlocked(owner)) return;
    const PointerState pointer = ReadPointer(owner->GetScene());
    Vec2 v = owner->GetLinearVelocity();
    // The application reports the movement as 10 x window pixels.
    if (followX) v.x += pointer.deltaX;
    // Window y grows downward and scene y upward, hence the minus.
    if (followY) v.y -= pointer.deltaY;
    owner->SetLinearVelocity(v);
}

LkMouseOverElementBehavior::LkMouseOverElementBehavior(
    const std::string& element, int animSpeed, const std::string& soundName)
    : switchElement(element.substr(0, kMaxNameLength)),
      switchAnimSpeed(animSpeed),
      sound(soundName.substr(0, kMaxNameLength)) {}

void LkMouseOverElementBehavior::OnAttach() {
    if (!owner) return;
    if (owner->GetElement()) homeElement = owner->GetElement()->GetName();
    ListenToOwner();
}

void LkMouseOverElementBehavior::Restore() {
    owner->SetElementByName(homeElement);
    owner->animSpeed = storedAnimSpeed;
}

void LkMouseOverElementBehavior::DoUpdate(float) {
    if (InputBlocked(owner)) return;
    bool down = false;
    if (!MouseOnOwner(owner, down)) {
        // An animated element stays on show when the mouse leaves; OnEvent restores it later, once
        // hovering is off.
        if (hovering && owner->GetElementKind() != kElementAnim) Restore();
        hovering = false;
        // Forgetting the press here means a release outside the owner is no click.
        pressed = false;
        return;
    }
    if (down) {
        // Only the button state over the owner is seen, so a press begun elsewhere and dragged in
        // counts too.
        pressed = true;
    } else if (pressed) {
        owner->clicked = true;
        pressed = false;
    }
    if (hovering) return;
    // Must be read before the switch and only on entry, or Restore would bring back the hover
    // speed.
    storedAnimSpeed = owner->animSpeed;
    owner->SetElementByName(switchElement);
    if (switchAnimSpeed > 0) owner->animSpeed = static_cast<float>(switchAnimSpeed);
    if (!sound.empty()) PlaySound(sound);
    hovering = true;
}

void LkMouseOverElementBehavior::OnEvent(int event, CManagedObjectBase* sender) {
    if (event != 1 || !owner || sender != owner) return;
    const LkElement* shown = owner->GetElement();
    // While the mouse is still on the owner, only animType 3 switches back.
    if (shown && shown->GetName() == switchElement && (!hovering || owner->animType == 3)) Restore();
}

void LkMouseOverGrowBehavior::OnAttach() {
    if (owner) baseScale = owner->GetScale();
    factor = 1.0f;
}

void LkMouseOverGrowBehavior::DoUpdate(float dt) {
    if (InputBlocked(owner)) return;
    bool down = false;
    if (MouseOnOwner(owner, down)) {
        if (down) {
            pressed = true;
        } else if (pressed) {
            owner->clicked = true;
            pressed = false;
        }
        if (!hovering) {
            hovering = true;
            if (!sound.empty()) PlaySound(sound);
        }
        // The step shrinks with the distance left: from 1 toward 1.5 with growSpeed 100 and dt 10
        // it is 0.1, then 0.08. The clamp catches long frames.
        factor += dt * std::fabs(growFactor - factor) * growSpeed / 5000.0f;
        if (factor > growFactor) factor = growFactor;
        // Scaling from the stored base keeps the growth from compounding.
        owner->SetScale(baseScale * factor);
        return;
    }
    hovering = false;
    if (factor > 1.0f) {
        factor -= dt * std::fabs(factor - 1.0f) * growSpeed / 5000.0f;
        if (factor < 1.0f) factor = 1.0f;
        owner->SetScale(baseScale * factor);
    }
    pressed = false;
}
