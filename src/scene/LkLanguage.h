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
