// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "loop/AppBase.h"
#include "app/CommandLine.h"
#include "app/KeyCodes.h"

#include "loop/BackBufferCapture.h"

#include "app/EngineGlobals.h"
#include "app/FramePresenter.h"
#include "app/ImageManager.h"
#include "app/PlatformContext.h"
#include "app/RunEnd.h"
#include "app/SoundManager.h"
#include "platform/Platform.h"
#include "scene/DrawLayer.h"
#include "scene/LkScene.h"

#include <irrlicht.h>

#include <algorithm>
#include <cstring>

AppBase::AppBase(GameHost* owner)
    : host(owner),
      presenter(&WindowPresenter()),
      ownedScreenWorld(std::make_unique<LkScene>(true)),
      ownedDialogWorld(std::make_unique<LkScene>(false)) {
    screenWorld = ownedScreenWorld.get();
    dialogWorld = ownedDialogWorld.get();
    if (gPlatformContext) {
        savedEffectsVolume = static_cast<float>(gPlatformContext->config.effectsVolume) / 100.0f;
        savedMusicVolume = static_cast<float>(gPlatformContext->config.musicVolume) / 100.0f;
    }
}

AppBase::~AppBase() {
    if (resourcesAcquired) ReleaseResources();
    // The worlds go before the rest of the base, screen first, as they always have.
    ownedScreenWorld.reset();
    screenWorld = nullptr;
    ownedDialogWorld.reset();
    dialogWorld = nullptr;
}

void AppBase::ReleaseResources() {
    if (gImageManager) gImageManager->ClearImages();
    if (gDriver) DrawLayer::Get().ReleaseStill();
    if (gDriver) gDriver->removeAllTextures();
    resourcesAcquired = false;
}

void AppBase::OnDeactivate() {
    // After Alt+Tab the Alt key would count as held for ever: a plain Enter would switch to full screen.
    if (gPlatformContext) gPlatformContext->ClearKeyState();
    if (!gSoundManager) return;
    savedEffectsVolume = gSoundManager->GetEffectsVolume();
    savedMusicVolume = gSoundManager->GetMusicVolume();
    gSoundManager->SetEffectsVolume(0.0f);
    gSoundManager->SetMusicVolume(0.0f);
}

void AppBase::OnActivate() {
    PlatformContext* pc = gPlatformContext;
    // A full-screen display is lost while inactive: ask the next pass to build it again.
    if (pc && pc->config.fullScreen) {
        pc->config.fullScreen = 0;
        pc->fullScreenToggleRequested = true;
    }
    if (gSoundManager) {
        gSoundManager->SetEffectsVolume(savedEffectsVolume);
        gSoundManager->SetMusicVolume(savedMusicVolume);
    }
}

void AppBase::Quit() {
    running = false;
    if (gPlatformContext) std::memset(gPlatformContext->keyDown, 0, sizeof gPlatformContext->keyDown);
    gQuit = true;
}

void AppBase::QuitWithError(const std::string& message) {
    platform::ShowMessage(message, "Alert", false);
    gExitStatus = 1;
    Quit();
}

bool AppBase::ConsumeKey(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256 || !gPlatformContext) return false;
    bool down = gPlatformContext->keyDown[virtualKey] != 0;
    gPlatformContext->keyDown[virtualKey] = 0;
    return down;
}

int16_t AppBase::TakeLastKey() {
    if (!gPlatformContext) return -1;
    int16_t key = gPlatformContext->lastKey;
    gPlatformContext->lastKey = -1;
    return key;
}

wchar_t AppBase::TakeLastChar() {
    if (!gPlatformContext) return 0;
    wchar_t c = gPlatformContext->lastChar;
    gPlatformContext->lastChar = 0;
    return c;
}

bool AppBase::TakeKeyPress(int virtualKey) {
    if (!gPlatformContext || virtualKey < 0 || gPlatformContext->pressedKey != virtualKey) return false;
    gPlatformContext->pressedKey = -1;
    if (virtualKey < 256) gPlatformContext->keyDown[virtualKey] = 0;
    if (gPlatformContext->lastKey == virtualKey) {
        gPlatformContext->lastKey = -1;
        gPlatformContext->lastChar = 0;
    }
    return true;
}

int AppBase::PressedKey() const { return gPlatformContext ? gPlatformContext->pressedKey : -1; }

bool AppBase::PressedWithShift() const {
    return gPlatformContext &&
        (gPlatformContext->pressedWithShift || KeyHeld(kKeyShift) || KeyHeld(kKeyLeftShift) || KeyHeld(kKeyRightShift));
}

