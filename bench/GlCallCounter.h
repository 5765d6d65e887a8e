// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Counts what the OpenGL driver is asked to draw: indexed draw calls, and among them the runs of calls
// with the same texture and blend state (a call whose state equals the previous call's could have been
// merged with it). The counter sits between the engine and libGL (the program's own definitions of the
// few GL entry points the engine's quads go through, forwarding to libGL), so it sees every call,
// whoever makes it.

#include <cstdint>

struct GlDrawCounts {
    int64_t drawCalls = 0;  // glDrawElements and glDrawRangeElements
    int64_t runs = 0;       // calls whose texture or blend state differs from the call before
};

// Counts since the last reset.
GlDrawCounts GlDrawCountsNow();
void ResetGlDrawCounts();
