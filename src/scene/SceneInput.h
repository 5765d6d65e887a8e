// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the behaviors read of the mouse: the pointer in window pixels, the left button, and the
// application's movement since the previous frame (10 x pixels). Tests install their own state.

struct PointerState {
    int x = 0, y = 0;
    bool leftDown = false;
    float deltaX = 0.0f, deltaY = 0.0f;
};

// What the frame loop hands each scene world every frame.
struct PointerMotion {
    float deltaX = 0.0f, deltaY = 0.0f;  // 10 x the mouse movement since the previous frame
    bool leftClicked = false;            // the left button was released this frame
};

class LkScene;

// The installed state, or the platform context's values with the movement handed to `scene`.
PointerState ReadPointer(const LkScene* scene);
// Null restores the real input.
void SetPointerOverride(const PointerState* state);
