// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The set of things on screen: a registry of level elements (owned), updated and drawn layer by layer.

#include "scene/LkObjectMap.h"
#include "scene/ManagedObject.h"

#include <memory>
#include <string>
#include <vector>

class LkLevelElement;

class LkLevel : public LkObjectMap, public CManagedObjectBase {
public:
    explicit LkLevel(const char* name = nullptr) : CManagedObjectBase(name) {}
    ~LkLevel() override;
    const char* GetTypeName() const override { return "LkLevel"; }

    // Keeps the element; returns it (null for null).
    LkLevelElement* AddElement(std::unique_ptr<LkLevelElement> element);
    LkLevelElement* FindElement(const std::string& name) const;

    // One frame: elements sorted by layer (0 first; layers outside 0 to 7 are skipped), in creation
    // order within a layer; each is updated unless paused and drawn once its delay is over; elements
    // marked for destruction are removed after the pass.
    void UpdateAndDraw(float dt, bool paused);

private:
    // The registry's elements in creation order, remade only when it changed: walking a flat list each
    // frame costs far less than walking the tree of ids.
    void RefreshElements();

    std::vector<LkLevelElement*> elements;
    unsigned long long elementsRevision = ~0ull;
    std::vector<LkLevelElement*> layers[8];  // reused every frame
    std::vector<LkLevelElement*> removals;
};
