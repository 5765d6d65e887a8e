// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/PanelDecorations.h"

#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"

namespace {

// An element hung elsewhere first gets its place on screen back as its own position, so that keeping
// its place on the new parent starts from where it is seen.
void TakeOffOtherParent(LkLevelElement* element, const LkLevelElement* newParent) {
    if (element->GetParent() && element->GetParent() != newParent) element->DetachFromParent();
}

}  // namespace

void AttachToPanelKeepingPlace(LkScene* world, std::initializer_list<const char*> names) {
    LkLevelElement* panel = world ? world->FindLevelElement("interfaceback") : nullptr;
    if (!panel) return;
    for (const char* name : names) {
        LkLevelElement* element = world->FindLevelElement(name);
        // An element the file already hangs on the panel stands in the panel's frame already.
        if (!element || element->GetParent() == panel) continue;
        TakeOffOtherParent(element, panel);
        element->SetParent(panel, true);
    }
}

void HangOn(LkLevelElement* element, LkLevelElement* parent, Vec2 at) {
    if (!element || !parent || element == parent) return;
    TakeOffOtherParent(element, parent);
    element->SetParent(parent, false);
    element->SetPosition(at);
}

void HangLantern(LkScene* world) {
    LkLevelElement* lantern = world ? world->FindLevelElement("lenterne") : nullptr;
    if (!lantern) return;
    HangOn(world->FindLevelElement("lenternelight"), lantern, {0.0f, 0.0f});
    if (LkLevelElement* particles = world->FindLevelElement("guiparticle")) {
        HangOn(particles, lantern, {0.0f, 0.0f});
        // The drift starts from where the particles stand, so they are placed first.
        particles->Add<LkCosinusXBehavior>(40.0f, 1000.0f, 0.0f);
        particles->Add<LkSinusYBehavior>(30.0f, 5000.0f, 0.0f);
    }
}
