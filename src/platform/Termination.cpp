// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Ending from outside: SIGTERM, SIGHUP (the session ends, the terminal closes), SIGINT and SIGQUIT
// (Ctrl+C, Ctrl+\ in the terminal the game was started from) and a lost X connection end the game the way closing its window does, so the settings and the save are written.

#include "platform/Platform.h"

#include <X11/Xlib.h>
#include <unistd.h>
#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t terminationRequested = 0;
void (*connectionLostAction)() = nullptr;

// Only sets the flag: the frame loop reads it at its next pass.
extern "C" void OnTerminationSignal(int) { terminationRequested = 1; }

// Xlib ends the process once this returns, and no X call works any more: write what a close writes,
// then end without running the destructors that would talk to the server.
int OnConnectionLost(Display*) {
    static bool ending = false;
    if (!ending) {
        ending = true;
        if (connectionLostAction) connectionLostAction();
    }
    _exit(1);
}

}  // namespace

void InstallTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested != 0; }

void ClearTerminationRequest() { terminationRequested = 0; }

void SetConnectionLostAction(void (*action)()) {
    connectionLostAction = action;
    XSetIOErrorHandler(&OnConnectionLost);
}

}  // namespace platform
