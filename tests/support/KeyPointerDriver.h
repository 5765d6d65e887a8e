// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Moves the keys' pointer to a window point as a keyboard player would: holds the arrows while far
// (the pointer speeds up), taps them when near, and tells when it stands there with every arrow up.

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"

#include <cstdlib>
#include <functional>

class KeyPointerDriver {
public:
    using KeyFunction = std::function<void(int key, bool pressed, wchar_t character)>;
    static constexpr int kNear = 3;  // pixels: there
    static constexpr int kFar = 40;  // pixels: hold the key down

    explicit KeyPointerDriver(KeyFunction key) : key(std::move(key)) {}

    // This frame's arrow changes towards (x, y); true once the pointer is there and no arrow is down.
    bool StepToward(int x, int y) {
        const int dx = x - gPlatformContext->mouseX, dy = y - gPlatformContext->mouseY;
        bool busy = Axis(dx, kKeyRight, kKeyLeft, 0);
        busy = Axis(dy, kKeyDown, kKeyUp, 2) || busy;
        return !busy;
    }
    void ReleaseAll() {
        for (int i = 0; i < 4; ++i) Set(i, kKeys[i], false);
    }

private:
    static constexpr int kKeys[4] = {kKeyRight, kKeyLeft, kKeyDown, kKeyUp};
    bool Axis(int d, int plus, int minus, int slot) {
        const int towards = d > 0 ? 0 : 1, away = 1 - towards;
        Set(slot + away, d > 0 ? minus : plus, false);
        const int distance = std::abs(d);
        if (distance <= kNear) {
            const bool wasDown = down[slot + towards];
            Set(slot + towards, d > 0 ? plus : minus, false);
            return wasDown;
        }
        // Near: one frame down, one up, a small step each time.
        const bool press = distance > kFar || !down[slot + towards];
        Set(slot + towards, d > 0 ? plus : minus, press);
        return true;
    }
    void Set(int slot, int virtualKey, bool pressed) {
        if (down[slot] == pressed) return;
        down[slot] = pressed;
        key(virtualKey, pressed, 0);
    }
    KeyFunction key;
    bool down[4] = {};
};
