// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The shop items in file order, read from "data/shop.xml".

#include "game/LkShopItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ShopTable {
public:
    static constexpr const char* kFile = "data/shop.xml";
    // The dearest an item may be: far above what a story pays, far below what money sums overflow at.
    static constexpr int32_t kMaxPrice = 1000000;

    // Fills the table from the file. False (table unchanged) when the file is missing or its root has
    // no child.
    bool LoadShop(const char* path);
    void Clear() { items.clear(); }

    // Null for an index outside the table.
    const LkShopItem* Item(int index) const;
    int Count() const { return static_cast<int>(items.size()); }
    // What keeps the shop from working: no item, or a price outside 0..kMaxPrice (a negative price would
    // pay the player). One line per fault, naming the item.
    std::vector<std::string> Problems() const;

private:
    std::vector<std::unique_ptr<LkShopItem>> items;
};
