// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Behaviors that follow or react to the mouse. None of them does anything while the owner's scene
// reports its input blocked.

#include "scene/LkBehavior.h"
#include "scene/Vec2.h"

#include <string>

class LkLevelElement;

// True when the mouse is on the owner (its hit test) and input is not blocked; `down` gets the button.
bool MouseOnOwner(LkLevelElement* owner, bool& down);

// Pushes the owner's body with the mouse movement.
class LkMouseMoveBehavior : public LkBehavior {
public:
    LkMouseMoveBehavior(bool followX, bool followY) : followX(followX), followY(followY) {}
    int GetKind() const override { return kBehaviorMouseMove; }
    bool HoldsVelocity() const override { return true; }
    void DoUpdate(float dt) override;

private:
    bool followX, followY;
};

// Shows another element while the mouse is on the owner; a release over it after a press is a click.
class LkMouseOverElementBehavior : public LkBehavior {
public:
    static constexpr size_t kMaxNameLength = 29;
    LkMouseOverElementBehavior(const std::string& switchElement, int switchAnimSpeed, const std::string& sound);
    int GetKind() const override { return kBehaviorMouseOverElement; }
    void OnAttach() override;
    void DoUpdate(float dt) override;
    void OnEvent(int event, CManagedObjectBase* sender) override;

private:
    void Restore();

    std::string switchElement;
    int switchAnimSpeed;
    std::string sound;
    std::string homeElement;
    float storedAnimSpeed = 0.0f;
    bool hovering = false;
    bool pressed = false;
};

// Grows the owner while the mouse is on it and shrinks it back afterwards; also reports clicks.
class LkMouseOverGrowBehavior : public LkBehavior {
public:
    static constexpr size_t kMaxNameLength = 29;
    LkMouseOverGrowBehavior(float growFactor, float growSpeed, const std::string& sound)
        : growFactor(growFactor), growSpeed(growSpeed), sound(sound.substr(0, kMaxNameLength)) {}
    int GetKind() const override { return kBehaviorMouseOverGrow; }
    void OnAttach() override;
    void DoUpdate(float dt) override;
    float Factor() const { return factor; }

private:
    float growFactor, growSpeed;
    std::string sound;
    Vec2 baseScale{1.0f, 1.0f};
    float factor = 1.0f;
    bool hovering = false;
    bool pressed = false;
};
