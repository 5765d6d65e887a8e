// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// libFuzzer target: any bytes as the save game. The loaded store must be one the game can run on.

#include "game/Achievements.h"
#include "game/ProfileStore.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string ScratchFile() {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/seravin-fuzz-save-" + std::to_string(getpid());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    ProfileStore store;
    // Damaged bytes too must give a store with a current player; abort is how a broken rule
    // reaches libFuzzer as a crash.
    if (!store.LoadFrom(path)) std::abort();
    PlayerRecord* player = store.CurrentRecord();
    if (!player) std::abort();
    for (const PlayerRecord& p : store.players) {
        // The terminator has to lie within the name field.
        if (std::strlen(p.name) >= sizeof p.name) std::abort();
        if (p.deferredCount < 0 || p.deferredCount > 50) std::abort();
        // -1 is the one value allowed outside the layouts 0 to 299.
        const int32_t layout = p.CurrentDeferred();
        if (layout < -1 || layout >= 300) std::abort();
    }
    AchievementRecord record;
    // Ten categories of seven ranks allow 70 unlocks at most, so the loop ends by itself before
    // the limit of 80.
    for (int i = 0; i < 80 && CheckAchievements(*player, record); ++i) {}
    store.UpdateHallOfFame();
    store.DeletePlayer(data[0 % (size ? size : 1)] % 4);
    return 0;
}
