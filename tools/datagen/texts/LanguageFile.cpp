// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// data/lang.xml: every text of the game in English, gathered from the text tables beside this file;
// data/lang-<code>.xml: the same codes in each other language of languages.tsv whose tables are there
// (the game lays it over the English file, so a code a language lacks is shown in English);
// data/languages.xml: the languages, by code and by their own name. All written in UTF-8.
// The intro and ending subtitles come from narration.tsv, the table the voices are made from, so
// what the player reads in English is what the magician says; subtitles-<code>.tsv translates them
// (the voices stay English), and a line it lacks is shown in English.
#include "Modules.h"
#include "common/DataTree.h"
#include "common/SceneFile.h"
#include "scene/FontCharacters.h"
#include "texts/TextTables.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kTables[] = {"lang", "story", "shop", "hidden"};

// The number of characters of a UTF-8 text; false when it is no well-formed UTF-8 or holds a character
// the game's fonts cannot show.
bool CountShownCharacters(const std::string& utf8, size_t& count) {
    count = 0;
    for (size_t i = 0; i < utf8.size(); ++count) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) return false;
        char32_t value = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = (value << 6) | (next & 0x3F);
        }
        if (!IsFontCharacter(value)) return false;
        i += length;
    }
    return true;
}

struct Text {
    std::string code, text, origin;
};

// Reads code<TAB>text lines; '#' lines and blank lines are skipped. False when the file is missing.
bool ReadTable(const std::string& path, std::vector<Text>& texts, bool& ok) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            std::fprintf(stderr, "datagen: %s:%d: expected code<TAB>text\n", path.c_str(), number);
            ok = false;
            continue;
        }
        texts.push_back({line.substr(0, tab), line.substr(tab + 1), path + ":" + std::to_string(number)});
    }
    return true;
}

bool IsSubtitle(const std::string& code) { return code.rfind("introtxt", 0) == 0 || code.rfind("endingtxt", 0) == 0; }

// The texts as one XML file; false (reported) for a code given twice or a text the game cannot show.
bool LanguageXml(const std::vector<Text>& texts, std::string& xml) {
    bool ok = true;
    std::map<std::string, std::string> seen;
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texts>\n";
    for (const Text& t : texts) {
        if (seen.count(t.code)) {
            std::fprintf(stderr, "datagen: %s: %s is also defined at %s\n", t.origin.c_str(), t.code.c_str(),
                seen[t.code].c_str());
            ok = false;
            continue;
        }
        seen[t.code] = t.origin;
        // One line of at most 149 characters is all a text element shows; the game's XML reader
        // mangles entities, so the characters that would need them are refused.
        size_t characters = 0;
        if (!CountShownCharacters(t.text, characters) || !IsPlainXmlText(t.text) || characters > 149 ||
            !IsPlainXmlText(t.code)) {
            std::fprintf(stderr,
                "datagen: %s: the text of %s is not one plain UTF-8 line of at most 149 characters the "
                "fonts hold\n",
                t.origin.c_str(), t.code.c_str());
            ok = false;
            continue;
        }
        xml += "  <text code=\"" + t.code + "\">" + t.text + "</text>\n";
    }
    xml += "</texts>\n";
    return ok;
}

struct Language {
    std::string code, name;
};

// languages.tsv, and every other code with a table set beside it (named by its code until it is listed).
std::vector<Language> ListLanguages(const std::string& folder, bool& ok) {
    std::vector<Text> lines;
    if (!ReadTable(folder + "/languages.tsv", lines, ok)) {
        std::fprintf(stderr, "datagen: missing the language list texts/languages.tsv\n");
        ok = false;
    }
    std::vector<Language> languages;
    std::set<std::string> listed;
    for (const Text& line : lines) {
        if (!listed.insert(line.code).second) continue;
        languages.push_back({line.code, line.text});
    }
    if (languages.empty() || languages[0].code != "en") languages.insert(languages.begin(), {"en", "English"});
    std::error_code error;
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        for (const char* table : kTables) {
            const std::string stem = std::string(table) + "-";
            if (file.rfind(stem, 0) != 0 || file.size() <= stem.size() + 4 || file.substr(file.size() - 4) != ".tsv")
                continue;
            const std::string code = file.substr(stem.size(), file.size() - stem.size() - 4);
            if (!listed.count(code)) found.insert(code);
        }
    }
    for (const std::string& code : found) {
        std::fprintf(stderr, "datagen: texts/*-%s.tsv: %s is not in texts/languages.tsv; named by its code\n",
            code.c_str(), code.c_str());
        languages.push_back({code, code});
    }
    return languages;
}

}  // namespace

