// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A click as a player makes one, spread over frames: the pointer moves onto the pixel, rests there a
// couple of frames (so the button under it has seen the pointer), moves and presses, and releases at
// the next frame. Called once before each pass; the input goes through the injector.

#include "loop/InputInjector.h"

class Pointer {
public:
    static constexpr int kHoverFrames = 2;  // the pointer rests on a button before the press

    enum class Step {
        Free,      // no click in progress: the frame is free for other input
        Waiting,   // the pointer rests before the press
        Pressed,   // the button went down this frame
        Released,  // the button came up this frame: the click is done
    };

    explicit Pointer(InputInjector injector = InputInjector()) : injector(injector) {}

    // Moves the pointer onto the pixel now; the press follows after kHoverFrames frames.
    void ClickAt(WindowPixel at);
    // This frame's part of the click in progress.
    Step Next();
    bool Busy() const { return hoverFrames > 0 || releaseDue; }

private:
    InputInjector injector;
    WindowPixel at;
    int hoverFrames = 0;
    bool releaseDue = false;
};
