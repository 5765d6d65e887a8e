// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// data/lang.xml: every text of the game, gathered from the text tables beside this file.
// The intro and ending subtitles come from narration.tsv, the table the voices are made from, so
// what the player reads is what the magician says.
#include "Modules.h"
#include "common/DataTree.h"
#include "common/SceneFile.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// UTF-8 to ISO 8859-1; false when a character has no Latin-1 form.
bool ToLatin1(const std::string& utf8, std::string& latin1) {
    latin1.clear();
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            latin1 += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            if (code > 0xFF) return false;
            latin1 += static_cast<char>(code);
            ++i;
        } else {
            return false;
        }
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

bool IsSubtitle(const std::string& code) {
    return code.rfind("introtxt", 0) == 0 || code.rfind("endingtxt", 0) == 0;
}

}  // namespace

bool WriteLanguage(DataTree& tree, const std::string& sources) {
    bool ok = true;
    std::vector<Text> texts;
    for (const char* table : {"lang-en.tsv", "story-en.tsv", "shop-en.tsv", "hidden-en.tsv"}) {
        if (!ReadTable(sources + "/texts/" + table, texts, ok)) {
            std::fprintf(stderr, "datagen: missing text table texts/%s\n", table);
            ok = false;
        }
    }
    std::vector<Text> narration;
    if (!ReadTable(sources + "/texts/narration.tsv", narration, ok))
        ReadTable(sources + "/texts/narration-fallback.tsv", narration, ok);
    for (const Text& t : narration)
        if (IsSubtitle(t.code)) texts.push_back(t);

    std::map<std::string, std::string> seen;
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<texts>\n";
    for (const Text& t : texts) {
        std::string latin1;
        if (seen.count(t.code)) {
            std::fprintf(stderr, "datagen: %s: %s is also defined at %s\n", t.origin.c_str(), t.code.c_str(),
                         seen[t.code].c_str());
            ok = false;
            continue;
        }
        seen[t.code] = t.origin;
        // One line of at most 149 characters is all a text element shows; the game's XML reader
        // mangles entities, so the characters that would need them are refused.
        if (!ToLatin1(t.text, latin1) || !IsPlainXmlText(latin1) || latin1.size() > 149 ||
            !IsPlainXmlText(t.code)) {
            std::fprintf(stderr, "datagen: %s: the text of %s is not one plain Latin-1 line of 149 characters\n",
                         t.origin.c_str(), t.code.c_str());
            ok = false;
            continue;
        }
        xml += "  <text code=\"" + t.code + "\">" + latin1 + "</text>\n";
    }
    xml += "</texts>\n";
    return tree.WriteText("data/lang.xml", xml) && ok;
}
