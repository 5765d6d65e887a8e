// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One line of the hall of fame as it lies in the save file (36 bytes, little-endian).

#include <cstddef>
#include <cstdint>

struct HallOfFameEntry {
    static constexpr int kNameSize = 25;  // 24 characters and the terminating zero

    int32_t score;
    int32_t playerId;  // the creation time of the player who made the score
    char name[kNameSize];
    uint8_t reserved[3];

    // Stores the first 24 characters of text, zero-terminated and zero-padded.
    void SetName(const char* text);

    // The fields in file order (app/RecordBytes.h).
    template <class Self, class Io>
    static void Fields(Self& r, Io& io) {
        io(r.score);
        io(r.playerId);
        io(r.name);
        io(r.reserved);
    }
};

static_assert(sizeof(HallOfFameEntry) == 36);
static_assert(offsetof(HallOfFameEntry, score) == 0);
static_assert(offsetof(HallOfFameEntry, playerId) == 4);
static_assert(offsetof(HallOfFameEntry, name) == 8);
static_assert(offsetof(HallOfFameEntry, reserved) == 33);
