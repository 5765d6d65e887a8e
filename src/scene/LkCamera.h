// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The scene's camera: a level element that is never drawn and never gets a body. Its position, scale
// and rotation say which part of the world the screen shows, combined with the display's own scale and
// rotation.

#include "scene/LkLevelElement.h"

class LkCamera : public LkLevelElement {
public:
    explicit LkCamera(LkScene* scene);
    ~LkCamera() override;
    const char* GetTypeName() const override { return "LkCamera"; }

    // Position (0, 0), rotation 0, scale (1, 1), no body.
    void Reset();
    // Runs the camera's behaviors only (with the delay sequencing of level elements).
    void Update(float dt) override;

    // Display scale times the camera scale.
    Vec2 GetZoom() const;
    // Display rotation plus the camera rotation.
    float GetViewRotation() const;
    // The transform drawing applies to a level element (in place): world to view.
    void CameraToView(Vec2& position, Vec2& scale, float& rotation) const;
    // A view point back to the world; useDisplay false uses the camera's own scale and rotation only.
    Vec2 ViewToCamera(Vec2 point, bool useDisplay) const;

    // The display scale (window height / 768) and rotation.
    static float DisplayScale();
    static float DisplayRotation();
};
