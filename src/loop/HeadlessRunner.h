// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Runs the application without a window or a clock of its own: the engine's null driver, a fixed
// frame clock and injected input, stepped frame by frame. For tests and tools.

#include "app/PlatformContext.h"

#include <cstdint>
#include <memory>

class AppBase;

// A clock that only moves when the frame loop sleeps or waits, plus a fixed amount of "work" per frame.
class FixedFrameClock : public FrameClock {
public:
    static constexpr int64_t kFrequency = 1000000;  // microseconds
    int64_t Now() override { return now; }
    int64_t Frequency() override { return kFrequency; }
    void Sleep(unsigned ms) override { now += static_cast<int64_t>(ms) * 1000; }
    void SleepUntil(int64_t deadline) override {
        now += workPerFrameUs;
        lastDeadline = deadline;
        if (now < deadline) now = deadline;
    }
    int64_t now = 0;
    int64_t lastDeadline = -1;   // the deadline the frame loop last slept to
    int64_t workPerFrameUs = 0;  // added once per frame, before the wait for the frame period
};

class HeadlessRunner {
public:
    // Creates the platform context (unless one exists) and a null-driver display of the given desktop.
    explicit HeadlessRunner(int desktopWidth = 1024, int desktopHeight = 768 + 150);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    bool Ok() const { return ok; }
    PlatformContext& Context() { return *context; }
    FixedFrameClock& Clock() { return clock; }

    // The frame loop of app, one pass at a time.
    void Begin(AppBase& app);
    // Runs up to n passes; false once the loop would have ended.
    bool Step(int n = 1);
    void End();

    // Input, delivered at the next pass's message pump.
    void MouseMove(int x, int y);
    void MouseButton(bool left, bool pressed, int x, int y);
    void Key(int virtualKey, bool pressed, wchar_t character = 0);
    void Click(int x, int y);  // press now, release at the following pass
    void SetActive(bool active) { context->activeOverride = active ? 1 : 0; }
    // Mouse moves and buttons given through this runner so far (tests that play without a mouse).
    int MouseEventsInjected() const { return mouseEvents; }

private:
    bool ok = false;
    std::unique_ptr<PlatformContext> ownContext;  // when no context existed before this runner
    PlatformContext* context = nullptr;
    AppBase* app = nullptr;
    FixedFrameClock clock;
    bool pendingRelease = false;
    int mouseEvents = 0;
    int releaseX = 0, releaseY = 0;
};
