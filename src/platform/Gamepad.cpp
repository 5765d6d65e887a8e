// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Game controllers through SDL2's game-controller layer: SDL owns no window of ours and runs no video.

#include "platform/Platform.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace platform {
namespace {

constexpr int kMaxPads = 4;
constexpr float kStickDeadZone = 0.2f;
// The stick stands for an arrow past this, and lets go of it back inside the release point.
constexpr float kStickPress = 0.5f;
constexpr float kStickRelease = 0.3f;
constexpr int kPending = 64;

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    bool held[static_cast<int>(PadButton::kCount)] = {};  // by its buttons
    bool stickHeld[4] = {};                               // up, down, left, right by the stick
    float stickX = 0.0f, stickY = 0.0f;
};

bool gOpen = false;
Pad gPads[kMaxPads];
PadEvent gPending[kPending];
int gPendingCount = 0;

void Emit(PadButton button, bool pressed) {
    if (gPendingCount < kPending) gPending[gPendingCount++] = {button, pressed};
}

int StickIndex(PadButton button);

// A direction reaches the game as pressed while the pad's button or its stick holds it.
void Set(Pad& pad, PadButton button, bool fromStick, bool held) {
    const int b = static_cast<int>(button);
    const int s = StickIndex(button);
    const bool before = pad.held[b] || (s >= 0 && pad.stickHeld[s]);
    if (fromStick && s >= 0) pad.stickHeld[s] = held;
    else pad.held[b] = held;
    const bool after = pad.held[b] || (s >= 0 && pad.stickHeld[s]);
    if (before != after) Emit(button, after);
}

bool ButtonOf(Uint8 sdlButton, PadButton& button) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: button = PadButton::kUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: button = PadButton::kDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: button = PadButton::kLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: button = PadButton::kRight; return true;
    case SDL_CONTROLLER_BUTTON_A: button = PadButton::kA; return true;
    case SDL_CONTROLLER_BUTTON_B: button = PadButton::kB; return true;
    case SDL_CONTROLLER_BUTTON_START: button = PadButton::kStart; return true;
    default: return false;
    }
}

int StickIndex(PadButton button) {
    switch (button) {
    case PadButton::kUp: return 0;
    case PadButton::kDown: return 1;
    case PadButton::kLeft: return 2;
    case PadButton::kRight: return 3;
    default: return -1;
    }
}

Pad* Find(SDL_JoystickID id) {
    for (Pad& pad : gPads)
        if (pad.controller && pad.id == id) return &pad;
    return nullptr;
}

void Attach(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Find(id)) return;
    for (Pad& pad : gPads) {
        if (pad.controller) continue;
        pad = Pad{};
        pad.controller = SDL_GameControllerOpen(deviceIndex);
        if (!pad.controller) return;
        pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller));
        if (DebugOutputEnabled()) {
            char line[160];
            std::snprintf(line, sizeof line, "Game controller: %s\n", SDL_GameControllerName(pad.controller));
            DebugOutput(line);
        }
        return;
    }
}

void Detach(SDL_JoystickID id) {
    Pad* pad = Find(id);
    if (!pad) return;
    for (int b = 0; b < static_cast<int>(PadButton::kCount); ++b) {
        const int stick = StickIndex(static_cast<PadButton>(b));
        if (pad->held[b] || (stick >= 0 && pad->stickHeld[stick])) Emit(static_cast<PadButton>(b), false);
    }
    SDL_GameControllerClose(pad->controller);
    *pad = Pad{};
}

float Axis(Sint16 value) {
    const float v = value < 0 ? static_cast<float>(value) / 32768.0f : static_cast<float>(value) / 32767.0f;
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    // Rescaled so that the stick starts from 0 at the dead zone's edge.
    return (v - std::copysign(kStickDeadZone, v)) / (1.0f - kStickDeadZone);
}

void StickArrows(Pad& pad) {
    const auto follow = [&](PadButton button, float value) {
        const int i = StickIndex(button);
        const bool held = pad.stickHeld[i] ? value > kStickRelease : value > kStickPress;
        if (held != pad.stickHeld[i]) Set(pad, button, true, held);
    };
    follow(PadButton::kUp, -pad.stickY);
    follow(PadButton::kDown, pad.stickY);
    follow(PadButton::kLeft, -pad.stickX);
    follow(PadButton::kRight, pad.stickX);
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Attach(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Detach(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pad* pad = Find(event.cbutton.which);
        PadButton button;
        if (!pad || !ButtonOf(event.cbutton.button, button)) break;
        Set(*pad, button, false, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Pad* pad = Find(event.caxis.which);
        if (!pad) break;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->stickX = Axis(event.caxis.value);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->stickY = Axis(event.caxis.value);
        else break;
        StickArrows(*pad);
        break;
    }
    default: break;
    }
}

}  // namespace

bool OpenGamepads() {
    if (gOpen) return true;
    // The game ends on its own signals; SDL must not take SIGINT and SIGTERM over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Our window is not SDL's: pads are read whether or not SDL thinks it has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        if (DebugOutputEnabled()) {
            std::string line = std::string("Game controllers unavailable: ") + SDL_GetError() + "\n";
            DebugOutput(line.c_str());
        }
        return false;
    }
    gOpen = true;
    gPendingCount = 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Attach(i);
    return true;
}

void CloseGamepads() {
    if (!gOpen) return;
    for (Pad& pad : gPads) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        pad = Pad{};
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Quit();
    gOpen = false;
    gPendingCount = 0;
}

int PollGamepads(PadEvent* out, int capacity, float& stickX, float& stickY) {
    stickX = stickY = 0.0f;
    if (!gOpen) return 0;
    SDL_PumpEvents();
    SDL_Event events[32];
    int count;
    while (gPendingCount < kPending / 2 &&
        (count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED)) > 0)
        for (int i = 0; i < count; ++i) Handle(events[i]);
    // Raw joystick events and the rest are not ours to read: they must not pile up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_CONTROLLERAXISMOTION - 1);
    SDL_FlushEvents(SDL_CONTROLLERDEVICEREMAPPED + 1, SDL_LASTEVENT);
    for (const Pad& pad : gPads)
        if (pad.controller) {
            stickX = pad.stickX;
            stickY = pad.stickY;
            break;
        }
    const int given = gPendingCount < capacity ? gPendingCount : capacity;
    for (int i = 0; i < given; ++i) out[i] = gPending[i];
    for (int i = given; i < gPendingCount; ++i) gPending[i - given] = gPending[i];
    gPendingCount -= given;
    return given;
}

int GamepadCount() {
    int count = 0;
    for (const Pad& pad : gPads) count += pad.controller != nullptr;
    return count;
}

}  // namespace platform
