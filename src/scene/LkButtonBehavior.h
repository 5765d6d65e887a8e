// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A button: a hover picture and a pressed picture fading over the owner, an optional label from the
// language table, sounds, and a click (a release over the owner after a press) reported through the
// owner's clicked flag.

#include "scene/LkBehavior.h"

#include <string>

class LkLevelElement;

class LkButtonBehavior : public LkBehavior {
public:
    LkButtonBehavior(const std::string& hoverElement, const std::string& clickedElement, const std::string& labelCode,
        const std::string& fontName, bool isGlobalFont, float offsetY, float fadeSpeed, const std::string& hoverSound,
        const std::string& clickSound);
    int GetKind() const override { return kBehaviorButton; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

    // The hover and pressed pictures come from the global scene's elements.
    bool fromGlobal = false;
    // The keyboard's focus is on the button: it shows its hover picture as under the mouse.
    bool focused = false;

    LkLevelElement* HoverImage() const;
    LkLevelElement* PressedImage() const;
    LkLevelElement* Label() const;
    float HoverAlpha() const { return hoverAlpha; }
    float PressedAlpha() const { return pressedAlpha; }

private:
    // The pictures are looked up by id each time: the level may have deleted them.
    LkLevelElement* Find(int id) const;
    void ShowPicture(LkLevelElement* picture, float alpha);

    std::string hoverElement, clickedElement, labelCode, fontName;
    bool isGlobalFont;
    float offsetY, fadeSpeed;
    std::string hoverSound, clickSound;
    int hoverId = -1, pressedId = -1, labelId = -1;
    float hoverAlpha = 0.0f, pressedAlpha = 0.0f, textScale = 1.0f;
    bool hovering = false, pressed = false;
};

// Fades the button's pictures, its owner and its label out (each deleted at the end).
void FadeOutButton(LkButtonBehavior* button, float speed);
