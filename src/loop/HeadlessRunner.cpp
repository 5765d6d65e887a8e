// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "loop/HeadlessRunner.h"

#include "platform/Platform.h"

#include "app/EngineGlobals.h"
#include "app/RunEnd.h"
#include "loop/AppBase.h"
#include "loop/InputInjector.h"

// Drives an application pass by pass against a fixed clock, on a borrowed or privately created
// platform context. Begin, Step and End bracket a run, and the input methods put events into that
// same context through InputInjector. The quit flag and exit status are globals reset by
// constructor and destructor alike, so two runners must not overlap.
HeadlessRunner::HeadlessRunner(int desktopWidth, int desktopHeight) {
    if (gPlatformContext) {
        context = gPlatformContext;
    } else {
        ownContext = std::make_unique<PlatformContext>();
        context = ownContext.get();
    }
    context->clock = &clock;
    context->activeOverride = 1;
    context->desktopWidth = desktopWidth;
    context->desktopHeight = desktopHeight;
    context->config.fullScreen = 0;
    context->config.driverType = 0;
    // A context whose device is already ready keeps its display; the sizes and driver settings
    // above are then only stored.
    ok = context->deviceReady || context->CreateDisplay(false, 0);
    gQuit = false;
    gExitStatus = 0;
    platform::ClearTerminationRequest();
}

HeadlessRunner::~HeadlessRunner() {
    // A borrowed context outlives this runner and must not keep a pointer to its clock member.
    context->clock = nullptr;
    ownContext.reset();
    gQuit = false;
    gExitStatus = 0;
}

void HeadlessRunner::Begin(AppBase& application) {
    app = &application;
    app->BeginRun();
}

bool HeadlessRunner::Step(int n) {
    for (int i = 0; i < n; ++i) {
        if (!app || !app->PassAllowed()) return false;
        app->RunPass();
        // Queued after the pass that took the press, so the release reaches the next one.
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
    InputInjector(context).MouseMove({x, y});
}

void HeadlessRunner::MouseButton(bool left, bool pressed, int x, int y) {
    ++mouseEvents;
    InputInjector(context).MouseButton(left, pressed, {x, y});
}

void HeadlessRunner::Key(int virtualKey, bool pressed, wchar_t character) {
    InputInjector(context).Key(virtualKey, pressed, character);
}

void HeadlessRunner::Click(int x, int y) {
    MouseMove(x, y);
    MouseButton(true, true, x, y);
    // Only one release is remembered: a second Click before the next pass replaces its position.
    pendingRelease = true;
    releaseX = x;
    releaseY = y;
}
