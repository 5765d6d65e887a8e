// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LevelElementFactory.h"

#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

// Builds level elements and hands them to the scene's current level. The base creator does the
// shared work of checking, filling in and adding; the other creators call it, directly or through
// the sprite variant, and adjust the element it returns. Those adjustments therefore happen when
// the element is already in the level, and a null result has to be tested before them.
LkLevelElement* CreateLevelElement(
    LkScene* scene, Vec2 position, const char* elementName, float delay, bool fromGlobal) {
    if (!scene) return nullptr;
    LkLevel* level = scene->GetCurrentLevel();
    if (!level) return nullptr;
    auto element = std::make_unique<LkLevelElement>(scene);
    element->dynType = kStaticBody;
    element->collision = false;
    element->SetPosition(position);
    element->delay = delay;
    // Only the name lookup moves to the global scene; the element is still constructed for `scene`
    // and added to its level.
    if (elementName) element->SetElementByNameIn(fromGlobal ? GlobalScene(scene) : scene, elementName);
    // Ownership passes to the level, so callers get a plain pointer they must not delete.
    return level->AddElement(std::move(element));
}

LkLevelElement* CreateSpriteElement(
    LkScene* scene, Vec2 position, const char* elementName, float delay, bool fromGlobal) {
    LkLevelElement* element = CreateLevelElement(scene, position, elementName, delay, fromGlobal);
    // Replaces the static body type set before the element was added.
    if (element) element->dynType = kNoBody;
    return element;
}

LkLevelElement* CreateBodyElement(LkScene* scene, Vec2 position, const char* elementName, bool gravity, float delay) {
    LkLevelElement* element = CreateLevelElement(scene, position, elementName, delay, false);
    if (!element) return nullptr;
    element->dynType = kDynamicBody;
    element->collision = true;
    element->gravity = gravity;
    return element;
}

LkLevelElement* CreateTextElement(
    LkScene* scene, Vec2 position, const wchar_t* text, const char* fontName, bool fromGlobal) {
    // The font is looked up by name like any other element; the text is set afterwards.
    LkLevelElement* element = CreateSpriteElement(scene, position, fontName, -1.0f, fromGlobal);
    if (element) element->SetText(text);
    return element;
}

LkLevelElement* CreateNarrowTextElement(
    LkScene* scene, Vec2 position, const char* text, const char* fontName, bool fromGlobal) {
    LkLevelElement* element = CreateSpriteElement(scene, position, fontName, -1.0f, fromGlobal);
    if (element) element->SetTextNarrow(text);
    return element;
}

LkLevelElement* CreateFadingElement(LkScene* scene, Vec2 position, const char* elementName, float animSpeed,
    float fadeSpeed, float scale, float lifeTime) {
    LkLevelElement* element = CreateSpriteElement(scene, position, elementName, -1.0f, false);
    if (!element) return nullptr;
    element->SetScale({scale, scale});
    // The behavior takes the lifetime first, unlike this function's parameter order; all three are
    // floats, so a swap would compile unnoticed.
    element->Add<LkTimedFadeBehavior>(lifeTime, animSpeed, fadeSpeed);
    return element;
}

LkLevelElement* CreateEmitter(
    LkScene* scene, Vec2 position, const char* particleName, Vec2 direction, float lifetime, float emitterDelay) {
    LkLevelElement* element = CreateSpriteElement(scene, position, particleName, -1.0f, false);
    if (!element) return nullptr;
    // Only x is tested, and both components are replaced together: (0, -5) is taken, while (-1, 0)
    // keeps the element's direction.
    if (direction.x >= 0.0f) element->particles.direction = direction;
    // Zero counts as a given value; a negative one such as -1 keeps what the element has.
    if (lifetime >= 0.0f) element->particles.lifetime = lifetime;
    if (emitterDelay >= 0.0f) element->particles.emitterDelay = emitterDelay;
    return element;
}
