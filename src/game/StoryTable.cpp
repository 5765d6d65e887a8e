// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/StoryTable.h"

#include "game/LayoutTable.h"
#include "scene/LkLanguage.h"
#include "scene/XmlTree.h"

namespace {

// Builds the list of story levels from an XML file and checks that they can be played. LoadStory
// fills one entry per level node through ReadLevel, then appends an after-story entry that does
// not come from the file. Problems counts on that entry being last and leaves it out, while
// IsAfterStory knows it by its flag.
void ReadLevel(const XmlNode& level, LkStory& entry) {
    for (const XmlNode* child = level.FirstChild(); child; child = child->NextSibling()) {
        if (child->NameIs("leveltype")) {
            entry.levelType = child->text;
        } else if (child->NameIs("layout")) {
            entry.layout = child->TextInt();
        } else if (child->NameIs("money")) {
            entry.money = child->TextInt();
        } else if (child->NameIs("story")) {
            for (const XmlNode* text = child->FirstChild(); text; text = text->NextSibling())
                if (text->NameIs("text")) entry.storyTexts.push_back(GetTextNarrow(text->text.c_str()));
        }
    }
}

}  // namespace

bool StoryTable::LoadStory(const char* path) {
    XmlDocument document;
    if (!document.LoadFile(path) || !document.FirstChild()) return false;

    entries.clear();
    for (const XmlNode* child = document.FirstChild(); child; child = child->NextSibling()) {
        if (!child->NameIs("level")) continue;
        auto entry = std::make_unique<LkStory>();
        ReadLevel(*child, *entry);
        entries.push_back(std::move(entry));
    }

    // Added even when the file held no level, so after a successful load Count() is the number of
    // levels plus one.
    auto afterStory = std::make_unique<LkStory>();
    afterStory->levelType = "swap5";
    afterStory->afterStory = true;
    entries.push_back(std::move(afterStory));
    return true;
}

const LkStory* StoryTable::Entry(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return entries[static_cast<size_t>(index)].get();
}

bool StoryTable::IsAfterStory(int index) const {
    const LkStory* entry = Entry(index);
    return entry && entry->afterStory;
}

bool StoryTable::IsSwapType(const std::string& type) {
    // The size test comes first and keeps type[4] in range: "swap3" passes, "swap6" fails on its
    // digit and "swap10" on its length.
    return type.size() == 5 && type.compare(0, 4, "swap") == 0 && type[4] >= '1' && type[4] <= '5';
}

bool StoryTable::IsHiddenType(const std::string& type) {
    return type.size() == 7 && type.compare(0, 6, "hidden") == 0 && type[6] >= '1' && type[6] <= '4';
}

std::vector<std::string> StoryTable::Problems() const {
    std::vector<std::string> problems;
    // Two levels give a Count() of 3 and levels 2; a table never loaded gives -1, which reports no
    // levels and skips the loop.
    const int levels = Count() - 1;  // without the after-story entry
    if (levels < 1) problems.push_back(std::string(kFile) + ": has no levels");
    for (int i = 0; i < levels; ++i) {
        const LkStory& entry = *entries[static_cast<size_t>(i)];
        const std::string where = std::string(kFile) + " entry " + std::to_string(i) + ": ";
        // The type decides what layout means: a record of the layout table for swap levels, a
        // picture from 0 to 2 for hidden ones.
        if (IsSwapType(entry.levelType)) {
            if (entry.layout < 0 || entry.layout >= LayoutTable::kRecordCount)
                problems.push_back(where + "board layout " + std::to_string(entry.layout) + " does not exist");
        } else if (IsHiddenType(entry.levelType)) {
            if (entry.layout < 0 || entry.layout >= kHiddenPictures)
                problems.push_back(where + "picture " + std::to_string(entry.layout) + " does not exist");
        } else {
            problems.push_back(where + "level type \"" + entry.levelType + "\" names no screen");
        }
        // Checked whatever the type, so one entry can yield two lines.
        if (entry.money < 0 || entry.money > kMaxLevelMoney)
            problems.push_back(
                where + "money " + std::to_string(entry.money) + " is outside 0.." + std::to_string(kMaxLevelMoney));
    }
    return problems;
}
