// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/ShopTable.h"

#include "scene/XmlTree.h"

namespace {

// Reads shop items from an XML file into an owned list and checks that the shop can use them.
// LoadShop hands each item node to ReadItem, which collects the show and hide lists through
// AppendElementNames. Loading accepts whatever price it reads; Problems judges the prices
// afterwards, on what the table then holds.
void AppendElementNames(const XmlNode& list, std::vector<std::string>& names) {
    for (const XmlNode* element = list.FirstChild(); element; element = element->NextSibling())
        if (element->NameIs("element")) names.push_back(element->text);
}

// Child tags may come in any order: a repeated desc, price or icon replaces the earlier one, while
// repeated show or hide lists add up.
void ReadItem(const XmlNode& node, LkShopItem& item) {
    for (const XmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (child->NameIs("desc")) item.desc = child->text;
        else if (child->NameIs("price")) item.price = child->TextInt();
        else if (child->NameIs("icon")) item.icon = child->text;
        else if (child->NameIs("show")) AppendElementNames(*child, item.showElements);
        else if (child->NameIs("hide")) AppendElementNames(*child, item.hideElements);
    }
}

}  // namespace

bool ShopTable::LoadShop(const char* path) {
    XmlDocument document;
    if (!document.LoadFile(path) || !document.FirstChild()) return false;

    // Destroys the old items, so pointers obtained from Item must not be used after a successful
    // reload.
    items.clear();
    for (const XmlNode* child = document.FirstChild(); child; child = child->NextSibling()) {
        if (!child->NameIs("item")) continue;
        auto item = std::make_unique<LkShopItem>();
        ReadItem(*child, *item);
        items.push_back(std::move(item));
    }
    return true;
}

const LkShopItem* ShopTable::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items[static_cast<size_t>(index)].get();
}

std::vector<std::string> ShopTable::Problems() const {
    std::vector<std::string> problems;
    if (items.empty()) problems.push_back(std::string(kFile) + ": has no items");
    for (int i = 0; i < Count(); ++i) {
        const int32_t price = items[static_cast<size_t>(i)]->price;
        // Both bounds pass: 0 and 1000000 are accepted, -1 and 1000001 are reported.
        if (price < 0 || price > kMaxPrice)
            problems.push_back(std::string(kFile) + " item " + std::to_string(i) + ": price " + std::to_string(price) +
                " is outside 0.." + std::to_string(kMaxPrice));
    }
    return problems;
}
