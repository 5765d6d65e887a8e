// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The table of texts the player reads, looked up by code ("undefined" for a missing code). Filled from
// the language files at start-up and again when the player picks another language.

#include <string>
#include <vector>

class LkObjectMap;

// Adds every `text` entry of the file (code attribute, character data). False, adding nothing, when
// the file is missing or its root has no child. A code given twice: the later entry is found.
bool LoadLanguage(const char* path);
const wchar_t* GetText(const char* code);
const char* GetTextNarrow(const char* code);
// Empties the table (tests and tools).
void ClearLanguage();
LkObjectMap& LanguageTable();

// The English file, complete, and each other language's own file laid over it.
inline constexpr const char* kEnglishLanguageFile = "data/lang.xml";
inline constexpr const char* kLanguageListFile = "data/languages.xml";
inline constexpr const char* kEnglish = "en";
// data/lang-<code>.xml; the English file for "en".
std::string LanguageFileOf(const std::string& code);

// A language the game speaks: its code ("de", "pt_BR") and its name in itself ("Deutsch").
struct LanguageInfo {
    std::string code, name;
};
// Reads the list of languages (`language` children with code and name). English is always listed,
// first. False when the file cannot be read: the list is English alone.
bool LoadLanguageList(const char* path);
const std::vector<LanguageInfo>& Languages();

// Fills the table with the English texts and the texts of `code` over them (English only for a code
// not in the list). False when the English file cannot be read. Texts shown before keep their own
// copies: what changes is what is looked up from now on.
bool UseLanguage(const std::string& code);
// The code of the language in use ("en" before any).
const std::string& CurrentLanguage();
