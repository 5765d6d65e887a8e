// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Numbers in the game's texts read right for every value they take: a number that may be 1 and may be more
// ("%ITEM%", "%MONEY%", a counter) is never followed by the word it counts, since "1 things" and "2 thing"
// would both be wrong; an achievement's number is its thresholds, so its noun takes their plural.

#include "game/Achievements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kTextFolder = SERAVIN_SOURCE_DIR "/tools/datagen/texts";
// The tables that have a file per language (lang-en.tsv, lang-de.tsv...).
const char* const kTranslatedTables[] = {"lang-", "story-", "shop-", "hidden-", "subtitles-"};

// Words that may stand after a number whatever it is: a mass noun and words that are no noun.
const std::set<std::string> kInvariantWords = {
    "gold", "in", "of", "on", "to", "and", "or", "at", "for", "with", "from", "more", "left"};

// The values the game puts in a text's number: an achievement's thresholds, else any count from 0 up.
std::vector<int> ValuesOf(const std::string& code) {
    for (const AchievementCategoryRow& category : kAchievementCategories) {
        const std::string key = category.key;
        if (code == key + "desc" || code == key + "todo")
            return std::vector<int>(std::begin(category.thresholds), std::end(category.thresholds));
    }
    return {0, 1, 2};
}

// The first number of the text followed by a word whose form is wrong for one of its values, or "".
std::string NumberNeedingPlural(const std::string& text, const std::vector<int>& values) {
    static const std::regex number(R"((%[-+ 0#]*[0-9]*[hl]*[diu]|%ITEM%|%MONEY%)[ \t]+([A-Za-z]+))");
    const bool one = std::count(values.begin(), values.end(), 1) > 0;
    const bool many = std::any_of(values.begin(), values.end(), [](int v) { return v != 1; });
    for (auto m = std::sregex_iterator(text.begin(), text.end(), number); m != std::sregex_iterator(); ++m) {
        std::string word = (*m)[2];
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        if (kInvariantWords.count(word)) continue;
        const bool plural = word.size() > 1 && word.back() == 's';
        if ((plural && one) || (!plural && many)) return (*m)[0];
    }
    return "";
}

// A translated table (lang-de.tsv), as opposed to an English one (lang-en.tsv, narration.tsv).
bool IsTranslation(const std::string& stem) {
    for (const std::string table : kTranslatedTables)
        if (stem.rfind(table, 0) == 0) return stem.substr(table.size()) != "en";
    return false;
}

struct Text {
    std::string file, code, text;
};

std::vector<Text> EveryText() {
    std::vector<Text> texts;
    for (const auto& entry : std::filesystem::directory_iterator(kTextFolder)) {
        if (entry.path().extension() != ".tsv") continue;
        // The check knows English plurals only; a translation (lang-de.tsv) follows its own language's.
        if (IsTranslation(entry.path().stem().string())) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const size_t tab = line.find('\t');
            if (tab != std::string::npos)
                texts.push_back({entry.path().filename().string(), line.substr(0, tab), line.substr(tab + 1)});
        }
    }
    return texts;
}

}  // namespace

TEST(TextNumbersTest, TheCheckTellsCountedNounsFromInvariantWords) {
    const std::vector<int> anyCount = {0, 1, 2}, thresholds = {5, 10};
    struct Case {
        const char* text;
        const std::vector<int>& values;
        bool wrong;
    } cases[] = {
        {"You have already restored %ITEM% things.", anyCount, true},
        {"One thing restored: %ITEM% thing", anyCount, true},
        {"Things you have built: %ITEM%.", anyCount, false},
        {"You have %MONEY% gold: the shop is below.", anyCount, false},
        {"Next: score %d in a level", anyCount, false},
        {"Statues still hidden: %d", anyCount, false},
        {"Break %d chains", thresholds, false},
        {"Break %d chain", thresholds, true},
        {"Bring the valley to %d%%", thresholds, false},
        {"Earn %5d coins", std::vector<int>{1, 5}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(!NumberNeedingPlural(c.text, c.values).empty(), c.wrong) << c.text;
}

TEST(TextNumbersTest, EveryNumberInTheGameTextsReadsRightForEveryValue) {
    const std::vector<Text> texts = EveryText();
    ASSERT_GT(texts.size(), 200u);
    for (const Text& t : texts) {
        const std::string wrong = NumberNeedingPlural(t.text, ValuesOf(t.code));
        EXPECT_EQ(wrong, "") << t.file << " " << t.code << ": \"" << t.text << "\"";
    }
}
