// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// libFuzzer target for the whole game, chosen at build time (SERAVIN_FUZZ_BODY names its body in
// GameTargets.h): a save game played, or a screen file through its screen. The game runs on the data
// of SERAVIN_FUZZ_GAME, or of this build's game folder.

#include "fuzz/GameTargets.h"

namespace {

void IgnoreMessage(const platform::MessageRecord&, void*) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::SetMessageRecorder(&IgnoreMessage, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gamefuzz::SERAVIN_FUZZ_BODY(gamefuzz::GameFolder(SERAVIN_FUZZ_GAME_DEFAULT), data, size);
    return 0;
}
