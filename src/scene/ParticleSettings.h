// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// How an emitter makes its particles: shared by particle elements and the level elements showing them.

#include "scene/Vec2.h"

struct ParticleSettings {
    float lifetime = 100.0f;
    float emitterDelay = 100.0f;  // milliseconds between particles
    float particleSize = 0.1f;    // 0 or less keeps scale 1
    Vec2 direction{0.0f, 1.0f};   // its length sets the speed
    float emitterAngle = 0.0f;    // spread of directions, degrees
    Vec2 emitterGravity{0.0f, 0.0f};
    Vec2 emitterBox{0.0f, 0.0f};  // width and height of the emission area, pixels
    float sizeVariation = 0.0f;
    float rotationVariation = 0.0f;  // spin speed, 0 none
};
