// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The real game window for one graphical test: a private X server, the game's own folder as the working
// folder, a fresh per-user folder, message boxes recorded, and the display made on a fixed frame clock.
// The test builds its GameHost on Context() and ends its run before the window goes.

#include "loop/HeadlessRunner.h"
#include "support/MessageLog.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <memory>
#include <string>

class AppBase;
class PlatformContext;

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The built game folder and whether its default data has been generated (tests skip without it).
    static std::string GameFolder();
    static bool GameDataBuilt();

    // Starts the server, enters the game folder and makes the display; false, with Failure(), when a
    // step fails.
    bool Open();
    const std::string& Failure() const { return failure; }

    PlatformContext* Context() { return context.get(); }
    // The mouse over a point of the 1024 x 768 world (origin in the middle, y up), its left button
    // pressed or released there: the window's own input path.
    void Mouse(float worldX, float worldY, bool down);
    // The left button pressed and released over an element of the open dialog, `app` running one pass
    // between; false when the dialog has no element of that name.
    bool ClickDialogElement(AppBase& app, const std::string& name);
    FixedFrameClock& Clock() { return clock; }
    const MessageLog& Messages() const { return messages; }

private:
    XvfbServer xvfb;
    std::string previousFolder;
    std::unique_ptr<TempUserFolder> user;
    MessageLog messages;
    FixedFrameClock clock;
    std::unique_ptr<PlatformContext> context;
    std::string failure;
};
