// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The shop items in file order, read from "data/shop.xml".

#include "game/LkShopItem.h"

#include <memory>
#include <vector>

class ShopTable {
public:
    // Fills the table from the file. False (table unchanged) when the file is missing or its root has
    // no child.
    bool LoadShop(const char* path);
    void Clear() { items.clear(); }

    // Null for an index outside the table.
    const LkShopItem* Item(int index) const;
    int Count() const { return static_cast<int>(items.size()); }

private:
    std::vector<std::unique_ptr<LkShopItem>> items;
};
