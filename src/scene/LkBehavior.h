// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A small time-driven program attached to one level element (its owner): it moves, turns, scales or
// fades the owner, reacts to the mouse or plays a sound. It ends by marking itself; the owner deletes it
// after that frame's behavior pass.

#include "scene/ManagedObject.h"

class LkLevelElement;

// Kind numbers of the scene framework; 1001 to 1004 belong to the game's own behaviors.
enum BehaviorKind {
    kBehaviorSinusY = 1,
    kBehaviorCosinusX = 2,
    kBehaviorMouseMove = 3,
    kBehaviorNoTransform = 4,
    kBehaviorMouseOverElement = 5,
    kBehaviorMouseOverGrow = 6,
    kBehaviorFade = 7,
    kBehaviorTimedFade = 8,
    kBehaviorMove = 9,
    kBehaviorMoveTo = 10,
    kBehaviorZoomTo = 11,
    kBehaviorRotate = 13,
    kBehaviorPath = 14,
    kBehaviorDelay = 15,
    kBehaviorSound = 16,
    kBehaviorButton = 17,
    kBehaviorGravity = 18,
    kBehaviorPendule = 19,
};

class LkBehavior : public CManagedObjectBase {
public:
    LkBehavior() = default;
    ~LkBehavior() override;
    const char* GetTypeName() const override { return "LkBehavior"; }

    // elapsed += dt; the kind's work runs once elapsed has reached startDelay. Nothing without owner.
    virtual void Update(float dt);
    virtual void DoUpdate(float dt) = 0;
    virtual int GetKind() const = 0;
    // True when the owner's body velocity must be zeroed before its behaviors run.
    virtual bool HoldsVelocity() const { return false; }
    // Stores the owner, makes the owner a listener of this behavior's events, then runs OnAttach.
    virtual void Attach(LkLevelElement* newOwner);
    virtual void OnAttach() {}
    virtual void Finish() {}

    // Ends the behavior: its owner deletes it after this frame's behavior pass.
    void End() { pendingDestroy = true; }
    LkLevelElement* GetOwner() const { return owner; }

    float elapsed = 0.0f;
    float startDelay = 0.0f;

protected:
    // For the kinds that react to their owner's events (animation wrapped or ended).
    void ListenToOwner();

    LkLevelElement* owner = nullptr;

private:
    bool listensToOwner = false;
};
