// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/SceneInput.h"

#include "app/PlatformContext.h"
#include "scene/LkScene.h"

namespace {
// Borrowed pointer: the installed state must stay alive until it is replaced.
const PointerState* gPointerOverride = nullptr;
}

PointerState ReadPointer(const LkScene* scene) {
    if (gPointerOverride) return *gPointerOverride;
    PointerState state;
    if (gPlatformContext) {
        state.x = gPlatformContext->mouseX;
        state.y = gPlatformContext->mouseY;
        state.leftDown = gPlatformContext->leftDown;
    }
    if (scene) {
        state.deltaX = scene->Motion().deltaX;
        state.deltaY = scene->Motion().deltaY;
    }
    return state;
}

void SetPointerOverride(const PointerState* state) { gPointerOverride = state; }
