// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Turns on vertical sync for an OpenGL window only where the X server advertises swap control:
// asking for it anywhere else (a virtual X server, say) kills the process from inside the driver.
// Returns whether vsync is now on.
bool EnableVsyncIfSupported(void* x11Display, unsigned long window);
