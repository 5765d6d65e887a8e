// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/rules/BoardRandom.h"

#include <cstdlib>
#include <ctime>

void BoardRandom::Seed(uint32_t seed) {
    mode = Mode::Seeded;
    state = seed;
    draws = 0;
}

void BoardRandom::Feed(const int32_t* values, size_t count) {
    mode = Mode::Sequence;
    sequence = values;
    sequenceLength = values ? count : 0;
    sequencePosition = 0;
    draws = 0;
}

void BoardRandom::OnSetUp() {
    if (mode == Mode::CLibrary) std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int32_t BoardRandom::Next() {
    ++draws;
    switch (mode) {
    case Mode::CLibrary: return std::rand();
    case Mode::Seeded:
        // The classic portable generator: 15 bits per draw, the same on every machine.
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 16) & 0x7fff);
    case Mode::Sequence: {
        if (sequenceLength == 0) return 0;
        const int32_t value = sequence[sequencePosition];
        sequencePosition = (sequencePosition + 1) % sequenceLength;
        // Clearing the sign bit keeps a negative entry from giving a negative draw.
        return value & 0x7fffffff;
    }
    }
    return 0;
}

// Without a positive n no draw is made, so the sequence does not advance.
int32_t BoardRandom::Below(int32_t n) { return n > 0 ? Next() % n : 0; }
