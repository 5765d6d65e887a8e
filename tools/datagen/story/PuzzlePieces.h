// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The letters a puzzle figure is drawn with, shared by the data generator and the level tool: the
// colours 1 to 5, b and B for the small and large bomb, u, d, r and l for the rockets; anything else
// leaves the cell empty.

#include "board/rules/BoardCodes.h"

#include <cstdint>

inline int32_t PuzzlePieceCode(char piece) {
    switch (piece) {
    case 'b': return CodeValue(MiddleCode::kSmallBomb);
    case 'B': return CodeValue(MiddleCode::kLargeBomb);
    case 'u': return CodeValue(MiddleCode::kRocketUp);
    case 'd': return CodeValue(MiddleCode::kRocketDown);
    case 'r': return CodeValue(MiddleCode::kRocketRight);
    case 'l': return CodeValue(MiddleCode::kRocketLeft);
    default: return CodeValue(piece >= '1' && piece <= '5' ? MiddleColour(piece - '1') : MiddleCode::kEmpty);
    }
}
