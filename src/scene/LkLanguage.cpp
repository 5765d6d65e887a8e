// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkLanguage.h"

#include "scene/LkLang.h"
#include "scene/LkObjectMap.h"
#include "scene/XmlTree.h"

LkObjectMap& LanguageTable() {
    static LkObjectMap table;
    return table;
}

bool LoadLanguage(const char* path) {
    XmlDocument document;
    document.LoadFile(path);
    if (document.ChildCount() == 0) return false;
    LkObjectMap& table = LanguageTable();
    for (XmlNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        if (!node->NameIs("text")) continue;
        auto* entry = new LkLang(node->GetAttribute("code").c_str());
        entry->SetText(node->text);
        table.Add(entry);
    }
    return true;
}

const wchar_t* GetText(const char* code) {
    auto* entry = code ? LanguageTable().Find<LkLang>(code) : nullptr;
    return entry ? entry->WideText().c_str() : L"undefined";
}

const char* GetTextNarrow(const char* code) {
    auto* entry = code ? LanguageTable().Find<LkLang>(code) : nullptr;
    return entry ? entry->NarrowText().c_str() : "undefined";
}

void ClearLanguage() { LanguageTable().Clear(); }
