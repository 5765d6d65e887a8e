#pragma once
// The table of texts the player reads, looked up by code ("undefined" for a missing code).

bool LoadLanguage(const char* path);
const wchar_t* GetText(const char* code);
const char* GetTextNarrow(const char* code);
