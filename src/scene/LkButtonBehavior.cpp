// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkButtonBehavior.h"

#include "app/SoundOps.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMouseBehaviors.h"
#include "scene/LkScene.h"

#include <algorithm>

// Runs a button by fading two pictures over its owner and shrinking the label while it is pressed.
// OnAttach creates the pictures and the label and keeps only their ids. Each DoUpdate first shows
// the alphas and text scale left by the previous update, then reads the mouse and steps those
// values for the next one. A click goes out through owner->clicked. FadeOutButton hands the same
// elements to fade-out behaviors, and DoUpdate stands still while the hover picture carries one.
LkButtonBehavior::LkButtonBehavior(const std::string& hover, const std::string& clicked, const std::string& label,
    const std::string& font, bool globalFont, float labelOffsetY, float speed, const std::string& soundHover,
    const std::string& soundClick)
    : hoverElement(hover),
      clickedElement(clicked),
      labelCode(label),
      fontName(font),
      isGlobalFont(globalFont),
      offsetY(labelOffsetY),
      fadeSpeed(speed),
      hoverSound(soundHover),
      clickSound(soundClick) {}

// Searches the scene's current level only. An element that was never created keeps id -1 and gives
// null, which callers must test for.
LkLevelElement* LkButtonBehavior::Find(int id) const {
    if (id < 0 || !owner || !owner->GetScene()) return nullptr;
    LkLevel* level = owner->GetScene()->GetCurrentLevel();
    return level ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

LkLevelElement* LkButtonBehavior::HoverImage() const { return Find(hoverId); }
LkLevelElement* LkButtonBehavior::PressedImage() const { return Find(pressedId); }
LkLevelElement* LkButtonBehavior::Label() const { return Find(labelId); }

// Reads fromGlobal, so that flag must be set before the behavior is attached.
void LkButtonBehavior::OnAttach() {
    hoverAlpha = 0.0f;
    pressedAlpha = 0.0f;
    textScale = 1.0f;
    if (!owner || !owner->GetScene()) return;
    LkScene* scene = owner->GetScene();
    auto makePicture = [&](const std::string& elementName) -> int {
        LkLevelElement* picture =
            CreateSpriteElement(scene, owner->GetPosition(), elementName.c_str(), -1.0f, fromGlobal);
        if (!picture) return -1;
        picture->SetScale(owner->GetScale());
        picture->layer = owner->layer;
        // White with alpha 0 keeps the new picture unseen until ShowPicture gives it an alpha.
        picture->color = 0x00FFFFFFu;
        if (owner->GetParent()) picture->SetParent(owner->GetParent(), false);
        return picture->GetId();
    };
    hoverId = makePicture(hoverElement);
    if (!clickedElement.empty()) pressedId = makePicture(clickedElement);
    if (!labelCode.empty()) {
        LkLevelElement* label = CreateNarrowTextElement(
            scene, owner->GetPosition(), GetTextNarrow(labelCode.c_str()), fontName.c_str(), isGlobalFont);
        if (label) {
            label->layer = owner->layer;
            label->SetParent(owner, true);
            label->SetPosition({0.0f, offsetY});
            labelId = label->GetId();
        }
    }
}

void LkButtonBehavior::ShowPicture(LkLevelElement* picture, float alpha) {
    if (!picture) return;
    if (alpha > 0.0f) {
        picture->visible = true;
        // The picture is not a child of the owner, so its placement is copied again on each shown
        // frame to follow an owner that moves, turns or scales.
        picture->SetRotation(owner->GetRotation());
        picture->SetPosition(owner->GetPosition());
        picture->SetScale(owner->GetScale());
        picture->layer = owner->layer;
        if (owner->GetParent() && picture->GetParent() != owner->GetParent())
            picture->SetParent(owner->GetParent(), false);
    } else {
        picture->visible = false;
    }
    // The alpha must lie in 0 to 255, which DoUpdate's clamps ensure. 127.5 is cut to 127, giving
    // colour 0x7FFFFFFF.
    picture->color = (static_cast<uint32_t>(static_cast<int>(alpha)) << 24) | 0x00FFFFFFu;
}

void LkButtonBehavior::DoUpdate(float dt) {
    LkScene* scene = owner->GetScene();
    if (scene && scene->IsInputBlocked()) return;
    LkLevelElement* hover = HoverImage();
    // ShowPicture would overwrite the colour the fade writes, so the whole update is skipped.
    if (hover && hover->HasBehaviors()) return;  // being faded out
    ShowPicture(hover, hoverAlpha);
    ShowPicture(PressedImage(), pressedAlpha);
    if (LkLevelElement* label = Label()) label->SetScale({textScale, textScale});

    bool down = false;
    bool over = MouseOnOwner(owner, down);
    // Focus without the mouse takes the hover branch below with no press pending, so it cannot set
    // clicked.
    if (!over && focused) {
        over = true;
        down = false;
        pressed = false;  // a press of the mouse elsewhere is no click here
    }
    if (!over) {
        // The pressed picture fades twice as fast as the hover picture: with fadeSpeed 10 and dt
        // 20 they lose 20 and 10.
        pressedAlpha = std::max(pressedAlpha - fadeSpeed * dt / 10.0f, 0.0f);
        hoverAlpha = std::max(hoverAlpha - fadeSpeed * dt / 20.0f, 0.0f);
        textScale = std::min(textScale + dt / 200.0f, 1.0f);
        // Cleared only on the first update after a hover ends. Dropping pressed as well means a
        // release outside the owner is no click.
        if (hovering) owner->clicked = false;
        pressed = false;
        hovering = false;
        return;
    }
    if (down) {
        pressedAlpha = std::min(pressedAlpha + fadeSpeed * dt / 10.0f, 255.0f);
        textScale = std::max(textScale - dt / 200.0f, 0.9f);
        // pressed is still false only on the first update of a press, so the sound plays once
        // however long the button is held.
        if (!pressed && !clickSound.empty()) PlaySound(clickSound);
        pressed = true;
        return;
    }
    // Reached only with the mouse over the owner and not down, so a pending press has just been
    // released here.
    if (pressed) {
        owner->clicked = true;
        pressed = false;
    }
    pressedAlpha = std::max(pressedAlpha - fadeSpeed * dt / 10.0f, 0.0f);
    hoverAlpha = std::min(hoverAlpha + fadeSpeed * dt / 20.0f, 255.0f);
    textScale = std::min(textScale + dt / 200.0f, 1.0f);
    if (!hovering && !hoverSound.empty()) PlaySound(hoverSound);
    hovering = true;
}

// Every target found is deleted when its own fade ends; missing pictures or labels are null and
// skipped.
void FadeOutButton(LkButtonBehavior* button, float speed) {
    if (!button) return;
    LkLevelElement* targets[4] = {button->HoverImage(), button->PressedImage(), button->GetOwner(), button->Label()};
    for (LkLevelElement* target : targets)
        if (target) target->Add<LkFadeOutBehavior>(speed, 0.0f, true, false);
}
