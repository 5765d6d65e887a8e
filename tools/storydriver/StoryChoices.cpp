// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "storydriver/StoryChoices.h"

#include "game/LkShopItem.h"
#include "game/PlayerRecord.h"
#include "game/ShopTable.h"
#include "screens/HiddenScene.h"
#include "screens/MapScene.h"

namespace {

constexpr float kClicksSettleMs = 1500.0f;  // after the first moment the picture takes clicks

}  // namespace

const LkShopItem* AffordableShopItem(const ShopTable& shop, const PlayerRecord& player, int slot) {
    const int index = player.shopPage * MapScene::kShopSlotsPerPage + slot - 1;
    const LkShopItem* item = shop.Item(index);
    if (index >= MapScene::kShopItemCount || !item || player.bought[index] || player.money < item->price)
        return nullptr;
    return item;
}

bool PictureTakesClicks(const HiddenScene& picture) {
    return picture.GetStep() == HiddenScene::kSearching &&
        picture.elapsedMs >= HiddenScene::kClicksFromMs + kClicksSettleMs;
}

bool NextObjectPoint(const HiddenScene& picture, Vec2& at) {
    for (int slot = 0; slot < picture.ListedCount(); ++slot) {
        if (picture.Object(slot).found || !picture.Object(slot).HasObject()) continue;
        if (picture.FreePointOn(slot, at)) return true;
    }
    return false;
}
