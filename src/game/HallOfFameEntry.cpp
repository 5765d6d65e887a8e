// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/HallOfFameEntry.h"

#include <cstring>

void HallOfFameEntry::SetName(const char* text) {
    // Copied first: text may be this very field.
    char copy[kNameSize] = {};
    if (text) std::strncpy(copy, text, kNameSize - 1);
    std::memcpy(name, copy, sizeof name);
}
