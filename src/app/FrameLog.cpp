// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/FrameLog.h"

#include "platform/Platform.h"

#include <cinttypes>
#include <cstdlib>

FrameLog::FrameLog() {
    const char* path = std::getenv("SERAVIN_FRAME_LOG");
    if (!path || !*path) return;
    file = std::fopen(path, "w");
    if (file) std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
}

FrameLog::~FrameLog() {
    if (file) std::fclose(file);
}

void FrameLog::Write(bool drawn, bool fading, int screen, int dialogMode, bool partial) {
    if (!file) return;
    const int64_t now = platform::CounterNow();
    std::fprintf(file, "%" PRId64 " %" PRId64 " %d %d %d %d %d\n", now, platform::ProcessCpuNs(), drawn ? 1 : 0,
        fading ? 1 : 0, screen, dialogMode, partial ? 1 : 0);
    // Written out a few times a second, so a reader follows the run without a write every frame.
    if (now - lastFlush > 250 * 1000000LL) {
        std::fflush(file);
        lastFlush = now;
    }
}
