// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "loop/InputInjector.h"

#include "app/PlatformContext.h"
#include "scene/LkCamera.h"
#include "scene/LkScene.h"

#include <irrlicht.h>

PlatformContext* InputInjector::Target() const { return context ? context : gPlatformContext; }

void InputInjector::MouseMove(WindowPixel at) {
    PlatformContext* target = Target();
    if (!target) return;
    irr::SEvent e{};
    e.EventType = irr::EET_MOUSE_INPUT_EVENT;
    e.MouseInput.Event = irr::EMIE_MOUSE_MOVED;
    e.MouseInput.X = at.x;
    e.MouseInput.Y = at.y;
    target->InjectEvent(e);
}

void InputInjector::MouseButton(bool left, bool pressed, WindowPixel at) {
    PlatformContext* target = Target();
    if (!target) return;
    irr::SEvent e{};
    e.EventType = irr::EET_MOUSE_INPUT_EVENT;
    e.MouseInput.Event = left ? (pressed ? irr::EMIE_LMOUSE_PRESSED_DOWN : irr::EMIE_LMOUSE_LEFT_UP)
                              : (pressed ? irr::EMIE_RMOUSE_PRESSED_DOWN : irr::EMIE_RMOUSE_LEFT_UP);
    e.MouseInput.X = at.x;
    e.MouseInput.Y = at.y;
    target->InjectEvent(e);
}

void InputInjector::LeftButtonAt(WindowPixel at, bool pressed) {
    MouseMove(at);
    MouseButton(true, pressed, at);
}

void InputInjector::Key(int key, bool pressed, wchar_t character) {
    PlatformContext* target = Target();
    if (!target) return;
    irr::SEvent e{};
    e.EventType = irr::EET_KEY_INPUT_EVENT;
    e.KeyInput.Key = static_cast<irr::EKEY_CODE>(key);
    e.KeyInput.PressedDown = pressed;
    e.KeyInput.Char = character;
    target->InjectEvent(e);
}

WindowPixel InputInjector::ViewToWindow(Vec2 view) {
    const Vec2 size = LkScene::ScreenSize();
    const Vec2 pixel{size.x / 2.0f + view.x, size.y / 2.0f - view.y};
    return {static_cast<int>(pixel.x + 0.5f), static_cast<int>(pixel.y + 0.5f)};
}

WindowPixel InputInjector::DesignToWindow(Vec2 design) {
    // The picture is centred in the window and scaled by the letterbox, as the scenes draw it.
    const float scale = gPlatformContext ? gPlatformContext->letterbox.scale : 1.0f;
    return ViewToWindow({design.x * scale, design.y * scale});
}

WindowPixel InputInjector::WorldToWindow(const LkScene& scene, Vec2 world) {
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    // The camera's zoom includes the display's scale, so what comes out is already in window pixels.
    if (const LkCamera* camera = scene.GetCamera()) camera->CameraToView(world, scale, rotation);
    return ViewToWindow(world);
}
