// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The words drawn into pictures (banners, the logo's subtitle) come from the same text tables as the
// game's texts, so a translator finds them beside the rest of a language.

#include <string>
#include <vector>

struct LanguageWords {
    std::string language;  // "en", "de", "pt_BR"
    std::string text;      // UTF-8
};

// The text of `code` from lang-<language>.tsv for every language of texts/languages.tsv that has its
// tables, English first; a language without that code gets the English words. Empty (reported) when
// English lacks the code.
std::vector<LanguageWords> WordsInEveryLanguage(const std::string& sources, const std::string& code);
