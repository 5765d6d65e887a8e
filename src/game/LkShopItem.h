// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One item of the map's shop: its description, price, icon and the map decorations it reveals or removes.

#include "scene/ManagedObject.h"

#include <cstdint>
#include <string>
#include <vector>

class LkShopItem : public CManagedObjectBase {
public:
    LkShopItem() = default;
    const char* GetTypeName() const override { return "LkShopItem"; }

    std::string desc;  // language code of the description
    int32_t price = 100;
    std::string icon;                       // image name
    std::vector<std::string> showElements;  // map level elements that appear when bought
    std::vector<std::string> hideElements;  // map level elements that disappear when bought
};
