// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The story levels in play order, read from "data/story.xml", always closed by the after-story entry.

#include "game/LkStory.h"

#include <memory>
#include <vector>

class StoryTable {
public:
    // Fills the table from the file. False (table unchanged) when the file is missing or its root has
    // no child.
    bool LoadStory(const char* path);
    void Clear() { entries.clear(); }

    // Null for an index outside the table.
    const LkStory* Entry(int index) const;
    bool IsAfterStory(int index) const;
    int Count() const { return static_cast<int>(entries.size()); }

private:
    std::vector<std::unique_ptr<LkStory>> entries;
};
