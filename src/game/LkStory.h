// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One level of the story: the screen it plays on, its layout or picture, its money value and the lines
// the magician tells before it.

#include "scene/ManagedObject.h"

#include <cstdint>
#include <string>
#include <vector>

class LkStory : public CManagedObjectBase {
public:
    LkStory() = default;
    const char* GetTypeName() const override { return "LkStory"; }

    std::string levelType;    // "swap1".."swap5" or "hidden1".."hidden4"
    bool afterStory = false;  // the entry after the last level: the deferred levels are replayed
    int32_t layout = 0;       // swap levels: board layout; hidden-object levels: picture variant 0..2
    int32_t money = 10;
    std::vector<std::string> storyTexts;  // already translated
};