bool AppBase::KeyHeld(int virtualKey) const {
    return gPlatformContext && virtualKey >= 0 && virtualKey < 256 && gPlatformContext->keyDown[virtualKey] != 0;
}

bool AppBase::LeftButtonDown() const { return gPlatformContext && gPlatformContext->leftDown; }
bool AppBase::RightButtonDown() const { return gPlatformContext && gPlatformContext->rightDown; }

void AppBase::StartFade(uint32_t colour, float speed) {
    fadeOutAlpha = 0.0f;
    fadeInProgress = 0.0f;
    fadeColor = colour & 0x00FFFFFFu;
    fadeSpeed = speed;
}

bool AppBase::FadeToColor(float dtMs) {
    fadeDrawPending = true;
    if (fadeOutAlpha < 255.0f) {
        fadeOutAlpha += fadeSpeed * dtMs / 1000.0f;
        if (fadeOutAlpha <= 255.0f) {
            overlayAlpha = fadeOutAlpha;
            return true;
        }
        fadeOutAlpha = 255.0f;
    }
    overlayAlpha = fadeOutAlpha;
    return false;
}

bool AppBase::FadeFromColor(float dtMs) {
    fadeDrawPending = true;
    bool result = false;
    if (fadeInProgress < 255.0f) {
        fadeInProgress += fadeSpeed * dtMs / 1000.0f;
        result = fadeInProgress <= 255.0f;
        if (!result) fadeInProgress = 255.0f;
    }
    overlayAlpha = static_cast<float>(255 - static_cast<int>(fadeInProgress));
    return result;
}

bool AppBase::ToggleFullScreen() {
    PlatformContext* pc = gPlatformContext;
    pc->fullScreenToggleRequested = false;
    ReleaseResources();
    bool wanted = !pc->config.fullScreen;
    if (!pc->RecreateDisplay(wanted, pc->config.driverType) && !pc->RecreateDisplay(!wanted, pc->config.driverType)) {
        gQuit = true;
        return false;
    }
    framePeriodMs = 1000.0f / pc->refreshRate;
    if (!resourcesAcquired) {
        AcquireResources();
        resourcesAcquired = true;
    }
    ApplyCursorVisibility();
    return true;
}

void AppBase::BeginRun() {
    std::memset(fpsRing, 0, sizeof fpsRing);
    fpsRingIndex = 0;
    fpsRingCount = 0;
    running = true;
    if (!resourcesAcquired) {
        AcquireResources();
        resourcesAcquired = true;
    }
    ApplyCursorVisibility();
    Init();
    float rate = gPlatformContext ? gPlatformContext->refreshRate : 75.0f;
    if (!(rate > 0.0f)) rate = 75.0f;  // a display that reports no rate still gets a finite period
    framePeriodMs = 1000.0f / rate;
    leftClicked = false;
}

bool AppBase::PassAllowed() const { return !gQuit && gDriver != nullptr && running; }

void AppBase::RunPass() {
    PlatformContext* pc = gPlatformContext;
    FrameClock& clock = pc->Clock();
    pc->wheel = 0.0f;
    int64_t frameStart = clock.Now();
    gQuit = gQuit || !pc->WindowAlive();
    pc->PumpMessages();
    pc->FollowWindowSize();
    if (gSoundManager) gSoundManager->Update();  // keeps the music streams fed, paused or not

    bool skip = false;
    if (pc->WindowActive()) {
        if (pc->inactive) {
            pc->inactive = false;
            pc->RequestRedraw();
            OnActivate();
        }
        if (pc->fullScreenToggleRequested && !ToggleFullScreen()) {
            running = false;
            return;
        }
    } else if (!pc->inactive) {
        pc->inactive = true;
        OnDeactivate();
    }
    // A window in the background waits; so does a minimised one in full screen (nobody sees it).
    if (pc->inactive && (!pc->config.fullScreen || pc->WindowMinimized())) {
        clock.Sleep(10);
        skip = true;
    }
    if (!skip) {
        DrawPass(*pc);
        clock.Sleep(1);
        int64_t frequency = clock.Frequency();
        // A clock without a frequency cannot pace the frames: they come as fast as they are drawn.
        if (frequency > 0) {
            clock.SleepUntil(
                frameStart + static_cast<int64_t>(framePeriodMs * static_cast<float>(frequency) / 1000.0f));
            lastFrameMs = static_cast<float>(
                static_cast<double>(clock.Now() - frameStart) * 1000.0 / static_cast<double>(frequency));
        }
        if (lastFrameMs > 0.0f) {
            fpsRing[fpsRingIndex] = 1000.0f / lastFrameMs;
            fpsRingIndex = static_cast<int16_t>((fpsRingIndex + 1) % 20);
            fpsRingCount = static_cast<int16_t>(std::min(fpsRingCount + 1, 20));
            float sum = 0.0f;
            for (int i = 0; i < fpsRingCount; ++i) sum += fpsRing[(fpsRingIndex - 1 - i + 20) % 20];
            averageFps = sum / static_cast<float>(fpsRingCount);
        }
        if (frameLog.Enabled()) {
            int screen = 0, dialogMode = 0;
            DescribeScreen(screen, dialogMode);
            frameLog.Write(passDrew, passFaded, screen, dialogMode, passPartial);
        }
    }
}

