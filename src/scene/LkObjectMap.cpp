// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkObjectMap.h"

LkObjectMap::~LkObjectMap() { LkObjectMap::Clear(); }

void LkObjectMap::Clear() {
    ++revision;
    // Detach both indexes first: a destructor may look into this registry.
    std::map<std::string, CManagedObjectBase*> named;
    named.swap(byName);
    IdIndex all;
    all.swap(byId);
    for (auto& entry : named) {
        auto filed = all.find(entry.second->GetId());
        if (filed == all.end()) continue;
        std::unique_ptr<CManagedObjectBase> dying = std::move(filed->second);
        all.erase(filed);
    }
    // Objects whose name entry was taken over by a later object of the same name, oldest first.
    for (auto& entry : all) entry.second.reset();
}

void LkObjectMap::File(std::unique_ptr<CManagedObjectBase> object) {
    if (!object) return;
    ++revision;
    byName[object->GetName()] = object.get();
    const int id = object->GetId();
    byId[id] = std::move(object);
}

CManagedObjectBase* LkObjectMap::FindByName(const std::string& name) const {
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

CManagedObjectBase* LkObjectMap::FindById(int id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second.get();
}

void LkObjectMap::RemoveByName(const std::string& name) {
    auto found = byName.find(name);
    if (found == byName.end()) return;
    ++revision;
    auto filed = byId.find(found->second->GetId());
    byName.erase(found);
    if (filed == byId.end()) return;
    // Out of both indexes before it goes: its destructor may look into this registry.
    std::unique_ptr<CManagedObjectBase> dying = std::move(filed->second);
    byId.erase(filed);
}

bool LkObjectMap::RemoveObject(CManagedObjectBase* object) {
    if (!object) return false;
    auto found = byId.find(object->GetId());
    if (found == byId.end() || found->second.get() != object) return false;
    ++revision;
    std::unique_ptr<CManagedObjectBase> dying = std::move(found->second);
    byId.erase(found);
    // The name entry may belong to a later object of the same name, or be stale after a rename.
    auto named = byName.find(object->GetName());
    if (named != byName.end() && named->second == object) {
        byName.erase(named);
    } else {
        for (auto it = byName.begin(); it != byName.end(); ++it) {
            if (it->second == object) {
                byName.erase(it);
                break;
            }
        }
    }
    return true;  // the object goes with `dying`, out of both indexes
}