bool WriteLanguage(DataTree& tree, const std::string& sources) {
    bool ok = true;
    const std::string folder = sources + "/texts";
    std::vector<Text> english;
    for (const char* table : kTables) {
        if (!ReadTable(folder + "/" + table + "-en.tsv", english, ok)) {
            std::fprintf(stderr, "datagen: missing text table texts/%s-en.tsv\n", table);
            ok = false;
        }
    }
    std::vector<Text> narration;
    if (!ReadTable(folder + "/narration.tsv", narration, ok))
        ReadTable(folder + "/narration-fallback.tsv", narration, ok);
    for (const Text& t : narration)
        if (IsSubtitle(t.code)) english.push_back(t);
    std::string xml;
    ok &= LanguageXml(english, xml);
    ok &= tree.WriteText("data/lang.xml", xml);
    std::set<std::string> englishCodes;
    for (const Text& t : english) englishCodes.insert(t.code);

    std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<languages>\n";
    for (const Language& language : ListLanguages(folder, ok)) {
        const bool isEnglish = language.code == "en";
        std::vector<Text> texts;
        bool present = isEnglish;
        for (const char* table : kTables)
            if (!isEnglish) present |= ReadTable(folder + "/" + table + "-" + language.code + ".tsv", texts, ok);
        // A listed language none of whose tables is there yet is left out of the game.
        if (!present) continue;
        std::vector<Text> subtitles;
        if (!isEnglish) ReadTable(folder + "/subtitles-" + language.code + ".tsv", subtitles, ok);
        for (const Text& t : subtitles) {
            if (IsSubtitle(t.code)) texts.push_back(t);
            else
                std::fprintf(
                    stderr, "datagen: %s: %s is no cut-scene subtitle; left out\n", t.origin.c_str(), t.code.c_str());
        }
        size_t characters = 0;
        if (!IsPlainXmlText(language.code + language.name) || !CountShownCharacters(language.name, characters)) {
            std::fprintf(
                stderr, "datagen: texts/languages.tsv: the line of %s cannot be shown\n", language.code.c_str());
            ok = false;
            continue;
        }
        if (!isEnglish) {
            for (const Text& t : texts)
                if (!englishCodes.count(t.code))
                    std::fprintf(stderr, "datagen: %s: %s has no English text: the game never asks for it\n",
                        t.origin.c_str(), t.code.c_str());
            ok &= LanguageXml(texts, xml);
            ok &= tree.WriteText("data/lang-" + language.code + ".xml", xml);
        }
        list += "  <language code=\"" + language.code + "\" name=\"" + language.name + "\"/>\n";
    }
    list += "</languages>\n";
    return tree.WriteText("data/languages.xml", list) && ok;
}

std::vector<LanguageWords> WordsInEveryLanguage(const std::string& sources, const std::string& code) {
    bool ok = true;
    const std::string folder = sources + "/texts";
    std::vector<LanguageWords> words;
    std::string english;
    for (const Language& language : ListLanguages(folder, ok)) {
        std::vector<Text> texts;
        if (!ReadTable(folder + "/lang-" + language.code + ".tsv", texts, ok)) continue;
        std::string found;
        for (const Text& t : texts)
            if (t.code == code) found = t.text;
        if (language.code == "en") english = found;
        if (english.empty()) {
            std::fprintf(stderr, "datagen: texts/lang-en.tsv has no %s for the pictures\n", code.c_str());
            return {};
        }
        words.push_back({language.code, found.empty() ? english : found});
    }
    return words;
}
