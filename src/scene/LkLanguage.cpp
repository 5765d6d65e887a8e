// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkLanguage.h"

#include "scene/LkLang.h"
#include "scene/LkObjectMap.h"
#include "scene/XmlTree.h"

#include <memory>
#include <string>
#include <vector>

// Keeps the texts looked up by code, the list of languages on offer and the code of the one in
// use, each in a function-local static built on first call. LoadLanguage only adds to the table,
// so UseLanguage empties it, loads English and then lays the chosen language's file on top: a code
// absent from that second file still finds its English text. UseLanguage accepts only listed
// codes, so LoadLanguageList has to run before a language other than English can be chosen.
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
        auto entry = std::make_unique<LkLang>(node->GetAttribute("code").c_str());
        entry->SetText(node->text);
        table.Add(std::move(entry));
    }
    return true;
}

// A null code and an unknown one both give the literal, so the result is never null. Copy a text
// that must outlive the next ClearLanguage or UseLanguage.
const wchar_t* GetText(const char* code) {
    auto* entry = code ? LanguageTable().Find<LkLang>(code) : nullptr;
    return entry ? entry->WideText().c_str() : L"undefined";
}

const char* GetTextNarrow(const char* code) {
    auto* entry = code ? LanguageTable().Find<LkLang>(code) : nullptr;
    return entry ? entry->NarrowText().c_str() : "undefined";
}

void ClearLanguage() { LanguageTable().Clear(); }

namespace {

std::vector<LanguageInfo>& LanguageList() {
    static std::vector<LanguageInfo> list{{kEnglish, "English"}};
    return list;
}

std::string& CurrentCode() {
    static std::string code = kEnglish;
    return code;
}

}  // namespace

std::string LanguageFileOf(const std::string& code) {
    return code == kEnglish ? std::string(kEnglishLanguageFile) : "data/lang-" + code + ".xml";
}

bool LoadLanguageList(const char* path) {
    std::vector<LanguageInfo>& list = LanguageList();
    // Reset before reading, so a failed read leaves English alone and a second call does not pile
    // up entries.
    list.assign(1, {kEnglish, "English"});
    XmlDocument document;
    document.LoadFile(path);
    if (document.ChildCount() == 0) return false;
    for (XmlNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        if (!node->NameIs("language")) continue;
        const std::string& code = node->GetAttribute("code");
        const std::string& name = node->GetAttribute("name");
        // Codes name files: letters and an underscore only.
        bool plain = !code.empty() && code.size() < 8;
        // One bad character is enough: "pt_BR" passes, "../x" fails on its first dot.
        for (const char c : code) plain &= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!plain) continue;
        // English keeps slot 0 and can only be renamed.
        if (code == kEnglish) {
            if (!name.empty()) list[0].name = name;
            continue;
        }
        bool listed = false;
        // The first entry of a code wins here, unlike in the text table.
        for (const LanguageInfo& info : list) listed |= info.code == code;
        if (!listed) list.push_back({code, name.empty() ? code : name});
    }
    return true;
}

const std::vector<LanguageInfo>& Languages() { return LanguageList(); }

bool UseLanguage(const std::string& code) {
    ClearLanguage();
    const bool ok = LoadLanguage(kEnglishLanguageFile);
    std::string chosen = kEnglish;
    // The choice changes only once its file has loaded; otherwise English stays current.
    for (const LanguageInfo& info : Languages())
        if (info.code == code && code != kEnglish && LoadLanguage(LanguageFileOf(code).c_str())) chosen = code;
    CurrentCode() = chosen;
    return ok;
}

const std::string& CurrentLanguage() { return CurrentCode(); }
