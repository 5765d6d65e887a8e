// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/StoryTable.h"

#include "scene/LkLanguage.h"
#include "scene/XmlTree.h"

namespace {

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
