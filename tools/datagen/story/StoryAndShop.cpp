// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// data/story.xml and data/shop.xml: the order of the levels with the magician's story, and the 28
// shop items with what each one restores on the map. Their texts are in texts/story-en.tsv and
// texts/shop-en.tsv.
#include "Modules.h"
#include "common/DataTree.h"

#include <string>
#include <vector>

namespace {

struct StoryEntry {
    const char* levelType;
    int layout;  // board index (swap levels) or picture 0..2 (hidden-object levels)
    int money;   // reward per object found (hidden-object levels)
    int texts;   // story00_1 .. storyNN_<texts>
};

// Entry 1 is where the shop opens: its last two texts ask for the first purchase (the game drops
// them once it is made). Entries 1-3 and 7 teach the board (first matches, coins, special pieces,
// earth); each challenge and obstacle has its own first board (see LayoutMaker.cpp), whose number is
// the entry's. Every fourth level looks for things in one of the twelve pictures, each visited once,
// paying more per object as the story goes on (10 to 32, as much as a board at the end); the last
// entry is a board level.
const StoryEntry kStory[] = {
    {"hidden1", 0, 10, 3},
    {"swap1", 1, 10, 5},
    {"swap1", 2, 10, 2},
    {"swap2", 3, 10, 2},
    {"swap2", 4, 10, 2},
    {"hidden2", 1, 12, 2},
    {"swap3", 6, 10, 2},
    {"swap1", 7, 10, 3},
    {"swap3", 8, 10, 2},
    {"hidden1", 1, 14, 2},
    {"swap2", 10, 10, 2},
    {"swap4", 11, 10, 2},
    {"swap4", 12, 10, 3},
    {"hidden2", 0, 16, 2},
    {"swap5", 14, 10, 3},
    {"swap1", 15, 10, 2},
    {"swap3", 16, 10, 2},
    {"hidden3", 0, 18, 3},
    {"swap2", 18, 10, 2},
    {"swap3", 19, 10, 2},
    {"swap4", 20, 10, 2},
    {"hidden1", 2, 20, 3},
    {"swap5", 22, 10, 2},
    {"swap1", 23, 10, 2},
    {"swap2", 24, 10, 2},
    {"hidden4", 0, 22, 2},
    {"swap5", 26, 10, 2},
    {"swap3", 27, 10, 2},
    {"swap4", 28, 10, 2},
    {"hidden3", 2, 24, 3},
    {"swap1", 30, 10, 2},
    {"swap3", 31, 10, 2},
    {"swap5", 32, 10, 2},
    {"hidden2", 2, 27, 3},
    {"swap2", 34, 10, 2},
    {"swap1", 35, 10, 2},
    {"swap4", 36, 10, 2},
    {"hidden4", 1, 30, 2},
    {"swap5", 38, 10, 2},
    {"swap3", 39, 10, 2},
    {"swap2", 40, 10, 2},
    {"hidden3", 1, 34, 3},
    {"swap4", 42, 10, 2},
    {"swap1", 43, 10, 2},
    {"swap5", 44, 10, 2},
    {"hidden4", 2, 104, 3},
    {"swap4", 46, 10, 2},
    {"swap5", 47, 10, 3},
};

struct ShopItem {
    int price;
    std::vector<const char*> show, hide;
};

// Map elements: "shop<NN>" appears when item NN is bought; some items also clear a ruin away.
std::vector<ShopItem> Items() {
    std::vector<ShopItem> items;
    // From 100 (within the 110 the game tops the purse up to at the first purchase), growing so that a
    // player who wins each level once buys about one item every second level; the level tool's economy
    // plot shows it (tools/leveltune). The last, the crystal, costs what the Heart's return pays (entry 45).
    // 14505 in all, within what a player earns who wins each board with half its time left and no coin:
    // at the auto-player's pace the last item comes with the Heart's return, a slower player ends the
    // story a few items short.
    static const int kPrices[28] = {100, 115, 130, 150, 175, 200, 225, 250, 285, 315, 345, 380, 415, 445, 485, 520, 560,
        600, 640, 675, 720, 760, 805, 845, 890, 935, 980, 1560};
    for (int price : kPrices) {
        ShopItem item;
        item.price = price;
        items.push_back(item);
    }
    return items;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

bool WriteStoryAndShop(DataTree& tree) {
    std::string story = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<story>\n";
    int index = 0;
    for (const StoryEntry& e : kStory) {
        story += "  <level><leveltype>" + std::string(e.levelType) + "</leveltype><layout>" + std::to_string(e.layout) +
            "</layout><money>" + std::to_string(e.money) + "</money><story>";
        for (int t = 1; t <= e.texts; ++t)
            story += "<text>story" + TwoDigits(index) + "_" + std::to_string(t) + "</text>";
        story += "</story></level>\n";
        ++index;
    }
    story += "</story>\n";

    std::string shop = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<shop>\n";
    const std::vector<ShopItem> items = Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string n = TwoDigits(static_cast<int>(i));
        shop += "  <item><desc>shopdesc" + n + "</desc><price>" + std::to_string(items[i].price) +
            "</price><icon>icoshop" + n + "</icon><show><element>shop" + n + "</element></show>";
        // Every fourth item rebuilds something that stood in ruins.
        if (i % 4 == 0) shop += "<hide><element>ruin" + n + "</element></hide>";
        shop += "</item>\n";
    }
    shop += "</shop>\n";
    return tree.WriteText("data/story.xml", story) && tree.WriteText("data/shop.xml", shop);
}
