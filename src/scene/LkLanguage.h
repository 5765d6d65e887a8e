// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The table of texts the player reads, looked up by code ("undefined" for a missing code). Filled from
// the language file at start-up; lives for the whole run.

class LkObjectMap;

// Adds every `text` entry of the file (code attribute, character data). False, adding nothing, when
// the file is missing or its root has no child. A code given twice: the later entry is found.
bool LoadLanguage(const char* path);
const wchar_t* GetText(const char* code);
const char* GetTextNarrow(const char* code);
// Empties the table (tests and tools).
void ClearLanguage();
LkObjectMap& LanguageTable();
