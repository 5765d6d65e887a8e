// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A volume slider of a dialog: a bar element that is grabbed with the mouse and a knob that slides on a
// 94-unit track centred on the bar, standing for a volume of 0 to 100 percent.

class LkScene;

class VolumeSlider {
public:
    static constexpr float kHalfTrack = 47.0f;

    // Knob position on the track for a volume (integer steps, as the knob was always placed).
    static int KnobX(int volume);
    // Volume for a knob position; positions beyond the track count as its ends.
    static int VolumeAt(float knobX);

    // Writes the label (language code, "hobo14", left aligned) at (-150, -2) on the bar and puts the
    // knob on the bar at (0, -2).
    void Build(LkScene* world, const char* barName, const char* knobName, const char* labelCode);
    // Puts the knob where the volume stands, keeping its height.
    void Show(int volume);
    // The knob follows the mouse (dialog-world coordinates) along the track; the volume it now stands
    // for, or -1 without a bar or knob.
    int DragTo(float mouseX);
    const char* BarName() const { return barName; }

private:
    LkScene* world = nullptr;
    const char* barName = "";
    const char* knobName = "";
};
