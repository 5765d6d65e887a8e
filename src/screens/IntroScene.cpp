// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/IntroScene.h"

#include "app/PlatformContext.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "scene/LkSoundBehavior.h"

namespace {

CutScene::Script IntroScript() {
    CutScene::Script s;
    s.sceneFile = "intro.xml";
    s.music = "musicintro";
    s.sounds = {
        {"musicintro", "data/sounds/musicintro.ogg", 2},
        {"thunder", "data/sounds/thunder.ogg", 3},
        {"speakintro0", "data/sounds/speak-intro0.ogg", 3},
        {"speakintro1", "data/sounds/speak-intro1.ogg", 3},
        {"speakintro2", "data/sounds/speak-intro2.ogg", 3},
        {"speakintro3", "data/sounds/speak-intro3.ogg", 3},
        {"speakintro4", "data/sounds/speak-intro4.ogg", 3},
        {"speakintro5", "data/sounds/speak-intro5.ogg", 3},
        {"speakintro6", "data/sounds/speak-intro6.ogg", 3},
        {"speakintro7", "data/sounds/speak-intro7.ogg", 3},
    };
    s.textFormat = "introtxt%d_%d";
    s.voiceFormat = "speakintro%d";
    s.instants = {
        2000, 9000, 11000, 20000, 24000, 31000, 33000, 38000, 40000, 47000, 49000, 55000, 57000, 64000, 66000, 75000};
    s.pairCount = 3;
    return s;
}

// The second thunder and its flash come a little after the first.
constexpr float kSecondThunderMs = 1600.0f;
constexpr float kFlashFadeSpeed = 10.0f;           // half a second
constexpr float kFlashScale = 34.0f;               // the 32 x 24 white picture over the whole screen
constexpr uint32_t kSoftGlowColour = 0x38FFE0B0u;  // a fifth of the light, warm
constexpr float kSoftGlowFadeSpeed = 4.0f;         // a second and a quarter

}  // namespace

IntroScene::IntroScene(GameContext* game) : CutScene(game, IntroScript()) {}

void IntroScene::PlayPictures() {
    switch (step) {
    case kStepPictures:
        if (CrossedTime(kSecondPictureMs)) {
            FadeOutPair(1);
            ShowPair(2, kFirstPictureAt);
        }
        if (CrossedTime(kFirstGoneMs)) {
            HidePair(1);
            AnimatePair(2, 1.5f, {-12.0f, -2.0f});
        }
        if (CrossedTime(kSecondStillMs)) StillPair(2);
        if (CrossedTime(kStormMs)) StartStorm();
        if (CrossedTime(kStormEndsMs)) {
            FadeOutPair(2);
            Flash(0.0f);
            step = kStepPictures2;
        }
        break;
    case kStepPictures2:
        if (CrossedTime(kThirdPictureMs)) {
            ShowPair(3, kFirstPictureAt);
            StartRain();
        }
        if (CrossedTime(kSecondGoneMs)) {
            HidePair(2);
            AnimatePair(3, 1.6f, {-12.0f, 1.0f});
            step = kStepPictures3;
        }
        break;
    case kStepPictures3:
        if (CrossedTime(kEndMs)) step = kStepLeave;
        break;
    default: break;
    }
}

void IntroScene::StartStorm() {
    LkScene* world = ScreenWorld();
    const Vec2 places[2] = {{-330.0f, 330.0f}, {300.0f, 350.0f}};
    for (int i = 0; i < 2; ++i) {
        LkLevelElement* storm = CreateEmitter(world, places[i], "storm", {-1.0f, 0.0f}, -1.0f, -1.0f);
        if (!storm) continue;
        storm->layer = kStormLayer;
        storm->Add<LkSoundBehavior>("thunder")->startDelay = i * kSecondThunderMs;
    }
    Flash(0.0f);
    Flash(kSecondThunderMs);
}

void IntroScene::Flash(float delayMs) {
    // Reduced flashes: a dim warm glow that fades slowly instead of the white screen.
    const bool soft = gPlatformContext && gPlatformContext->config.reduceFlashes;
    LkLevelElement* flash = CreateSpriteElement(ScreenWorld(), {0.0f, 0.0f}, "white", -1.0f, false);
    if (!flash) return;
    flash->SetScale({kFlashScale, kFlashScale});
    if (soft) flash->color = kSoftGlowColour;
    const float fadeSpeed = soft ? kSoftGlowFadeSpeed : kFlashFadeSpeed;
    flash->Add<LkTimedFadeBehavior>(5000.0f / fadeSpeed, -1.0f, fadeSpeed);
    flash->layer = kFlashLayer;
    if (delayMs > 0.0f) flash->delay = delayMs;
}

void IntroScene::StartRain() {
    // Two clouds of drops across the top, so the rain is dense enough from edge to edge.
    for (float x : {-260.0f, 260.0f})
        if (LkLevelElement* rain = CreateEmitter(ScreenWorld(), {x, 430.0f}, "emdrops", {-1.0f, 0.0f}, -1.0f, -1.0f))
            rain->layer = kStormLayer;
}
