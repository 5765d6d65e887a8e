// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The story levels in play order, read from "data/story.xml", always closed by the after-story entry.

#include "game/LkStory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StoryTable {
public:
    static constexpr const char* kFile = "data/story.xml";
    // The pictures of each hidden-object screen file (its levels 0, 1 and 2).
    static constexpr int kHiddenPictures = 3;
    // What one found object may pay at most.
    static constexpr int32_t kMaxLevelMoney = 100000;

    // "swap1".."swap5" and "hidden1".."hidden4", exactly: the level types that name a screen.
    static bool IsSwapType(const std::string& type);
    static bool IsHiddenType(const std::string& type);

    // Fills the table from the file. False (table unchanged) when the file is missing or its root has
    // no child.
    bool LoadStory(const char* path);
    void Clear() { entries.clear(); }

    // Null for an index outside the table.
    const LkStory* Entry(int index) const;
    bool IsAfterStory(int index) const;
    int Count() const { return static_cast<int>(entries.size()); }
    // What keeps a story level from being played: a type that names no screen, a board layout outside
    // the layout table, a picture the hidden-object screens do not have, or no level at all. One line
    // per fault, naming the entry ("data/story.xml entry 3: board layout 9999 does not exist"); the game
    // refuses to start on any, the data checker lists them.
    std::vector<std::string> Problems() const;

private:
    std::vector<std::unique_ptr<LkStory>> entries;
};
