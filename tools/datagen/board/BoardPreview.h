// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A picture of a whole swap screen made from the board's pictures, composed the way the board places
// them (floor shading and tint, frame pieces, earth edges, layers), with one cell of every obstacle
// kind. Written as preview/boardart.png in the stage, for people to look at; it never goes into the
// game's pack.

class DataTree;
class Picture;
class PictureSet;

// `background`: the swap screen's background to draw the board on.
bool WriteBoardPreview(DataTree& tree, const PictureSet& pieces, const PictureSet& cells, const Picture& background);
