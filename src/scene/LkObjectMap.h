// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A registry of named objects indexed by name and by id. It owns what it holds. Names are expected to
// be unique; a later object of the same name takes over the name entry while the older one stays
// reachable through the id index and is still deleted (once) when the registry is cleared.

#include "scene/ManagedObject.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

class LkObjectMap {
public:
    using IdIndex = std::map<int, std::unique_ptr<CManagedObjectBase>>;

    LkObjectMap() = default;
    virtual ~LkObjectMap();
    LkObjectMap(const LkObjectMap&) = delete;
    LkObjectMap& operator=(const LkObjectMap&) = delete;

    // Deletes every object: those filed by name in name order, then any whose name was taken over.
    virtual void Clear();

    // Files the object and keeps it; returns it for the caller to go on with (null for null).
    template <class T>
    T* Add(std::unique_ptr<T> object) {
        T* filed = object.get();
        File(std::move(object));
        return filed;
    }
    CManagedObjectBase* FindByName(const std::string& name) const;
    CManagedObjectBase* FindById(int id) const;
    // Deletes the object filed under the name, if any, and drops it from both indexes.
    void RemoveByName(const std::string& name);
    // Deletes this object (filed here) and drops it from both indexes. False when it is not filed here.
    bool RemoveObject(CManagedObjectBase* object);

    template <class T>
    T* Find(const std::string& name) const {
        return static_cast<T*>(FindByName(name));
    }

    // Creation order. Adding during iteration is safe; removing is not.
    IdIndex::const_iterator begin() const { return byId.begin(); }
    IdIndex::const_iterator end() const { return byId.end(); }
    const IdIndex& ById() const { return byId; }
    size_t Count() const { return byId.size(); }
    bool Empty() const { return byId.empty(); }
    // The object with the smallest id, or null.
    CManagedObjectBase* First() const { return byId.empty() ? nullptr : byId.begin()->second.get(); }
    // Changes whenever an object is filed or removed: lets a holder keep its own list of them.
    unsigned long long Revision() const { return revision; }

private:
    void File(std::unique_ptr<CManagedObjectBase> object);

    std::map<std::string, CManagedObjectBase*> byName;
    IdIndex byId;
    unsigned long long revision = 0;
};
