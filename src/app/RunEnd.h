// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// How the run ends. Plain process-wide flags because the end can be asked for from anywhere, with no
// object at hand: a closed window or a termination signal (turned into a closed window at the next
// pump), a fatal failure deep in loading, the quit menu; main returns the status once everything is gone.

extern bool gQuit;       // the program must end
extern int gExitStatus;  // what the program returns: 1 after a fatal failure
