// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Every translation of the text tables (lang-de.tsv beside lang-en.tsv, subtitles-de.tsv beside the
// narration's narration.tsv, and so on) says everything the English says: the same codes in the same
// order, no empty text, the same placeholders, valid UTF-8.
// A translated text that lost its "%d" or its "%PLAYER%" would print garbage or a wrong number.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kTextFolder = SERAVIN_SOURCE_DIR "/tools/datagen/texts";
// Each translated table and the English file it translates; the cut-scene subtitles translate the lines
// the (English) voices speak.
const std::pair<const char*, const char*> kTables[] = {{"lang", "lang-en.tsv"}, {"story", "story-en.tsv"},
    {"shop", "shop-en.tsv"}, {"hidden", "hidden-en.tsv"}, {"subtitles", "narration.tsv"}};

using Table = std::vector<std::pair<std::string, std::string>>;  // code, text, in file order

bool ReadTable(const std::filesystem::path& path, Table& table) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) table.emplace_back(line, "");
        else table.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return true;
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        size_t length;
        unsigned int code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2, code = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, code = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = text[i + k];
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

// The placeholders of a text: the game's named ones (%PLAYER%) in any order, since a sentence may put
// them elsewhere, and the printf ones (%d, %s, %%) in their order, since printf fills them in order.
std::pair<std::multiset<std::string>, std::vector<std::string>> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(%[A-Z_]+%|%%|%[-+ 0#]*[0-9]*(?:\.[0-9]+)?[hlL]*[a-zA-Z])");
    std::multiset<std::string> named;
    std::vector<std::string> printf;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), placeholder); m != std::sregex_iterator(); ++m) {
        const std::string found = m->str();
        if (found.size() > 2 && found.back() == '%') named.insert(found);
        else printf.push_back(found);
    }
    return {named, printf};
}

// The languages that have at least one translated table, from the file names ("story-pt_BR.tsv").
std::set<std::string> TranslatedLanguages() {
    std::set<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(kTextFolder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".tsv") continue;
        for (const auto& [table, english] : kTables) {
            const std::string prefix = std::string(table) + "-";
            if (stem.rfind(prefix, 0) == 0 && stem.size() > prefix.size() && stem != prefix + "en")
                languages.insert(stem.substr(prefix.size()));
        }
    }
    return languages;
}

}  // namespace

TEST(TranslationTablesTest, TheChecksTellGoodTextsFromBrokenOnes) {
    EXPECT_TRUE(IsValidUtf8("Grüße, Cœur, coração"));
    for (const char* broken : {"\xe9t\xe9", "\xc3", "\xc0\xa0", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"})
        EXPECT_FALSE(IsValidUtf8(broken)) << broken;

    EXPECT_EQ(Placeholders("Tu as %MONEY% d'or, %PLAYER% !"), Placeholders("%PLAYER%, you have %MONEY% gold"));
    EXPECT_NE(Placeholders("Bring das Tal auf %d%"), Placeholders("Bring the valley to %d%%"));
    EXPECT_NE(Placeholders("%s: %d"), Placeholders("%d: %s"));
    EXPECT_NE(Placeholders("Welcome!"), Placeholders("Welcome, %s!"));
}

TEST(TranslationTablesTest, EveryTranslationSaysEverythingTheEnglishSays) {
    const std::set<std::string> languages = TranslatedLanguages();
    ASSERT_FALSE(languages.empty()) << "no translated table beside the English ones";
    for (const auto& [name, englishFile] : kTables) {
        Table english;
        ASSERT_TRUE(ReadTable(kTextFolder + "/" + englishFile, english)) << englishFile;
        std::vector<std::string> englishCodes;
        for (const auto& [code, text] : english) englishCodes.push_back(code);

        for (const std::string& language : languages) {
            const std::string file = std::string(name) + "-" + language + ".tsv";
            Table translated;
            if (!ReadTable(kTextFolder + "/" + file, translated)) {
                ADD_FAILURE() << file << " is missing";
                continue;
            }
            std::vector<std::string> codes;
            for (const auto& [code, text] : translated) codes.push_back(code);
            EXPECT_EQ(codes, englishCodes) << file << ": not the English codes in the English order";

            const std::map<std::string, std::string> englishText(english.begin(), english.end());
            for (const auto& [code, text] : translated) {
                EXPECT_TRUE(IsValidUtf8(text)) << file << " " << code << ": not UTF-8";
                EXPECT_FALSE(text.empty()) << file << " " << code << ": empty";
                const auto original = englishText.find(code);
                if (original == englishText.end()) continue;
                EXPECT_EQ(Placeholders(text), Placeholders(original->second))
                    << file << " " << code << ": \"" << text << "\" against \"" << original->second << "\"";
            }
        }
    }
}
