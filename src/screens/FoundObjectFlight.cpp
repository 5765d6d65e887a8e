// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/FoundObjectFlight.h"

#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"
#include "screens/HiddenObject.h"

// Sends a found object's picture to the centre of the scene, spinning and growing as it fades.
// DoUpdate waits until the object is found and input is free, calls TakeOff once, then adds
// rotation and scale each frame; the behaviors added by TakeOff do the moving and fading.
void FoundObjectFlight::DoUpdate(float dt) {
    LkScene* scene = owner->GetScene();
    if ((scene && scene->IsInputBlocked()) || !object || !object->found) return;
    if (!flying) TakeOff();
    owner->SetRotation(owner->GetRotation() + dt / 150.0f);
    // Growth is linear: 1000 ms add 0.25 to the scale.
    const float grown = owner->GetScale().x + dt / 4000.0f;
    owner->SetScale({grown, grown});
}

void FoundObjectFlight::TakeOff() {
    // Set first, so later frames do not add the behaviors or stars again.
    flying = true;
    const Vec2 centre{0.0f, 0.0f};
    if (LkLevelElement* stars =
            CreateSpriteElement(owner->GetScene(), owner->GetWorldPosition(), "stars", -1.0f, false)) {
        stars->Add<LkFadeOutBehavior>(3.0f, 1800.0f, true, false);
        stars->Add<LkFadeInBehavior>(3.0f, 300.0f);
        stars->Add<LkRotateBehavior>(-3.0f);
        stars->Add<LkMoveToBehavior>(centre, 2.0f);
        stars->layer = kFlightLayer;
    }
    owner->layer = kFlightLayer;
    owner->Add<LkFadeOutBehavior>(3.0f, 1500.0f, true, false);
    owner->Add<LkMoveToBehavior>(centre, 2.0f);
}
