// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Colour fades of a level element: a plain fade between two colours, fade-in and fade-out from the
// owner's colour, and the timed fade that ends a short-lived picture.

#include "scene/LkBehavior.h"

#include <cstdint>

// Each 8-bit channel truncated from from * (1 - progress) + to * progress.
uint32_t InterpolateColour(uint32_t from, uint32_t to, float progress);

// Lasts 5000 / speed milliseconds after its start delay. holdDuringDelay: the owner's colour is left
// alone until the delay is over.
class LkFadeBehavior : public LkBehavior {
public:
    LkFadeBehavior(uint32_t fromColour, uint32_t toColour, float speed, float startDelay, bool holdDuringDelay);
    int GetKind() const override { return kBehaviorFade; }
    void Update(float dt) override;
    void DoUpdate(float dt) override;
    float Progress() const { return progress; }

protected:
    uint32_t from;
    uint32_t to;
    float speed;
    bool holdDuringDelay;
    float progress = 0.0f;
};

// From the owner's colour with alpha 0 to the owner's colour (additive owners: black to white).
// Sends event 2 when done.
class LkFadeInBehavior : public LkFadeBehavior {
public:
    static constexpr int kEventDone = 2;
    LkFadeInBehavior(float speed, float startDelay);
    void OnAttach() override;
    void Finish() override;
};

// From the owner's colour to alpha 0 (additive owners: white to black); destroyOwner marks the owner
// for deletion at the end. Sends event 3 when done.
class LkFadeOutBehavior : public LkFadeBehavior {
public:
    static constexpr int kEventDone = 3;
    LkFadeOutBehavior(float speed, float startDelay, bool destroyOwner, bool holdDuringDelay);
    void OnAttach() override;
    void Finish() override;

private:
    bool destroyOwner;
};

// Deletes its owner after lifeTime milliseconds, at the end of a fade-out of fadeSpeed (when above 0),
// or when a play-once animation of the owner ends, whichever comes first.
class LkTimedFadeBehavior : public LkBehavior {
public:
    LkTimedFadeBehavior(float lifeTime, float animSpeed, float fadeSpeed);
    int GetKind() const override { return kBehaviorTimedFade; }
    void OnAttach() override;
    void DoUpdate(float dt) override;
    void OnEvent(int event, CManagedObjectBase* sender) override;
    void Finish() override;

private:
    float lifeTime;
    float animSpeed;
    float fadeSpeed;
    uint32_t from = 0;
    uint32_t to = 0;
    float progress = 0.0f;
};
