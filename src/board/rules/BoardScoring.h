// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What a match is worth, in one place: the explosions score these points, the move finder estimates moves
// with them and the view shows each amount with its popup.

#include "board/rules/BoardCodes.h"
#include "board/rules/ObstacleTraits.h"

namespace BoardScoring {

constexpr int kPiece = 5;          // an ordinary piece explodes
constexpr int kFloorCleared = 15;  // an explosion clears the floor to clear under it (in place of kPiece)
constexpr int kDoubledFactor = 2;  // the explosions of a swap's cascades after the first count double

// The popup element of each amount the board awards; other amounts show none.
struct Popup {
    int points;
    const char* name;
};
inline constexpr Popup kPopups[] = {
    {kPiece, "pt5"},
    {kPiece * kDoubledFactor, "pt10"},
    {kFloorCleared, "pt15"},
    {kFloorCleared * kDoubledFactor, "pt30"},
};

constexpr const char* PopupName(int points) {
    for (const Popup& popup : kPopups)
        if (popup.points == points) return popup.name;
    return nullptr;
}

// What a piece in a line scores when it explodes on that floor.
constexpr int LinePiecePoints(BackCode back) { return TraitsOf(back).countsTile ? kFloorCleared : kPiece; }

}  // namespace BoardScoring
