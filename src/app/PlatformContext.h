// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The one platform object of the process: owns the display device, the window and the raw input state,
// and is the engine's event receiver. It creates the image manager and the sound manager.

#include "app/ConfigRecord.h"
#include "app/EngineGlobals.h"
#include "app/Letterbox.h"

#include <IEventReceiver.h>
#include <cstdint>
#include <memory>

namespace irr {
class IrrlichtDevice;
}
class ImageManager;
class SoundManager;

// The frame clock: the performance counter in a real run, a fixed clock in tests and tools.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual int64_t Now() = 0;
    virtual int64_t Frequency() = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
    // Sleeps until the counter reads at least `deadline`; returns at once when it does already.
    virtual void SleepUntil(int64_t deadline) = 0;
};

class PlatformContext : public irr::IEventReceiver {
public:
    PlatformContext();
    ~PlatformContext() override;
    PlatformContext(const PlatformContext&) = delete;
    PlatformContext& operator=(const PlatformContext&) = delete;

    // Input events wait in the input queue (below); the others are handled at once.
    bool OnEvent(const irr::SEvent& event) override;

    bool CreateDisplay(bool fullScreen, int driverType);
    bool RecreateDisplay(bool fullScreen, int driverType);
    void ReleaseDisplay();
    void RestoreCursor();
    // The window still exists (false once it was closed or Alt+F4 was pressed).
    bool WindowAlive() const;
    bool WindowActive();
    // The window is minimised (iconified); never for a forced activity or without a window.
    bool WindowMinimized() const;
    // Lets the engine pump the window messages; events reach OnEvent, injected ones after the engine's.
    // Then the input that arrived since the last frame is applied in order, as far as one frame can
    // show it (the input queue).
    void PumpMessages();
    // Reads the game controllers from now on (the game; tests that play with a pad). Their buttons come
    // as the keys they stand for: D-pad and left stick the arrows, A Enter, B Escape, Start the pause
    // key. False when the controllers cannot be read at all.
    bool EnableGamepads();
    // Tests and tools: an input event delivered at the next pump, as if it came from the window.
    void InjectEvent(const irr::SEvent& event);
    // The keys' pointer: moves the mouse pointer (the window's too) and presses or releases its left
    // button there, as input arriving at the next pump.
    void MovePointer(int x, int y);
    void PressPointer(bool down);
    // Every key up, both Alt keys included, and no last key: the releases of keys held while the window
    // lost the focus never arrive.
    void ClearKeyState();
    // The window's picture must be drawn again whatever the frame holds: a new display, the window
    // exposed, resized or (re)activated. Read and cleared by the frame loop.
    void RequestRedraw() { redrawRequested = true; }
    bool TakeRedrawRequest();
    // A windowed window's place and size go into the configuration, for the next run (done whenever
    // the window is moved, resized or exposed).
    void RememberWindowPlace();
    // Takes the window's current size from the driver (the window manager or the player may have
    // resized it): width, height, letterbox and uiScale follow, and a changed size asks for a redraw.
    void FollowWindowSize();
    // True once for every display made: nothing has been shown in its window yet.
    bool TakeNewWindow() {
        const bool fresh = newWindow;
        newWindow = false;
        return fresh;
    }

    // Fields in the order the rest of the game knows them.
    bool fullScreenToggleRequested = false;
    bool deviceReady = false;
    unsigned long windowHandle = 0;
    float refreshRate = 75.0f;
    uint8_t keyDown[256] = {};
    int16_t lastKey = -1;
    wchar_t lastChar = 0;  // the character the last key press carried (0 for keys without one)
    // The key pressed in this frame (a held key's repeats included), -1 when none: each press has a
    // frame of its own. Shift was held with it.
    int16_t pressedKey = -1;
    bool pressedWithShift = false;
    int16_t mouseX = 0, mouseY = 0;
    // The pad's left stick, -1 to 1 (right and down positive), already past its dead zone.
    float stickX = 0.0f, stickY = 0.0f;
    bool leftDown = false, rightDown = false;
    float wheel = 0.0f;
    int32_t desktopWidth = 0, desktopHeight = 0;
    int32_t width = 1024, height = 768;
    float uiScale = 1.0f;  // letterbox.scale: the picture's scale in the window
    Letterbox letterbox;   // where the 1024 x 768 picture sits in the window
    float displayRotation = 0.0f;
    ConfigRecord config;
    bool inactive = false;
    bool cursorReady = false;

    // The number of this display among those the process made: a new display has a new window and
    // connection even where the ids and addresses of the old ones come back.
    uint64_t displayGeneration = 0;
    // Which engine driver the display really runs on (OpenGL, or the null driver headless).
    int driverUsed = 0;
    // The last CreateDisplay failed on a display that is there but offers no OpenGL (an X server
    // without GLX, a remote desktop without its OpenGL drivers).
    bool openGlMissing = false;
    // Tests and tools: -1 follows the window, 0 / 1 force the window inactive / active.
    int activeOverride = -1;
    // Tests and tools install a fixed clock; null means the performance counter.
    FrameClock* clock = nullptr;

    FrameClock& Clock();

    // Input still waiting for a later frame (tests).
    int QueuedInputCount() const { return queuedCount; }

private:
    bool CreateDevice(int driverType, int width, int height, int bits);
    // The input queue. The game reads the buttons and keys as states once a frame, so every change must
    // stand for one frame at least: a press and its release that arrive between two frames (a quick
    // click, a touchpad tap, fast typing) are applied in two frames, and each key press gets a frame of
    // its own, so that every key reaches the reader of typed keys, in order. What follows an event that
    // must wait, waits too.
    void QueueInput(const irr::SEvent& event);
    void ApplyQueuedInput();
    void ApplyInput(const irr::SEvent& event);
    void DecorateWindow(bool placed);
    bool altDown[2] = {false, false};
    static constexpr int kMaxInjected = 64;
    irr::SEvent injected[kMaxInjected];
    int injectedCount = 0;
    static constexpr int kMaxQueued = 256;
    irr::SEvent queued[kMaxQueued];
    int queuedCount = 0;
    bool windowClosed = false;
    // A new window gets the focus a moment after it appears; until then it counts as active, as a
    // window that is active from its creation would (otherwise re-creating a full-screen display would
    // lose the focus, and its regaining would re-create the display again, without end).
    bool awaitingFirstFocus = false;
    int64_t firstFocusDeadline = 0;
    bool redrawRequested = true;
    bool newWindow = false;
    bool gamepadsEnabled = false;
    void PollGamepads();
    // Reached by every part of the game through gImageManager and gSoundManager.
    std::unique_ptr<ImageManager> images;
    std::unique_ptr<SoundManager> sounds;
};
