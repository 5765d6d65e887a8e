// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's level data as the game itself loads it: the texts, the story, the shop and the layout
// table, read through the engine's file system (the pack first, then the data folder) of a null device.

#include "game/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"

#include <string>

class LevelData {
public:
    LevelData() = default;
    ~LevelData();
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    // Enters the game folder (the one that holds data/) and loads everything. False, with the reason in
    // `problem`, when the engine cannot start or the layouts or the story cannot be read.
    bool Load(const std::string& gameFolder, std::string& problem);

    const StoryTable& Story() const { return story; }
    const ShopTable& Shop() const { return shop; }
    const LayoutTable& Layouts() const { return layouts; }

private:
    StoryTable story;
    ShopTable shop;
    LayoutTable layouts;
    bool engineStarted = false;
};
