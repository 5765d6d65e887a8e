// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// libFuzzer target: the board's rules driven by bytes (tests/fuzz/BoardTargets.h).

#include "fuzz/BoardTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    boardfuzz::BoardRules(data, size);
    return 0;
}
