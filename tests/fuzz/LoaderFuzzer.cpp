// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// libFuzzer target for one loader, chosen at build time (SERAVIN_FUZZ_BODY names its body in
// LoaderTargets.h): config, layouts.bin, scene files, texts, the pack archive, pictures or sounds.

#include "fuzz/LoaderTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    loaderfuzz::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    loaderfuzz::SERAVIN_FUZZ_BODY(data, size);
    return 0;
}
