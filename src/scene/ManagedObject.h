// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The root of every named data object of the game: a name, a process-unique id, a type name, a flag
// that asks the owner to destroy the object at its next safe point, and listeners for integer events.

#include <string>
#include <vector>

class CManagedObjectBase {
public:
    // A null name gives the default name made from the id (hex digits, lowest first, then '@').
    explicit CManagedObjectBase(const char* name = nullptr);
    virtual ~CManagedObjectBase();
    CManagedObjectBase(const CManagedObjectBase&) = delete;
    CManagedObjectBase& operator=(const CManagedObjectBase&) = delete;

    virtual const char* GetTypeName() const;
    // Receives an event from an object this one listens to.
    virtual void OnEvent(int event, CManagedObjectBase* sender);

    void SetName(const std::string& newName) { name = newName; }
    const std::string& GetName() const { return name; }
    int GetId() const { return id; }

    // Non-owning; duplicates allowed, nothing is ever removed.
    void AddListener(CManagedObjectBase* listener) { listeners.push_back(listener); }
    // Drops every entry of the listener (a behavior that dies before the object it listens to).
    void RemoveListener(CManagedObjectBase* listener);
    // Sends the event to every listener in the order they were added.
    void Notify(int event);
    size_t ListenerCount() const { return listeners.size(); }

    void MarkForDestroy() { pendingDestroy = true; }
    bool IsMarkedForDestroy() const { return pendingDestroy; }

    // The id the next object will take.
    static int NextId();
    // The default name an object with this id gets.
    static std::string DefaultName(int id);

    void* userData = nullptr;
    bool pendingDestroy = false;

protected:
    std::string name;
    int id;
    std::vector<CManagedObjectBase*> listeners;
};
