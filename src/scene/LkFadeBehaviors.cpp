// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkFadeBehaviors.h"

#include "scene/LkLevelElement.h"

namespace {

// Fades an owner's colour over time. OnAttach takes the end colours from the owner's blit mode and
// current colour, DoUpdate raises progress from 0 to 1, and InterpolateColour mixes the result
// into owner->color. In blit mode 2 all four channels run between white and zero; otherwise only
// alpha changes. Plain fades end themselves, while the timed fade marks its owner for deletion
// instead.
void OwnerFadeOutColours(const LkLevelElement& owner, uint32_t& from, uint32_t& to) {
    if (owner.blitMode == 2) {
        from = 0xFFFFFFFFu;
        to = 0x00000000u;
    } else {
        from = owner.color;
        to = owner.color & 0x00FFFFFFu;
    }
}

}  // namespace

uint32_t InterpolateColour(uint32_t from, uint32_t to, float progress) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xFFu);
        const float b = static_cast<float>((to >> shift) & 0xFFu);
        // From 255 to 0 at progress 0.25 this gives 191.25, stored as 191. The clamps below keep a
        // progress outside 0 to 1 from spilling into the next channel.
        const float mixed = a * (1.0f - progress) + b * progress;
        uint32_t channel = mixed <= 0.0f ? 0u : static_cast<uint32_t>(mixed);
        if (channel > 255u) channel = 255u;
        result |= channel << shift;
    }
    return result;
}

LkFadeBehavior::LkFadeBehavior(uint32_t fromColour, uint32_t toColour, float fadeSpeed, float delay, bool hold)
    : from(fromColour), to(toColour), speed(fadeSpeed), holdDuringDelay(hold) {
    startDelay = delay;
}

void LkFadeBehavior::Update(float dt) {
    LkBehavior::Update(dt);
    if (!owner) return;
    // Without hold, the start colour is written during the delay too, so a fade-in keeps its owner
    // hidden until it starts.
    if (elapsed < startDelay && holdDuringDelay) return;
    owner->color = InterpolateColour(from, to, progress);
}

void LkFadeBehavior::DoUpdate(float dt) {
    // Speed 10 with dt 50 adds 0.1, a fade of about 500 ms. A speed of 0 never ends.
    progress += speed * dt / 5000.0f;
    if (progress > 1.0f) {
        progress = 1.0f;
        End();
        Finish();
    }
}

LkFadeInBehavior::LkFadeInBehavior(float fadeSpeed, float delay) : LkFadeBehavior(0, 0, fadeSpeed, delay, false) {}

void LkFadeInBehavior::OnAttach() {
    if (!owner) return;
    if (owner->blitMode == 2) {
        from = 0x00000000u;
        to = 0xFFFFFFFFu;
    } else {
        // The target is the colour at attach time, so the owner must already have its final alpha.
        to = owner->color;
        from = owner->color & 0x00FFFFFFu;
    }
}

void LkFadeInBehavior::Finish() { Notify(kEventDone); }

LkFadeOutBehavior::LkFadeOutBehavior(float fadeSpeed, float delay, bool destroy, bool hold)
    : LkFadeBehavior(0, 0, fadeSpeed, delay, hold), destroyOwner(destroy) {}

void LkFadeOutBehavior::OnAttach() {
    if (owner) OwnerFadeOutColours(*owner, from, to);
}

void LkFadeOutBehavior::Finish() {
    if (destroyOwner && owner) owner->pendingDestroy = true;
    Notify(kEventDone);
}

LkTimedFadeBehavior::LkTimedFadeBehavior(float life, float speedOfAnimation, float speedOfFade)
    : lifeTime(life), animSpeed(speedOfAnimation), fadeSpeed(speedOfFade) {}

void LkTimedFadeBehavior::OnAttach() {
    if (!owner) return;
    OwnerFadeOutColours(*owner, from, to);
    if (animSpeed > 0.0f) owner->animSpeed = animSpeed;
    ListenToOwner();
}

void LkTimedFadeBehavior::DoUpdate(float dt) {
    lifeTime -= dt;
    // Finish only sets a flag on the owner, so the second call below in the same update does no
    // harm.
    if (lifeTime <= 0.0f) Finish();
    if (fadeSpeed > 0.0f) {
        progress += fadeSpeed * dt / 5000.0f;
        if (progress >= 1.0f) {
            progress = 1.0f;
            Finish();
        }
        owner->color = InterpolateColour(from, to, progress);
    }
}

void LkTimedFadeBehavior::OnEvent(int event, CManagedObjectBase* sender) {
    // The animType test keeps the same event from deleting an owner whose animation is of another
    // type.
    if (event == 1 && owner && sender == owner && owner->animType == 3) Finish();
}

void LkTimedFadeBehavior::Finish() {
    if (owner) owner->pendingDestroy = true;
}
