// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A private X server for one graphical test: Xvfb on a free display number (chosen by Xvfb itself),
// optionally with a small window manager. DISPLAY is set while it runs and restored afterwards.

#include <sys/types.h>
#include <string>

class XvfbServer {
public:
    // width x height x 24 screen; withWindowManager starts openbox on it; without OpenGL the server
    // offers no GLX, as some remote desktops do.
    explicit XvfbServer(int width = 1280, int height = 1024, bool withWindowManager = false, bool withOpenGl = true);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Ok() const { return ok; }
    const std::string& Display() const { return display; }  // ":N"

private:
    bool ok = false;
    std::string display;
    std::string previousDisplay;
    bool hadDisplay = false;
    pid_t serverPid = -1;
    pid_t windowManagerPid = -1;
};
