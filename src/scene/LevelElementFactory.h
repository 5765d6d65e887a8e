// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Making level elements from code. Each adds the new element to the scene's current level and returns
// it, or returns null when the scene (or its current level) is missing. fromGlobal: the element name is
// looked up in the global scene's elements instead of this scene's.

#include "scene/Vec2.h"

class LkScene;
class LkLevelElement;

// Static body (dynType 0), collision off, delay set; a null name leaves it without element.
LkLevelElement* CreateLevelElement(
    LkScene* scene, Vec2 position, const char* elementName, float delay, bool fromGlobal);
// The same without body.
LkLevelElement* CreateSpriteElement(
    LkScene* scene, Vec2 position, const char* elementName, float delay, bool fromGlobal);
// Dynamic body, collision on.
LkLevelElement* CreateBodyElement(LkScene* scene, Vec2 position, const char* elementName, bool gravity, float delay);
LkLevelElement* CreateTextElement(
    LkScene* scene, Vec2 position, const wchar_t* text, const char* fontName, bool fromGlobal);
LkLevelElement* CreateNarrowTextElement(
    LkScene* scene, Vec2 position, const char* text, const char* fontName, bool fromGlobal);
// A picture that lives `lifeTime` milliseconds (or until its animation ends) and fades out.
LkLevelElement* CreateFadingElement(LkScene* scene, Vec2 position, const char* elementName, float animSpeed,
    float fadeSpeed, float scale, float lifeTime);
// A particle emitter; direction (x >= 0), lifetime and emitterDelay (>= 0) replace the element's values.
LkLevelElement* CreateEmitter(
    LkScene* scene, Vec2 position, const char* particleName, Vec2 direction, float lifetime, float emitterDelay);
