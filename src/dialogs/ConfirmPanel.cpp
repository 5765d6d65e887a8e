// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/ConfirmPanel.h"

#include "scene/LevelElementFactory.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <string>

namespace {

// Puts a question into the level of an open dialog and collects one answer to it. Show builds a
// background element with the text and the buttons as its children, Update or Cancel turns a click
// or a key into an answer, and TakeAnswer hands that answer over once the panel has left the
// level. The parts are kept as ids and looked up at each use, since the level deletes them when
// their fade ends. The answered flag and the panel's presence together tell the stages apart:
// waiting, fading out after an answer, and ready to be taken.
constexpr int kPanelLayer = 7;
constexpr float kFadeInSpeed = 10.0f;
constexpr float kFadeOutSpeed = 8.0f;

// A negative id, a missing world and a missing level all give null, so callers need a single test.
LkLevelElement* FindById(LkScene* world, int id) {
    LkLevel* level = world && id >= 0 ? world->GetCurrentLevel() : nullptr;
    return level ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

// The kind is compared first, which is what makes the static_cast valid.
LkButtonBehavior* ButtonOf(LkLevelElement* element) {
    if (!element) return nullptr;
    for (const auto& behavior : element->GetBehaviors())
        if (behavior->GetKind() == kBehaviorButton) return static_cast<LkButtonBehavior*>(behavior.get());
    return nullptr;
}

// The button's hover and pressed pictures keep their own alpha; they are left out of the fade-in so
// that the button answers the mouse from the first frame.
bool IsButtonPicture(LkLevelElement* element, LkLevelElement* parent) {
    for (LkLevelElement* sibling : parent->GetChildren())
        if (LkButtonBehavior* button = ButtonOf(sibling))
            if (element == button->HoverImage() || element == button->PressedImage()) return true;
    return false;
}

// A button picture is skipped together with everything below it, because the recursion never
// enters it.
void FadeInTree(LkLevelElement* element) {
    element->Add<LkFadeInBehavior>(kFadeInSpeed, 0.0f);
    for (LkLevelElement* child : element->GetChildren())
        if (!IsButtonPicture(child, element)) FadeInTree(child);
}

bool IsFadingOut(const LkLevelElement* element) {
    for (const auto& behavior : element->GetBehaviors())
        if (dynamic_cast<LkFadeOutBehavior*>(behavior.get())) return true;
    return false;
}

// Children are handled before their parent. A part that already fades is left as it is, so it does
// not get a second fade behavior on top of the first.
void FadeOutRest(LkLevelElement* element) {
    for (LkLevelElement* child : element->GetChildren()) FadeOutRest(child);
    if (!element->GetElement()) element->pendingDestroy = true;  // shows nothing, so it could never fade away
    else if (!IsFadingOut(element)) element->Add<LkFadeOutBehavior>(kFadeOutSpeed, 0.0f, true, false);
}

// Every part fades out and is deleted at the end: the buttons with their pictures and labels first.
void FadeOutTree(LkLevelElement* panel) {
    // Looking at direct children is enough, since MakeButton parents each button to the panel
    // itself.
    for (LkLevelElement* child : panel->GetChildren())
        if (LkButtonBehavior* button = ButtonOf(child)) FadeOutButton(button, kFadeOutSpeed);
    FadeOutRest(panel);
}

}  // namespace

// Drops the ids without touching any element, so it suits a level that no longer holds the old
// panel.
void ConfirmPanel::Reset() {
    answered = false;
    answer = kNoAnswer;
    context = 0;
    panelId = okId = cancelId = -1;
}

void ConfirmPanel::Show(LkScene* world, const wchar_t* text, bool withCancel, int newContext) {
    answered = false;
    answer = kNoAnswer;
    context = newContext;
    // Cleared before anything is built: cancelId still at -1 afterwards is how Cancel knows that
    // the question has no Cancel button.
    okId = cancelId = -1;
    LkLevelElement* panel = CreateSpriteElement(world, {0.0f, 0.0f}, "interfacesmall", -1.0f, true);
    panelId = panel ? panel->GetId() : -1;
    // With panelId at -1, IsShown is false, and Update and Cancel then do nothing.
    if (!panel) return;
    panel->layer = kPanelLayer;
    if (LkLevelElement* line = CreateTextElement(world, {0.0f, 17.0f}, text, "hobo14", true)) {
        line->layer = kPanelLayer;
        line->SetParent(panel, false);
    }
    if (withCancel) {
        LkLevelElement* ok = MakeButton(world, panel, "btnsmall", 90.0f, -57.0f, "ok");
        okId = ok ? ok->GetId() : -1;
        LkLevelElement* cancel = MakeButton(world, panel, "btnnormal", -90.0f, -57.0f, "cancel");
        cancelId = cancel ? cancel->GetId() : -1;
    } else {
        LkLevelElement* ok = MakeButton(world, panel, "btnsmall", 20.0f, -52.0f, "ok");
        okId = ok ? ok->GetId() : -1;
    }
    // Comes last because the walk reaches only parts that are already children of the panel.
    FadeInTree(panel);
}

LkLevelElement* ConfirmPanel::MakeButton(
    LkScene* world, LkLevelElement* panel, const char* picture, float x, float y, const char* labelCode) {
    // Made with a body, so that the button can be hit.
    const std::string prefix(picture);
    // The picture name is completed with a number: "btnsmall" gives "btnsmall01" here, and
    // "btnsmall02" and "btnsmall03" for the button behavior below.
    LkLevelElement* button = CreateLevelElement(world, {0.0f, 0.0f}, (prefix + "01").c_str(), -1.0f, true);
    if (!button) return nullptr;
    button->layer = kPanelLayer;
    button->SetParent(panel, false);
    button->SetPosition({x, y});
    button->Add<LkButtonBehavior>(
        prefix + "02", prefix + "03", labelCode, "hobo14", true, -3.0f, 20.0f, "guimouseover", "guiclick");
    return button;
}

void ConfirmPanel::Update(LkScene* world) {
    // The panel is still in the level while it fades, so the answered test is what keeps a late
    // click from changing the answer.
    if (answered || !IsShown(world)) return;
    LkLevelElement* ok = FindById(world, okId);
    LkLevelElement* cancel = FindById(world, cancelId);
    if (ok && ok->ConsumeClicked()) Answer(world, kAnswerOk);
    else if (cancel && cancel->ConsumeClicked()) Answer(world, kAnswerCancel);
}

void ConfirmPanel::Cancel(LkScene* world) {
    if (answered || !IsShown(world)) return;
    Answer(world, cancelId >= 0 ? kAnswerCancel : kAnswerOk);
}

void ConfirmPanel::Answer(LkScene* world, int value) {
    answered = true;
    answer = value;
    if (LkLevelElement* panel = FindById(world, panelId)) FadeOutTree(panel);
}

bool ConfirmPanel::IsShown(LkScene* world) const { return FindById(world, panelId) != nullptr; }

// False while the panel still fades, leaving both outputs untouched. Clearing answered makes a
// second call return false.
bool ConfirmPanel::TakeAnswer(LkScene* world, int& givenAnswer, int& givenContext) {
    if (!answered || IsShown(world)) return false;
    answered = false;
    givenAnswer = answer;
    givenContext = context;
    return true;
}
