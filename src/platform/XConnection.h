// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The platform's own connection to the X server, the process-wide X error handler, and the geometry of
// the monitor the game runs on. Internal to the platform layer.

#include <X11/Xlib.h>

namespace platform::x11 {

// The connection the window functions share, opened on first use; null when there is no X server.
Display* SharedDisplay();
bool SharedDisplayOpen();
void CloseSharedDisplay();

// A connection of its own (the message boxes use one each); null when there is no X server.
Display* OpenPrivateDisplay();

// While a trap lives, X errors are counted instead of logged: for requests on windows that may have
// gone (another client owns them) or that the server may refuse.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    // Waits for the server to answer everything sent so far; true when any of it failed.
    bool Failed();

private:
    Display* display;
    unsigned long errorsAtStart;
};

struct MonitorGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float refreshHz = 0.0f;  // 0 when the server does not tell
};
// The primary output's mode, else the first active one, else the whole X screen.
MonitorGeometry QueryMonitor(Display* display);

// True when a window manager that follows the freedesktop conventions runs on the screen.
bool WindowManagerRuns(Display* display);

}  // namespace platform::x11
