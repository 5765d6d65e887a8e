// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkBehavior.h"

#include "scene/LkLevelElement.h"

LkBehavior::~LkBehavior() {
    // The owner outlives a behavior that ends on its own: it must not send events to it afterwards.
    if (owner && listensToOwner) owner->RemoveListener(this);
}

void LkBehavior::Update(float dt) {
    if (!owner) return;
    elapsed += dt;
    if (startDelay <= elapsed) DoUpdate(dt);
}

void LkBehavior::Attach(LkLevelElement* newOwner) {
    owner = newOwner;
    if (owner) AddListener(owner);
    OnAttach();
}

void LkBehavior::ListenToOwner() {
    if (!owner) return;
    owner->AddListener(this);
    listensToOwner = true;
}
