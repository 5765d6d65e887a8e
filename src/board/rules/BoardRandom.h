// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The one source of the board's random draws. By default it is the C library's generator, seeded with the
// calendar time at every board set-up; tests, the auto-player and replays seed their own generator or
// feed a fixed sequence, so a game can be played again draw for draw.

#include <cstddef>
#include <cstdint>

class BoardRandom {
public:
    enum class Mode : uint8_t { CLibrary, Seeded, Sequence };

    // The C library's rand, seeded with the time at set-up.
    void UseCLibrary() { mode = Mode::CLibrary; }
    // A generator of our own with this seed; set-up does not reseed it.
    void Seed(uint32_t seed);
    // Draws taken from values in turn, starting again at the front after the last one; an empty list
    // draws 0. The values are not copied: they must outlive the draws.
    void Feed(const int32_t* values, size_t count);

    // Called by the board's set-up: seeds the C library with the time in seconds when that is the mode.
    void OnSetUp();

    // A value from 0 to 32767 or more (like rand()); never negative.
    int32_t Next();
    // Next() mod n for n > 0, 0 otherwise.
    int32_t Below(int32_t n);

    Mode GetMode() const { return mode; }
    // Draws made since the last seed or feed (for replays and tests).
    uint64_t DrawCount() const { return draws; }

private:
    Mode mode = Mode::CLibrary;
    uint32_t state = 1;
    const int32_t* sequence = nullptr;
    size_t sequenceLength = 0;
    size_t sequencePosition = 0;
    uint64_t draws = 0;
};
