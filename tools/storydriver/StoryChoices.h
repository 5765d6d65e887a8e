// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What a patient player chooses where the story asks nothing harder: where to click to turn the
// magician's page, which shop item to open, where to click for the next object of a hidden-object
// picture. Shared by the whole-story player and the soak's player, which differ only in how long they
// wait and when they give up.

#include "scene/Vec2.h"

class HiddenScene;
class ShopTable;
struct LkShopItem;
struct PlayerRecord;

// On the map during the story: a click in the middle of the map, clear of its buttons, turns the page.
inline constexpr Vec2 kStoryPageClick{0.0f, 100.0f};

// The item in a slot (1 to 4) of the player's shop page when the player can buy it now (not bought,
// within the money); null otherwise.
const LkShopItem* AffordableShopItem(const ShopTable& shop, const PlayerRecord& player, int slot);

// The picture is being searched and has taken clicks for a while (its list has faded in).
bool PictureTakesClicks(const HiddenScene& picture);
// A point of the picture's world inside the first listed object not found yet and clear of the others;
// false when there is none.
bool NextObjectPoint(const HiddenScene& picture, Vec2& at);
