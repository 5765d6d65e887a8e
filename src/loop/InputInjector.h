// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Input made up by a program and given to the game as if the devices had sent it: each event goes into
// the platform context's queue and reaches the game at the next pass's message pump, the same path as
// a real mouse or keyboard. The headless runner, the board's auto-player, the story driver and the
// tools all inject through it. Positions are window pixels; DesignToWindow is the window's mapping from
// the 1024 x 768 design space the scenes are made in, and every caller that points at a design-space
// or world point goes through it.

#include "scene/Vec2.h"

class LkScene;
class PlatformContext;

struct WindowPixel {
    int x = 0;
    int y = 0;
};

class InputInjector {
public:
    // Null: the current platform context, looked up at each event (nothing is sent without one).
    explicit InputInjector(PlatformContext* context = nullptr) : context(context) {}

    void MouseMove(WindowPixel at);
    void MouseButton(bool left, bool pressed, WindowPixel at);
    // Moves the pointer onto the pixel and presses or releases the left button there, in one frame.
    void LeftButtonAt(WindowPixel at, bool pressed);
    // A key (the engine's key code) with the character it types, if any.
    void Key(int key, bool pressed, wchar_t character = 0);

    // The window pixel of a design-space point (1024 x 768, origin in the middle, y up): the inverse of
    // the way the scenes read the pointer back (LkScene::ScreenToWorld).
    static WindowPixel DesignToWindow(Vec2 design);
    // The window pixel of a point of a scene's world, seen through the scene's camera.
    static WindowPixel WorldToWindow(const LkScene& scene, Vec2 world);
    // The window pixel of a point given in window pixels from the window's middle, y up.
    static WindowPixel ViewToWindow(Vec2 view);

private:
    PlatformContext* Target() const;

    PlatformContext* context;
};
