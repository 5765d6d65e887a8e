#include "scene/LkLanguage.h"

bool LoadLanguage(const char*) { return false; }
const wchar_t* GetText(const char*) { return L"undefined"; }
const char* GetTextNarrow(const char*) { return "undefined"; }
