/*
 * Runs an application one pass at a time at the caller's pace, on a clock the runner owns and a
 * display that is not full screen. Begin comes first, Step then runs passes while the application
 * allows them, and End closes the run and lets go of the application. Mouse and key input is built
 * as engine events and injected into the platform context.
 */
#include "app/HeadlessRunner.h"

#include "platform/Platform.h"

#include "app/AppBase.h"
#include "app/EngineGlobals.h"

#include <irrlicht.h>

HeadlessRunner::HeadlessRunner(int desktopWidth, int desktopHeight) {
    if (gPlatformContext) {
        context = gPlatformContext;
    } else {
        context = new PlatformContext();
        ownsContext = true;
    }
    context->clock = &clock;
    context->activeOverride = 1;
    context->desktopWidth = desktopWidth;
    context->desktopHeight = desktopHeight;
    context->config.fullScreen = 0;
    context->config.driverType = 0;
    ok = context->deviceReady || context->CreateDisplay(false, 0);
    gQuit = false;
    gExitStatus = 0;
    platform::ClearTerminationRequest();
    gTimerAvailable = true;
}

HeadlessRunner::~HeadlessRunner() {
    // A borrowed context is not deleted here, so it must not keep pointing at this runner's clock.
    context->clock = nullptr;
    if (ownsContext) delete context;
    gQuit = false;
    gExitStatus = 0;
}

void HeadlessRunner::Begin(AppBase& application) {
    app = &application;
    app->BeginRun();
}

// Step(3) runs up to three passes and returns false early once one is refused; Step(0) just
// reports whether a pass is allowed.
bool HeadlessRunner::Step(int n) {
    for (int i = 0; i < n; ++i) {
        if (!app || !app->PassAllowed()) return false;
        app->RunPass();
        if (pendingRelease) {
            pendingRelease = false;
            MouseButton(true, false, releaseX, releaseY);
        }
    }
    return app && app->PassAllowed();
}

void HeadlessRunner::End() {
    if (app) app->EndRun();
    app = nullptr;
}

void HeadlessRunner::MouseMove(int x, int y) {
    ++mouseEvents;
    irr::SEvent e{};
    e.EventType = irr::EET_MOUSE_INPUT_EVENT;
    e.MouseInput.Event = irr::EMIE_MOUSE_MOVED;
    e.MouseInput.X = x;
    e.MouseInput.Y = y;
    context->InjectEvent(e);
}

void HeadlessRunner::MouseButton(bool left, bool pressed, int x, int y) {
    ++mouseEvents;
    irr::SEvent e{};
    e.EventType = irr::EET_MOUSE_INPUT_EVENT;
    e.MouseInput.Event = left ? (pressed ? irr::EMIE_LMOUSE_PRESSED_DOWN : irr::EMIE_LMOUSE_LEFT_UP)
                              : (pressed ? irr::EMIE_RMOUSE_PRESSED_DOWN : irr::EMIE_RMOUSE_LEFT_UP);
    e.MouseInput.X = x;
    e.MouseInput.Y = y;
    context->InjectEvent(e);
}

void HeadlessRunner::Key(int virtualKey, bool pressed, wchar_t character) {
    irr::SEvent e{};
    e.EventType = irr::EET_KEY_INPUT_EVENT;
    e.KeyInput.Key = static_cast<irr::EKEY_CODE>(virtualKey);
    e.KeyInput.PressedDown = pressed;
    e.KeyInput.Char = character;
    context->InjectEvent(e);
}

void HeadlessRunner::Click(int x, int y) {
    MouseMove(x, y);
    MouseButton(true, true, x, y);
    // Step sends the release after the next pass, so that pass runs between press and release. A
    // second click before then overwrites the waiting position.
    pendingRelease = true;
    releaseX = x;
    releaseY = y;
}