uint64_t AppBase::SceneKey(bool overlay) const {
    // Everything besides the quads that decides the picture: the clear colour, the fade overlay, the
    // window size and the pictures behind the textures (re-registered pictures may reuse an address).
    uint64_t key = 0xCBF29CE484222325ull;
    const auto mix = [&key](uint64_t value) { key = (key ^ value) * 0x100000001B3ull; };
    mix(clearColor);
    mix(overlay ? (static_cast<uint64_t>(static_cast<uint32_t>(overlayAlpha)) << 32 | fadeColor) : 1ull << 40);
    const irr::core::dimension2du size = gDriver->getScreenSize();
    mix(static_cast<uint64_t>(size.Width) << 32 | size.Height);
    mix(gImageManager ? gImageManager->Generation() : 0);
    return key;
}

namespace {

irr::video::SColor Darkened(uint32_t colour, uint32_t keep) {
    irr::video::SColor c(colour);
    const auto scale = [keep](irr::u32 channel) { return (channel * keep + 127) / 255; };
    c.set(c.getAlpha(), scale(c.getRed()), scale(c.getGreen()), scale(c.getBlue()));
    return c;
}

}  // namespace

void AppBase::DrawBars(const Letterbox& fit) {
    // What lies outside the picture (panels parked off screen, sprites leaving it) never shows.
    if (fit.FillsWindow()) return;
    const irr::video::SColor black(255, 0, 0, 0);
    const irr::core::recti& p = fit.picture;
    const int w = fit.windowWidth, h = fit.windowHeight;
    const irr::core::recti bars[4] = {{0, 0, w, p.UpperLeftCorner.Y}, {0, p.LowerRightCorner.Y, w, h},
        {0, p.UpperLeftCorner.Y, p.UpperLeftCorner.X, p.LowerRightCorner.Y},
        {p.LowerRightCorner.X, p.UpperLeftCorner.Y, w, p.LowerRightCorner.Y}};
    for (const irr::core::recti& bar : bars)
        if (bar.getWidth() > 0 && bar.getHeight() > 0) gDriver->draw2DRectangle(black, bar);
}

