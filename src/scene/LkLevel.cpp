// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkLevel.h"

#include "platform/Platform.h"
#include "scene/DrawLayer.h"
#include "scene/LkLevelElement.h"

LkLevel::~LkLevel() { LkObjectMap::Clear(); }

LkLevelElement* LkLevel::AddElement(std::unique_ptr<LkLevelElement> element) { return Add(std::move(element)); }

LkLevelElement* LkLevel::FindElement(const std::string& name) const {
    return static_cast<LkLevelElement*>(FindByName(name));
}

void LkLevel::RefreshElements() {
    if (elementsRevision == Revision()) return;
    elementsRevision = Revision();
    elements.clear();
    for (const auto& entry : *this) {
        if (!entry.second) {
            platform::ShowMessage("Render current level, element not found !", "Alert", false);
            continue;
        }
        elements.push_back(static_cast<LkLevelElement*>(entry.second.get()));
    }
}

void LkLevel::UpdateAndDraw(float dt, bool paused) {
    RefreshElements();
    for (auto& list : layers) list.clear();
    for (LkLevelElement* element : elements) {
        if (element->layer < 0 || element->layer >= LkLevelElement::kLayerCount) continue;
        layers[element->layer].push_back(element);
    }
    removals.clear();
    for (int layer = 0; layer < LkLevelElement::kLayerCount; ++layer) {
        // What lies below changes only when a tile does: the drawing layer may compose it once.
        if (layer == LkLevelElement::kStillLayers) DrawLayer::Get().MarkStillEnd();
        for (LkLevelElement* element : layers[layer]) {
            if (element->pendingDestroy) removals.push_back(element);
            else if (!paused) element->Update(dt);
            if (element->delay <= 0.0f) element->Draw();
        }
    }
    // The marked objects themselves: a later element may have taken over the name.
    for (LkLevelElement* element : removals) RemoveObject(element);
    removals.clear();
}
