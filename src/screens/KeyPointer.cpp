// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/KeyPointer.h"

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"
#include "loop/AppBase.h"
#include "loop/InputInjector.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStickDeadZone = 0.15f;
// Controls whose centres lie closer than this in height share a row for Tab.
constexpr float kRowTolerance = 24.0f;

// The window pixel of a world point, through the one mapping the injected and real pointers share.
Vec2 WindowPoint(const LkScene& world, Vec2 point) {
    const WindowPixel pixel = InputInjector::WorldToWindow(world, point);
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
}

bool OnScreen(Vec2 window) {
    if (!gPlatformContext) return false;
    const irr::core::recti& picture = gPlatformContext->letterbox.picture;
    return window.x >= picture.UpperLeftCorner.X && window.y >= picture.UpperLeftCorner.Y &&
        window.x < picture.LowerRightCorner.X && window.y < picture.LowerRightCorner.Y;
}

}  // namespace

void KeyPointer::SetButtons(std::initializer_list<const char*> names) { buttons.assign(names.begin(), names.end()); }

void KeyPointer::Reset() {
    heldMs = 0.0f;
    walked = -1;
    if (releaseDue && gPlatformContext) gPlatformContext->PressPointer(false);
    releaseDue = false;
    if (gPlatformContext) {
        x = gPlatformContext->mouseX;
        y = gPlatformContext->mouseY;
    }
}

void KeyPointer::Update(AppBase& app, LkScene& world, float dtMs) {
    PlatformContext* pc = gPlatformContext;
    if (!pc) return;
    if (releaseDue) {
        pc->PressPointer(false);
        releaseDue = false;
    }
    // The mouse moved it meanwhile: go on from there.
    if (std::fabs(x - pc->mouseX) >= 1.0f || std::fabs(y - pc->mouseY) >= 1.0f) {
        x = pc->mouseX;
        y = pc->mouseY;
    }
    float dx = static_cast<float>(app.KeyHeld(kKeyRight)) - static_cast<float>(app.KeyHeld(kKeyLeft));
    float dy = static_cast<float>(app.KeyHeld(kKeyDown)) - static_cast<float>(app.KeyHeld(kKeyUp));
    // A stick out of its middle steers alone (it also holds the arrows it points to): as far as it leans.
    if (std::fabs(pc->stickX) > kStickDeadZone || std::fabs(pc->stickY) > kStickDeadZone) {
        dx = pc->stickX;
        dy = pc->stickY;
    }
    if (dx != 0.0f || dy != 0.0f) {
        heldMs += dtMs;
        const float speed = std::min(kStartSpeed + kAcceleration * heldMs / 1000.0f, kTopSpeed);
        const float length = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
        // The pointer stays on the picture, never in the black bars beside it.
        const irr::core::recti& picture = pc->letterbox.picture;
        x = std::clamp(x + dx / length * speed * dtMs / 1000.0f, static_cast<float>(picture.UpperLeftCorner.X),
            static_cast<float>(picture.LowerRightCorner.X - 1));
        y = std::clamp(y + dy / length * speed * dtMs / 1000.0f, static_cast<float>(picture.UpperLeftCorner.Y),
            static_cast<float>(picture.LowerRightCorner.Y - 1));
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (px != pc->mouseX || py != pc->mouseY) pc->MovePointer(px, py);
    } else {
        heldMs = 0.0f;
    }
    const int key = app.PressedKey();
    if (key == kKeySpace || key == kKeyEnter) {
        app.TakeKeyPress(key);
        pc->PressPointer(true);
        releaseDue = true;
    } else if (key == kKeyTab && !buttons.empty()) {
        app.TakeKeyPress(key);
        Walk(world, app.PressedWithShift() ? -1 : 1);
    }
}

void KeyPointer::Walk(LkScene& world, int step) {
    struct Target {
        int index;
        Vec2 at;
    };
    std::vector<Target> targets;
    for (size_t i = 0; i < buttons.size(); ++i) {
        LkLevelElement* element = world.FindLevelElement(buttons[i]);
        if (!element || !element->visible || !element->GetElement()) continue;
        const Vec2 at = WindowPoint(world, element->GetWorldPosition());
        if (OnScreen(at)) targets.push_back({static_cast<int>(i), at});
    }
    if (targets.empty()) return;
    std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        if (std::fabs(a.at.y - b.at.y) > kRowTolerance) return a.at.y < b.at.y;
        return a.at.x < b.at.x;
    });
    int at = -1;
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].index == walked) at = static_cast<int>(i);
    const int count = static_cast<int>(targets.size());
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    walked = targets[next].index;
    x = targets[next].at.x;
    y = targets[next].at.y;
    if (gPlatformContext) gPlatformContext->MovePointer(static_cast<int>(x), static_cast<int>(y));
}
