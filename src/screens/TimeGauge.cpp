// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/TimeGauge.h"

#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "game/LevelStats.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevelElement.h"
#include "scene/LkSprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFadeSpeed = 5.0f;
const Vec2 kGlassPosition{460.0f, 0.0f};

// Null when the sprite element cannot be created, so a gauge pointer may stay null and is tested
// before each use.
LkLevelElement* Part(LkScene* scene, LkLevelElement* glass, const char* name, Vec2 at, int layer, bool fades) {
    LkLevelElement* element = CreateSpriteElement(scene, {0.0f, 0.0f}, name, -1.0f, false);
    if (!element) return nullptr;
    element->layer = layer;
    if (glass) element->SetParent(glass, false);
    element->SetPosition(at);
    if (fades) element->Add<LkFadeInBehavior>(kFadeSpeed, 0.0f);
    return element;
}

}  // namespace

void TimeGauge::SetUp(LkScene* scene, float totalTimeMs, bool timedPlay, LevelStats* levelStats) {
    Forget();
    stats = levelStats;
    // A zero or negative total becomes 1 ms, because Advance divides by it.
    totalMs = totalTimeMs > 0.0f ? totalTimeMs : 1.0f;
    timed = timedPlay;
    timedElapsedMs = relaxedElapsedMs = 0.0f;
    warning = ranOut = false;
    if (stats) stats->timeLeftMs = totalMs;
    glass = Part(scene, nullptr, "timegaugeglass", kGlassPosition, 5, true);
    liquid = Part(scene, glass, "timegauge", {0.0f, 0.0f}, 5, true);
    bubbles = CreateEmitter(scene, {0.0f, 0.0f}, "bullepart", {-1.0f, 0.0f}, kBubbleLifeMs, -1.0f);
    if (bubbles) {
        bubbles->layer = 5;
        if (glass) bubbles->SetParent(glass, false);
        bubbles->SetPosition({0.0f, -110.0f});
    }
    up = Part(scene, glass, "timegaugeup", {40.0f, 100.0f}, 6, true);
    down = Part(scene, glass, "timegaugedown", {19.0f, -65.0f}, 6, true);
    if (!glass) glass = liquid;  // without its glass the liquid still shows the time
    Draw(1.0f);
    ShowForPlay();
}

// Drops the pointers without deleting anything. The clock can still advance afterwards, as drawing
// skips null elements.
void TimeGauge::Forget() { glass = liquid = bubbles = up = down = nullptr; }

void TimeGauge::ShowForPlay() {
    for (LkLevelElement* element : {glass, liquid, up, down})
        if (element) element->visible = timed;
    // The bubbles keep their own state once they have gone (see Draw).
    if (bubbles && !timed) bubbles->visible = false;
    if (!timed) {
        StopSound("warning");
    } else if (warning && !ranOut && gSoundManager && !gSoundManager->IsPlaying("warning")) {
        // Advance starts the warning only once per level, so its return after a spell of relaxed
        // play has to happen here.
        PlaySound("warning", true, kWarningVolume);
    }
}

// Returns true at most once per SetUp: ranOut then stops both clocks.
bool TimeGauge::Advance(float dtMs) {
    if (ranOut) return false;
    if (!timed) {
        // Relaxed time is counted apart, so a switch back to timed play resumes where the timed
        // clock stood.
        relaxedElapsedMs += dtMs;
        if (stats) stats->timeLeftMs = std::max(0.0f, totalMs - relaxedElapsedMs);
        return false;
    }
    timedElapsedMs += dtMs;
    // With a total of 100000 ms the warning starts at about 80000. One long frame may pass this
    // mark and the end together.
    if (timedElapsedMs >= kWarningShare * totalMs && !warning) {
        warning = true;
        PlaySound("warning", true, kWarningVolume);
    }
    if (timedElapsedMs >= totalMs) {
        ranOut = true;
        if (stats) stats->timeLeftMs = 0.0f;
        Draw(0.0f);
        return true;
    }
    if (stats) stats->timeLeftMs = totalMs - timedElapsedMs;
    Draw((totalMs - timedElapsedMs) / totalMs);
    return false;
}

void TimeGauge::Draw(float fraction) {
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    if (bubbles && bubbles->visible) {
        // Once hidden at a tenth or less, the bubbles skip this block and stay hidden until SetUp
        // makes a new emitter.
        bubbles->visible = f > 0.1f;
        bubbles->particles.lifetime = kBubbleLifeMs * f;
    }
    if (!liquid) return;
    // h is the drained height in pixels. At a fraction of 0.25 it is 177, so the cut starts at y
    // 259 and leaves 59 of 236 pixels.
    const float h = kLiquidHeight * (1.0f - f);
    // The liquid's sprite is its own: the gauge cuts it from the top while its bottom stays put.
    if (auto* image = dynamic_cast<LkImageElement*>(liquid->GetElement()))
        if (LkSprite* sprite = image->GetSprite())
            sprite->SetRect({kLiquidLeft, static_cast<int>(std::trunc(h + kLiquidTop)), kLiquidRight, kLiquidBottom});
    // Removing h from the top lowers the middle of what remains by half of h, so y goes from -4
    // when full to -92.5 at 0.25.
    liquid->SetPosition({0.0f, -4.0f - 0.5f * h});
}
