// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/ManagedObject.h"

namespace {
int gNextObjectId = 0;
}

CManagedObjectBase::CManagedObjectBase(const char* givenName) : id(gNextObjectId++) {
    name = givenName ? std::string(givenName) : DefaultName(id);
}

CManagedObjectBase::~CManagedObjectBase() = default;

const char* CManagedObjectBase::GetTypeName() const { return "CManagedObjectBase"; }

void CManagedObjectBase::OnEvent(int, CManagedObjectBase*) {}

void CManagedObjectBase::Notify(int event) {
    // By index: a listener may add listeners while it handles the event.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnEvent(event, this);
}

void CManagedObjectBase::RemoveListener(CManagedObjectBase* listener) {
    // Walks backwards so that an erase shifts only entries already checked.
    for (size_t i = listeners.size(); i-- > 0;)
        if (listeners[i] == listener) listeners.erase(listeners.begin() + static_cast<long>(i));
}

int CManagedObjectBase::NextId() { return gNextObjectId; }

std::string CManagedObjectBase::DefaultName(int objectId) {
    static const char digits[] = "0123456789abcdef";
    std::string result;
    unsigned value = static_cast<unsigned>(objectId);
    // Runs at least once, so id 0 gives "0@"; id 26 (hex 1a) gives "a1@".
    do {
        result += digits[value & 15u];
        value >>= 4;
    } while (value != 0);
    result += '@';
    return result;
}
