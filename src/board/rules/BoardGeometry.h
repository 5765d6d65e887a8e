// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Where the board's cells lie in scene units (x to the right, y upwards).

#include "board/rules/BoardCodes.h"

#include <cstdint>

namespace BoardGeometry {
constexpr int kColumns = 17;
constexpr int kRows = 13;
constexpr int kCellCount = kColumns * kRows;
constexpr float kCellSize = 55.0f;
constexpr float kLeftX = -432.0f;      // centre of column 0
constexpr float kTopYNormal = 341.0f;  // centre of row 0 in game mode 0
constexpr float kTopYOther = 310.0f;   // centre of row 0 in every other game mode
// Only these cells are ever refilled.
constexpr int kFirstRefillColumn = 1;
constexpr int kLastRefillColumn = 15;
constexpr int kFirstRefillRow = 1;

constexpr float TopY(GameMode gameMode) { return gameMode == GameMode::kNormal ? kTopYNormal : kTopYOther; }
constexpr float CellX(int column) { return kCellSize * column + kLeftX; }
constexpr float CellY(int row, float topY) { return topY - kCellSize * row; }
constexpr bool Inside(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
}  // namespace BoardGeometry
