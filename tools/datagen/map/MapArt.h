// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The world map's pictures: the valley seen from above (sea, coast, meadows, the mountain with its
// falls, the river and the lake, the road), the 28 things the shop restores, the ruins some of them
// replace, and the shop's icons.

#include "common/Picture.h"

#include <string>

// The whole valley, 1024 x 768, as it is before anything is restored.
Picture ValleyPicture();

// Where a restored thing stands on the map, in picture pixels (y down), and how big its sprite is.
struct MapSpot {
    double x, y;
    int w, h;
};
constexpr int kShopThings = 28;
MapSpot ShopSpot(int item);
// Item `item` restored, drawn into a picture of its spot's size.
Picture ShopThing(int item);
// True for the items that replace a ruin ("ruin<NN>" at the same spot).
bool ReplacesRuin(int item);
Picture RuinPicture(int item);
// The shop's icon of an item: its picture on a round parchment medallion, size x size.
Picture ShopIcon(int item, int size);
