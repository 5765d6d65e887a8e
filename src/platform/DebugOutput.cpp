// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

bool DebugOutputEnabled() { return std::getenv("SERAVIN_DEBUG") != nullptr; }

void DebugOutput(const char* text) {
    if (!text || !DebugOutputEnabled()) return;
    std::fputs(text, stderr);
    std::fflush(stderr);
}

}  // namespace platform
