// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkObjectMap.h"

LkObjectMap::~LkObjectMap() { LkObjectMap::Clear(); }

void LkObjectMap::Clear() {
    // Detach both indexes first: a destructor may look into this registry.
    std::map<std::string, CManagedObjectBase*> named;
    named.swap(byName);
    IdIndex all;
    all.swap(byId);
    for (auto& entry : named) {
        all.erase(entry.second->GetId());
        delete entry.second;
    }
    // Objects whose name entry was taken over by a later object of the same name.
    for (auto& entry : all) delete entry.second;
}

void LkObjectMap::Add(CManagedObjectBase* object) {
    if (!object) return;
    byName[object->GetName()] = object;
    byId[object->GetId()] = object;
}

CManagedObjectBase* LkObjectMap::FindByName(const std::string& name) const {
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

CManagedObjectBase* LkObjectMap::FindById(int id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

void LkObjectMap::RemoveByName(const std::string& name) {
    auto found = byName.find(name);
    if (found == byName.end()) return;
    CManagedObjectBase* object = found->second;
    byName.erase(found);
    byId.erase(object->GetId());
    delete object;
}

bool LkObjectMap::RemoveObject(CManagedObjectBase* object) {
    if (!object) return false;
    auto found = byId.find(object->GetId());
    if (found == byId.end() || found->second != object) return false;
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
    delete object;
    return true;
}
