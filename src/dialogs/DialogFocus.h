// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The keyboard's (and the pad's) focus in a dialog: one of the dialog's buttons, player slots, check
// boxes or sliders. Tab and the arrows move it in reading order (top to bottom, left to right), Shift+Tab,
// Up and Left back; Enter (and Space where Space is no letter) presses it; Left and Right move a focused
// slider instead. It shows, with the button's hover picture (a warm light on other controls) between two
// sparkles, only once a key
// was used, and hides again when the mouse moves: the mouse works as without it.

#include <cstdint>
#include <string>
#include <vector>

class AppBase;
class LkLevelElement;
class LkScene;

class DialogFocus {
public:
    enum class Kind { kButton, kCheckBox, kSlider };

    // A new opening: no extra controls, no scope, the focus hidden on the default.
    void Reset(LkScene* world);
    // A control without a button behavior (buttons are found by themselves).
    void AddControl(const char* name, Kind kind);
    // Where the focus starts (the first control in reading order when not named).
    void SetDefault(const char* name) { defaultName = name; }
    // Only controls inside this element (a question panel over the dialog); -1 for the whole dialog.
    void SetScope(int elementId);
    // Space types a letter in this dialog instead of pressing.
    bool spaceIsText = false;

    // Reads this frame's key press and moves, presses or slides. Call before the dialog reads clicks.
    void Update(AppBase& app);
    // The focused control was pressed this frame (buttons also get their clicked flag). Taken once.
    bool TakePress(const std::string& name);
    // -1 or +1 when Left or Right moved the named slider this frame, else 0. Taken once.
    int TakeSlide(const std::string& name);

    bool Shown() const { return shown; }
    // The focused control's name (empty before the dialog has any).
    const std::string& FocusedName() const { return focusedName; }

private:
    struct Control {
        LkLevelElement* element;
        Kind kind;
    };
    void Collect();
    int FocusedIndex() const;
    void Move(int step);
    void Show();
    void PlaceMarker();
    void MarkButtons();

    LkScene* world = nullptr;
    std::vector<std::pair<std::string, Kind>> extras;
    std::vector<Control> controls;  // this frame's, in reading order
    std::string defaultName;
    std::string focusedName;
    std::string pressedName;
    std::string slidName;
    int slide = 0;
    int scopeId = -1;
    int markerIds[2] = {-1, -1};  // a sparkle on each side of the control
    int tintedId = -1;            // a check box or slider lit while focused, and its own colour
    uint32_t tintedColour = 0;
    bool shown = false;
    int mouseX = 0, mouseY = 0;
};
