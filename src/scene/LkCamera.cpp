// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkCamera.h"

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"

#include <irrlicht.h>

// Converts between world and view coordinates for a scene. CameraToView subtracts the camera
// position, multiplies by the zoom and turns by minus the view rotation; ViewToCamera undoes these
// steps in reverse order, so the two must be changed together.
LkCamera::LkCamera(LkScene* owningScene) : LkLevelElement(owningScene) { Reset(); }

LkCamera::~LkCamera() = default;

void LkCamera::Reset() {
    position = {0.0f, 0.0f};
    rotation = 0.0f;
    scale = {1.0f, 1.0f};
    dynType = kNoBody;
}

void LkCamera::Update(float dt) { RunBehaviors(dt); }

float LkCamera::DisplayScale() {
    if (gPlatformContext) return gPlatformContext->uiScale;
    // Fallback without a platform context: a screen 1536 pixels high gives 2.0.
    if (gDriver) return static_cast<float>(gDriver->getScreenSize().Height) / 768.0f;
    return 1.0f;
}

float LkCamera::DisplayRotation() { return gPlatformContext ? gPlatformContext->displayRotation : 0.0f; }

Vec2 LkCamera::GetZoom() const {
    const float k = DisplayScale();
    return {k * scale.x, k * scale.y};
}

float LkCamera::GetViewRotation() const { return DisplayRotation() + rotation; }

void LkCamera::CameraToView(Vec2& p, Vec2& s, float& r) const {
    const Vec2 zoom = GetZoom();
    s = Vec2::Componentwise(s, zoom);
    p = Vec2::Componentwise(p - position, zoom);
    const float phi = GetViewRotation();
    if (phi != 0.0f) {
        p = p.Rotated(-phi);
        r -= phi;
    }
}

Vec2 LkCamera::ViewToCamera(Vec2 point, bool useDisplay) const {
    const Vec2 zoom = useDisplay ? GetZoom() : scale;
    const float phi = useDisplay ? GetViewRotation() : rotation;
    const Vec2 turned = point.Rotated(phi);
    // Neither zoom component may be 0, as both divide. Unrotated, with zoom 2 and camera x 100,
    // view x 50 gives world x 125.
    return Vec2{turned.x / zoom.x, turned.y / zoom.y} + position;
}