void AppBase::DrawPass(PlatformContext& pc) {
    DrawLayer& layer = DrawLayer::Get();
    // Debug shapes draw through the driver while the frame is built: such frames are drawn as they come.
    const bool direct = gOptions.debugInfo;
    bool began = false;
    if (direct) {
        began = gDriver->beginScene(true, true, irr::video::SColor(clearColor));
        if (!began) {
            gDriver->endScene();
            shownFrameKnown = false;
            return;
        }
    }
    // Text stays crisp where the picture is shown at its own size, and smooth where it is scaled.
    layer.SetSmoothFiltering(pc.uiScale != 1.0f);
    layer.BeginFrame(!direct);
    leftClicked = !pc.leftDown && prevLeftDown;
    prevLeftDown = pc.leftDown;
    UpdateFrame();
    DrawFrame();
    bool overlay = fadeDrawPending && overlayAlpha > 0.0f;
    fadeDrawPending = false;
    passFaded = overlay;
    passDrew = false;
    passPartial = false;

    if (!direct) {
        // A frame identical to the one on screen is neither drawn nor presented.
        const uint64_t sceneKey = SceneKey(overlay);
        uint64_t key = layer.FrameKey();
        key = (key ^ sceneKey) * 0x100000001B3ull;
        // A new, resized, moved or exposed window is drawn whole before partial frames resume; twice where
        // the software rasteriser keeps the back buffer. It sizes that buffer when it first draws after
        // a swap, from the window's size at that moment: a window manager that changes the size between
        // our reading of it and that first draw leaves the frame in a buffer of the old size (shown
        // shifted, and the base of the partial frames that follow); the next whole frame gets it right.
        if (pc.TakeRedrawRequest()) wholeFramesOwed = pc.windowHandle && presenter->PresentsRectangles(gDriver) ? 2 : 1;
        const bool mustDraw = wholeFramesOwed > 0 || !captureNextFrame.empty() || !shownFrameKnown;
        if (!mustDraw && key == shownFrameKey) {
            layer.Discard();
            ++framesSkipped;
            return;
        }
        const bool software = gDriver->getDriverType() == irr::video::EDT_BURNINGSVIDEO;
        // How much of the frame the still picture stands for, decided before the frame is darkened.
        if (!software) {
            layer.SetShownArea(pc.letterbox.picture);
            layer.PrepareStill(irr::video::SColor(clearColor));
        }
        // A frame that changed in a few places is redrawn and presented there only.
        changedRegion.Reset(pc.letterbox.picture);
        const bool partial = !mustDraw && !overlay && sceneKey == shownSceneKey && !software &&
            !layer.StillWantsWholeFrame() && presenter->PresentsRectangles(gDriver) &&
            layer.FindChanges(changedRegion) && !changedRegion.CoversMuchOfWindow();
        if (partial) changedRegion.JoinWhenSmall();
        if (partial && changedRegion.Count() == 0) {
            // Changed only where nothing is shown (off the window, under the bars): the window stays as
            // it is, and the layer takes the frame as the one shown without drawing a pixel.
            layer.SubmitClipped(changedRegion, false, irr::video::SColor(clearColor));
            shownFrameKey = key;
            ++framesSkipped;
            return;
        }
        // A black fade: the quads and the clear colour darkened give the pixels of the overlay over
        // them, with one layer drawn instead of two.
        irr::video::SColor clear(clearColor);
        if (overlay && darkenBlackFades && !software && (fadeColor & 0x00FFFFFFu) == 0) {
            const uint32_t keep = 255u - static_cast<uint32_t>(overlayAlpha);
            if (layer.DarkenRecorded(keep)) {
                clear = Darkened(clearColor, keep);
                overlay = false;
            }
        }
        // Nothing draws with depth; the colour clear is left out when the first picture covers the window.
        // The software fallback keeps both: its shaders test depth.
        const bool clearColour = software || !layer.FrameCoversScreen();
        if (partial) {
            began = gDriver->beginScene(false, false, clear);
            if (began) layer.SubmitClipped(changedRegion, clearColour, clear);
            else layer.Discard();
        } else {
            // The software rasteriser sizes its back buffer from the window when it first draws after a
            // swap, and keeps that size until the next one: a new window's buffer has the size the
            // window had when the device was made, before the window manager framed it or made it full
            // screen, and a resized window's has the size of the last frame. A swap first (black in a
            // new window, the last frame again in a resized one) makes this frame's buffer take the
            // window's size of now; drawn into the old one it would show shifted and cut.
            const irr::core::dimension2du size = gDriver->getScreenSize();
            const bool newWindow = pc.TakeNewWindow();
            if (newWindow || (size != wholeFrameSize && presenter->PresentsRectangles(gDriver))) {
                if (gDriver->beginScene(newWindow, false, irr::video::SColor(255, 0, 0, 0))) gDriver->endScene();
            }
            wholeFrameSize = size;
            began = gDriver->beginScene(clearColour, software, clear);
            if (began) layer.Submit();
            else layer.Discard();
        }
        shownFrameKey = key;
        shownSceneKey = sceneKey;
        shownFrameKnown = began;
        if (began && !partial && wholeFramesOwed > 0) --wholeFramesOwed;
        if (began && partial) {
            presenter->PresentRectangles(gDriver, changedRegion.Rects(), changedRegion.Count());
            ++framesDrawn;
            ++framesPartial;
            passDrew = true;
            passPartial = true;
            return;
        }
    }
    if (began) {
        layer.Flush();  // the overlay goes over every quad of the frame
        if (overlay) {
            irr::video::SColor colour(static_cast<irr::u32>(overlayAlpha) << 24 | (fadeColor & 0x00FFFFFFu));
            gDriver->draw2DRectangle(colour, pc.letterbox.picture);
        }
        DrawBars(pc.letterbox);
        if (!captureNextFrame.empty()) {
            SaveBackBuffer(gDriver, captureNextFrame.c_str());
            captureNextFrame.clear();
        }
    }
    if (direct) shownFrameKnown = false;
    if (began) presenter->PresentWhole(gDriver);
    else gDriver->endScene();
    ++framesDrawn;
    passDrew = true;
}

void AppBase::EndRun() {
    if (resourcesAcquired) ReleaseResources();
}

void AppBase::Run() {
    BeginRun();
    while (PassAllowed()) RunPass();
    EndRun();
}
