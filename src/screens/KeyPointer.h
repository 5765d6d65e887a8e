// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The mouse pointer moved by the keys and the pad, for the screens played by pointing (the hidden-object
// pictures, the map): the arrows or the left stick move it smoothly, faster the longer they are held
// (driven by the frame step), Space or Enter click where it stands, and Tab or Shift+Tab take it to the
// screen's next or previous button. The screen sees an ordinary pointer and click.

#include <initializer_list>
#include <string>
#include <vector>

class AppBase;
class LkScene;

class KeyPointer {
public:
    // Pixels a second when a key goes down, the gain each second it stays down, and the top speed.
    static constexpr float kStartSpeed = 220.0f;
    static constexpr float kAcceleration = 700.0f;
    static constexpr float kTopSpeed = 900.0f;

    // The buttons Tab walks through, by element name, in the screen's world.
    void SetButtons(std::initializer_list<const char*> names);
    void Reset();
    // One frame while the screen takes its input; does nothing without the platform.
    void Update(AppBase& app, LkScene& world, float dtMs);

private:
    void Walk(LkScene& world, int step);

    std::vector<std::string> buttons;
    float x = 0.0f, y = 0.0f;
    float heldMs = 0.0f;
    bool releaseDue = false;
    int walked = -1;
};
