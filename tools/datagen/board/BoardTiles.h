// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board's cells: floors and their shading, double floors, cages, chain locks, chains, glass,
// planks, earth and gold earth with their edges, the board's wooden frame, and the shards and chunks
// that fly off when an obstacle breaks.

#include "common/Picture.h"

class PictureSet;

constexpr int kCellSize = 55;
// Earth edges reach a few pixels over the neighbouring cells.
constexpr int kEarthEdgeSize = 63;
// Thickness of the frame's bars, measured from the cell's side that touches the floor.
constexpr int kFrameBar = 15;

// Adds every cell picture (see the catalogue of names in the swap screen writer).
void AddTiles(PictureSet& atlas);

// The floor tile used for the board mock-up and the earth's look, exposed for the preview.
Picture FloorPicture(int shadowKind);  // 0 none, 1 top-left corner, 2 top, 3 left, 4 top and left
