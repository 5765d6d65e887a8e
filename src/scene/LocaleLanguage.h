// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The language the desktop asks for, from its locale settings as the C library reads them: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty. "de_DE.UTF-8" asks for "de_DE", then
// "de"; a language spoken in one country only here ("pt_BR") also serves its other countries
// ("pt_PT"). English for "C", "POSIX", no setting or a language the game does not speak.

#include <string>
#include <vector>

std::string LanguageForLocale(
    const char* lcAll, const char* lcMessages, const char* lang, const std::vector<std::string>& codes);
// The same from this process's environment.
std::string LanguageForEnvironment(const std::vector<std::string>& codes);
