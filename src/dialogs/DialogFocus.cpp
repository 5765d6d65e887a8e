// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/DialogFocus.h"

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"
#include "app/SoundOps.h"
#include "loop/AppBase.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkBehavior.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>
#include <cmath>

namespace {

// Above every panel of a dialog, the question panel's included.
constexpr int kMarkerLayer = LkLevelElement::kLayerCount - 1;
// Space between the control's edge and the centre of each sparkle.
constexpr float kMarkerGap = 14.0f;
constexpr float kMarkerScale = 1.4f;
constexpr uint32_t kLitColour = 0xFFFFD890u;  // a warm light on a focused check box or slider
// Stands in, before scaling, for an element whose shape gives no width.
constexpr float kDefaultHalfWidth = 60.0f;
// Controls whose centres lie closer than this in height share a row.
constexpr float kRowTolerance = 12.0f;

LkButtonBehavior* ButtonOf(LkLevelElement* element) {
    for (const auto& behavior : element->GetBehaviors())
        if (behavior->GetKind() == kBehaviorButton) return static_cast<LkButtonBehavior*>(behavior.get());
    return nullptr;
}

// The walk starts at the element itself, so the scope element counts as inside its own scope.
bool Inside(LkLevelElement* element, int scopeId) {
    if (scopeId < 0) return true;
    for (LkLevelElement* e = element; e; e = e->GetParent())
        if (e->GetId() == scopeId) return true;
    return false;
}

// Takes the radius of a circle, or else the vertex farthest from the element's origin in x, and
// scales it to world size. Vertices at x -50 and 50 with a world scale of 1.2 give 60. The
// absolute scale keeps the result positive for a mirrored element.
float HalfWidth(LkLevelElement* element) {
    const LkElement* shape = element->GetElement();
    float half = 0.0f;
    if (shape && shape->GetShapeType() == kShapeCircle) half = shape->GetRadius();
    else if (shape)
        for (int i = 0; i < shape->GetVertexCount(); ++i) half = std::max(half, std::fabs(shape->GetVertex(i).x));
    if (half <= 0.0f) half = kDefaultHalfWidth;
    return half * std::fabs(element->GetWorldScale().x);
}

LkLevelElement* FindById(LkScene* world, int id) {
    LkLevel* level = world && id >= 0 ? world->GetCurrentLevel() : nullptr;
    return level ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

}  // namespace

// Must run before AddControl and SetDefault, whose entries it clears. The marker ids are only
// forgotten, so PlaceMarker makes new sparkles when the focus is next shown.
void DialogFocus::Reset(LkScene* scene) {
    world = scene;
    extras.clear();
    controls.clear();
    defaultName.clear();
    focusedName.clear();
    pressedName.clear();
    slidName.clear();
    slide = 0;
    scopeId = -1;
    markerIds[0] = markerIds[1] = -1;
    tintedId = -1;
    shown = false;
    spaceIsText = false;
    if (gPlatformContext) {
        mouseX = gPlatformContext->mouseX;
        mouseY = gPlatformContext->mouseY;
    }
}

void DialogFocus::AddControl(const char* name, Kind kind) { extras.emplace_back(name, kind); }

void DialogFocus::SetScope(int elementId) {
    // Repeating the same scope must change nothing, otherwise a dialog that sets it every frame
    // would lose the focus every frame.
    if (scopeId == elementId) return;
    scopeId = elementId;
    focusedName.clear();  // the first control of the new scope
}

void DialogFocus::Collect() {
    // The list holds plain element pointers, so it is rebuilt at each Update and not relied on
    // after elements may have been deleted.
    controls.clear();
    LkLevel* level = world ? world->GetCurrentLevel() : nullptr;
    if (!level) return;
    for (const auto& entry : *level) {
        auto* element = static_cast<LkLevelElement*>(entry.second.get());
        if (!element->visible || !element->GetElement() || element->IsMarkedForDestroy()) continue;
        if (!Inside(element, scopeId)) continue;
        if (ButtonOf(element)) {
            controls.push_back({element, Kind::kButton});
            // An element with a button behavior is entered once, as a button, even if its name was
            // also given to AddControl.
            continue;
        }
        for (const auto& extra : extras)
            if (extra.first == element->GetName()) controls.push_back({element, extra.second});
    }
    // Reading order: rows from the top (world y grows upwards), then from the left.
    std::sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        const Vec2 pa = a.element->GetWorldPosition(), pb = b.element->GetWorldPosition();
        // Centres at y 100 and 95 are 5 apart, so x decides between them; at 100 and 80 the higher
        // one comes first.
        if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;
        return pa.x < pb.x;
    });
}

// The focus is remembered by name because the pointers are renewed with each Collect. Gives -1
// when the named control is hidden, gone or out of scope.
int DialogFocus::FocusedIndex() const {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].element->GetName() == focusedName) return static_cast<int>(i);
    return -1;
}

void DialogFocus::Move(int step) {
    const int count = static_cast<int>(controls.size());
    if (count == 0) return;
    const int at = FocusedIndex();
    // Adding count keeps the remainder from going negative: with 5 controls, a step of -1 from
    // index 0 gives 4 % 5 = 4, the last one. With a single control next equals at, and no sound is
    // played.
    const int next = at < 0 ? 0 : (at + step + count) % count;
    if (next != at) PlaySound("guimouseover", false, 0.5f);
    focusedName = controls[next].element->GetName();
}

