// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board's decorations that follow from the cells' layer codes alone: the pieces of the wooden
// frame around the floor, the shading of cleared floor under its neighbours' shadows, the edges of
// earth obstacles and the distance tints. Plain functions of the codes, so they are tested without a scene.

#include "board/rules/ObstacleTraits.h"

#include <cstdint>

namespace BoardDecor {

// The codes the decorations read, per cell (column-major like the layout record).
struct CellCodes {
    BackCode back = BackCode::kNone;
    FrontCode front = FrontCode::kNone;
};
using CodeGrid = CellCodes[17][13];

// Neighbour bits of the frame: which of the eight neighbours of a non-floor cell are floor.
enum FrameBit : uint32_t {
    kTopLeft = 1,
    kTop = 2,
    kTopRight = 4,
    kLeft = 8,
    kRight = 16,
    kBottomLeft = 32,
    kBottom = 64,
    kBottomRight = 128
};
uint32_t FrameBits(const CodeGrid& cells, int column, int row);
// The frame element names for a cell's bits, in drawing order; returns how many (at most 8).
int FrameElements(uint32_t bits, const char* out[8]);

// The element a cleared floor shows under its neighbours' shadows ("backclear", "backcleart", ...).
const char* FloorShading(const CodeGrid& cells, int column, int row);

// The earth-edge value n (top 1, right 2, bottom 4, left 8): the neighbours with a cell and a front
// that is not earth. The element name "brdterreN" or, with the grassy top edge and n odd, "brdterregrN";
// empty when n is 0. out must hold 24 characters.
int EarthEdgeBits(const CodeGrid& cells, int column, int row);
void EarthEdgeName(int bits, bool grassyTop, char out[24]);

// Tints darkening with the distance from the board centre: the cleared floor (factor 5) and earth (2).
uint32_t DistanceTint(int column, int row, float factor);
constexpr float kFloorTintFactor = 5.0f;
constexpr float kEarthTintFactor = 2.0f;
// The cleared floor's tint: the distance tint, each channel kept at or above the stone floor's darkest
// tone, so the rim of a wide board darkens as far as the art itself does and never goes black.
constexpr uint32_t kDarkestFloorTone = 0xFFA08A60u;
uint32_t FloorTint(int column, int row);

}  // namespace BoardDecor
