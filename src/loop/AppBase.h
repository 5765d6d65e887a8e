// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The base of the application: the frame loop with its pacing and 20-frame average step, activation,
// the full-screen toggle, fades and the input helpers.

#include "app/ChangedRegion.h"
#include "app/FrameLog.h"

#include <cstdint>
#include <memory>
#include <string>

class LkScene;
class GameHost;
class PlatformContext;
class FramePresenter;
struct Letterbox;

class AppBase {
public:
    explicit AppBase(GameHost* host);
    virtual ~AppBase();
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    // The frame loop: runs passes until the quit flag is set, the driver is gone or running clears.
    virtual void Run();
    virtual void ReleaseResources();
    virtual void OnDeactivate();
    virtual void OnActivate();
    virtual void AcquireResources() {}
    virtual void ApplyCursorVisibility() {}
    virtual void DrawFrame() {}
    virtual void UpdateFrame() {}
    virtual void Init() {}
    // For the frame log: the screen shown and the open dialog's mode (0 when the level has none).
    virtual void DescribeScreen(int& screen, int& dialogMode) const {
        screen = 0;
        dialogMode = 0;
    }

    // The loop in pieces, so tests and tools can step it frame by frame.
    void BeginRun();
    bool PassAllowed() const;
    void RunPass();
    void EndRun();

    void Quit();
    // A failure the game cannot go on after: the message (naming the file) is shown, the game ends
    // and the program returns a failure.
    void QuitWithError(const std::string& message);
    bool ConsumeKey(int virtualKey);
    int16_t TakeLastKey();
    wchar_t TakeLastChar();
    // The key pressed in this frame, taken: true once per press (its down state and the last key are
    // forgotten too, as ConsumeKey and TakeLastKey would).
    bool TakeKeyPress(int virtualKey);
    // The key pressed in this frame, left for others; -1 when none.
    int PressedKey() const;
    bool PressedWithShift() const;
    bool KeyHeld(int virtualKey) const;
    bool LeftClicked() const { return leftClicked; }
    bool LeftButtonDown() const;
    bool RightButtonDown() const;

    void StartFade(uint32_t colour, float speed);
    bool FadeToColor(float dtMs);
    bool FadeFromColor(float dtMs);

    // The step every per-frame update receives.
    float FrameStepMs() const { return 1000.0f / averageFps; }

    bool running = false;
    float averageFps = 75.0f;
    float framePeriodMs = 1000.0f / 75.0f;
    // The screen's and the dialogs' scene worlds, owned below; callers keep using these plain pointers.
    LkScene* screenWorld = nullptr;
    LkScene* dialogWorld = nullptr;
    uint32_t clearColor = 0;
    GameHost* host = nullptr;
    bool resourcesAcquired = false;
    bool fadeDrawPending = false;
    float fadeOutAlpha = 0.0f, fadeInProgress = 0.0f;
    float overlayAlpha = 0.0f;
    uint32_t fadeColor = 0;
    float fadeSpeed = 2.0f;
    bool leftClicked = false;
    bool prevLeftDown = false;
    float lastFrameMs = 0.0f;
    float fpsRing[20] = {};
    int16_t fpsRingIndex = 0, fpsRingCount = 0;
    float savedEffectsVolume = 1.0f, savedMusicVolume = 1.0f;
    // Tests and tools: the next drawn frame, fade overlay included, is saved to this picture file.
    std::string captureNextFrame;
    // Passes that drew and presented a frame, and passes whose frame was the one already on screen.
    uint64_t framesDrawn = 0;
    uint64_t framesSkipped = 0;
    // Of the frames drawn, those redrawn and presented only where they changed.
    uint64_t framesPartial = 0;
    // Where drawn frames go; tests put their own.
    FramePresenter* presenter = nullptr;
    // A black fade is drawn by darkening the frame's colours instead of an overlay over it (same
    // pixels, one layer); off only for tests that compare the two.
    bool darkenBlackFades = true;

protected:
    bool ToggleFullScreen();

private:
    std::unique_ptr<LkScene> ownedScreenWorld;
    std::unique_ptr<LkScene> ownedDialogWorld;
    void DrawPass(PlatformContext& pc);
    void DrawBars(const Letterbox& fit);
    uint64_t SceneKey(bool overlay) const;
    uint64_t shownFrameKey = 0;  // key of the frame on screen
    uint64_t shownSceneKey = 0;  // what besides its quads decided it
    ChangedRegion changedRegion;
    bool passDrew = false, passFaded = false, passPartial = false;  // what the last pass did, for the frame log
    FrameLog frameLog;
    irr::core::dimension2du wholeFrameSize;  // the window's size when the last whole frame was drawn
    int wholeFramesOwed = 0;                 // frames still to be drawn whole before partial frames may follow
    bool shownFrameKnown = false;            // false: what the window shows is not known, the next frame is drawn
};
