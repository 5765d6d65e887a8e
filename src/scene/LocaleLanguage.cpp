// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LocaleLanguage.h"

#include <cstdlib>

namespace {

bool IsSet(const char* value) { return value && value[0]; }

bool Has(const std::vector<std::string>& codes, const std::string& code) {
    for (const std::string& c : codes)
        if (c == code) return true;
    return false;
}

}  // namespace

std::string LanguageForLocale(
    const char* lcAll, const char* lcMessages, const char* lang, const std::vector<std::string>& codes) {
    const char* setting = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : IsSet(lang) ? lang : "";
    std::string locale(setting);
    // "de_DE.UTF-8@euro": the character set and the modifier say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // LANGUAGE-style lists ("fr:en") are not locales; the first entry is meant.
    locale = locale.substr(0, locale.find(':'));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    if (Has(codes, locale)) return locale;
    const std::string language = locale.substr(0, locale.find('_'));
    if (Has(codes, language)) return language;
    for (const std::string& code : codes)
        if (code.rfind(language + "_", 0) == 0) return code;
    return "en";
}

std::string LanguageForEnvironment(const std::vector<std::string>& codes) {
    return LanguageForLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"), codes);
}