// Notes where the mouse is now, so that only movement after this key hides the focus again.
void DialogFocus::Show() {
    shown = true;
    if (gPlatformContext) {
        mouseX = gPlatformContext->mouseX;
        mouseY = gPlatformContext->mouseY;
    }
}

// Settles the focus on a control that exists this frame, applies one key to it, then updates the
// visuals. A press or slide that nobody took since the last call is dropped at the top.
void DialogFocus::Update(AppBase& app) {
    pressedName.clear();
    slidName.clear();
    slide = 0;
    Collect();
    if (controls.empty()) return;  // the keys are left to the screen
    // Reached on the first frame, after a change of scope, or when the focused control has gone:
    // the default wins if it is among the collected controls, else the first in reading order.
    if (FocusedIndex() < 0) {
        focusedName.clear();
        for (const Control& control : controls)
            if (control.element->GetName() == defaultName) focusedName = defaultName;
        if (focusedName.empty() && !controls.empty()) focusedName = controls.front().element->GetName();
    }
    // The mouse takes over again as soon as it moves.
    if (shown && gPlatformContext && (gPlatformContext->mouseX != mouseX || gPlatformContext->mouseY != mouseY))
        shown = false;

    const int key = app.PressedKey();
    const int at = FocusedIndex();
    const Kind kind = at >= 0 ? controls[at].kind : Kind::kButton;
    // Read before Show sets the flag: the first Tab or arrow only reveals the focus where it
    // stands, and the next one moves it.
    const bool wasShown = shown;
    switch (key) {
    case kKeyTab:
        app.TakeKeyPress(key);
        Show();
        if (wasShown) Move(app.PressedWithShift() ? -1 : 1);
        break;
    case kKeyUp:
    case kKeyDown:
        app.TakeKeyPress(key);
        Show();
        if (wasShown) Move(key == kKeyDown ? 1 : -1);
        break;
    case kKeyLeft:
    case kKeyRight:
        app.TakeKeyPress(key);
        Show();
        // A slider answers even to the key that first reveals the focus. Up, Down and Tab are then
        // the ways to leave it.
        if (kind == Kind::kSlider && at >= 0) {
            slidName = focusedName;
            slide = key == kKeyRight ? 1 : -1;
        } else if (wasShown) {
            Move(key == kKeyRight ? 1 : -1);
        }
        break;
    case kKeySpace:
        // Leaves without TakeKeyPress, so the key press stays available as text.
        if (spaceIsText) break;
        [[fallthrough]];
    case kKeyEnter:
        if (at < 0) break;
        app.TakeKeyPress(key);
        Show();
        pressedName = focusedName;
        if (kind == Kind::kButton) {
            // The dialog then sees the key as a mouse click on this button. Other controls have
            // just pressedName, which TakePress hands out.
            controls[at].element->clicked = true;
            PlaySound("guiclick", false, 0.5f);
        }
        break;
    default: break;
    }
    MarkButtons();
    PlaceMarker();
}

void DialogFocus::MarkButtons() {
    // Looked up again, since Move may have changed the focus after Update took its index. Every
    // button is written, so the one just left loses its flag in the same pass.
    const int at = FocusedIndex();
    for (size_t i = 0; i < controls.size(); ++i)
        if (LkButtonBehavior* button = ButtonOf(controls[i].element))
            button->focused = shown && static_cast<int>(i) == at;
}

void DialogFocus::PlaceMarker() {
    const int at = FocusedIndex();
    const bool visible = shown && at >= 0;
    LkLevelElement* target = visible ? controls[at].element : nullptr;
    // The light follows the focus: the control left gets its own colour back.
    LkLevelElement* tinted = FindById(world, tintedId);
    // Must come before the next control is lit, because there is room for one saved colour only.
    if (tinted && tinted != target) {
        tinted->color = tintedColour;
        tintedId = -1;
    }
    // The id test lets the colour be saved once. Without it, the next frame would store the lit
    // colour as the control's own, and the light would stay on for good.
    if (target && controls[at].kind != Kind::kButton && tintedId != target->GetId()) {
        tintedId = target->GetId();
        tintedColour = target->color;
        target->color = kLitColour;
    }
    for (int side = 0; side < 2; ++side) {
        LkLevelElement* marker = FindById(world, markerIds[side]);
        if (!visible) {
            if (marker) marker->visible = false;
            continue;
        }
        // Sparkles are made at first need and afterwards hidden rather than deleted. One that the
        // level has removed is no longer found by its id and is made anew.
        if (!marker) {
            marker = CreateSpriteElement(world, {0.0f, 0.0f}, "sparkle", -1.0f, true);
            if (!marker) continue;
            marker->layer = kMarkerLayer;
            marker->animType = kAnimLoop;
            marker->SetScale({kMarkerScale, kMarkerScale});
            markerIds[side] = marker->GetId();
        }
        const Vec2 centre = target->GetWorldPosition();
        // A half width of 60 gives a reach of 74, so a control centred at x 100 gets its sparkles
        // at 26 and 174.
        const float reach = HalfWidth(target) + kMarkerGap;
        marker->SetPosition({centre.x + (side == 0 ? -reach : reach), centre.y});
        marker->visible = true;
    }
}

bool DialogFocus::TakePress(const std::string& name) {
    // The empty test keeps an empty name from matching when nothing was pressed.
    if (pressedName.empty() || pressedName != name) return false;
    pressedName.clear();
    return true;
}

int DialogFocus::TakeSlide(const std::string& name) {
    // A question about another slider leaves the step in place for the one it belongs to.
    if (slide == 0 || slidName != name) return 0;
    const int taken = slide;
    slide = 0;
    return taken;
}
