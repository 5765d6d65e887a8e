// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The tutorial popups, one bit each in the player's record of those already shown
// (PlayerRecord::tutorialsShown). A request may name several at once: it counts as new while any is.

#include <cstdint>

enum class TutorialBit : int32_t {
    kNone = 0,
    kMatches = 1,        // "tutomatch3": swap two pieces into a line
    kHiddenObjects = 2,  // "tutohidden": find the listed objects in the picture
    kSpecialPieces = 4,  // "tutobonus": what lines of four and five make
    kCoins = 8,          // "tutopiece": the coin pieces pay money
    kCages = 16,         // "tutocage": the cage mode
    kPuzzle = 32,        // "tutopuzzle": the puzzle mode
    kDig = 64,           // "tutodeterreobj": the dig mode
    kMoveCount = 128,    // "tutocount": the move-count mode
    kEarth = 256,        // "tutoearth": earth and its statuettes
};

// The bits as the player's record stores them.
constexpr int32_t TutorialMask(TutorialBit bits) { return static_cast<int32_t>(bits); }
constexpr TutorialBit operator|(TutorialBit a, TutorialBit b) {
    return static_cast<TutorialBit>(TutorialMask(a) | TutorialMask(b));
}
