// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The first start on a desktop in each language the game speaks, headless on the default data with the
// fixed clock and no settings yet: the title logo, the new-player dialog, the map and the first board
// speak the desktop's language, no text there is one only English has, and the board is won under the
// banner lettered in that language.

#include "scene/LkElement.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkObjectMap.h"
#include "scene/LkScene.h"
#include "screens/EventCodes.h"
#include "support/ScopedEnv.h"
#include "support/StoryRun.h"

#include <map>
#include <set>
#include <string>

namespace {

struct Desktop {
    const char* lang;      // the LANG of the desktop
    const char* language;  // the game's language for it
};
void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.lang; }

std::set<std::wstring> TextsOfTheTable() {
    std::set<std::wstring> texts;
    for (const auto& [id, object] : LanguageTable()) texts.insert(static_cast<const LkLang*>(object)->WideText());
    return texts;
}

class FirstStartLanguageTest : public StoryRun, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        locale.Set("LC_ALL", nullptr);
        locale.Set("LC_MESSAGES", nullptr);
        locale.Set("LANG", GetParam().lang);
        StoryRun::SetUp();
    }

    // The texts and the pictures' element names of a world's current level.
    void Collect(LkScene* world, const char* where) {
        LkLevel* level = world ? world->GetCurrentLevel() : nullptr;
        if (!level) return;
        for (const auto& entry : *level) {
            const auto* element = static_cast<const LkLevelElement*>(entry.second);
            if (element->GetText() && *element->GetText()) seen[where].insert(element->GetText());
            if (element->GetElement()) pictures[where].insert(element->GetElement()->GetName());
        }
    }
    void Watch() {
        const int screen = App().currentScene;
        if (screen == kSceneTitleSplash) Collect(App().screenWorld, "title");
        if (screen == kSceneMap) Collect(App().screenWorld, "map");
        if (screen >= kSceneSwapFirst && screen <= kSceneSwapLast) Collect(App().screenWorld, "board");
        if (App().dialogIndex == kDialogNewPlayer) Collect(App().dialogWorld, "new player");
    }

    ScopedEnv locale;
    std::map<std::string, std::set<std::wstring>> seen;
    std::map<std::string, std::set<std::string>> pictures;
};

TEST_P(FirstStartLanguageTest, TheFirstStartSpeaksTheDesktopsLanguageThroughout) {
    const std::string language = GetParam().language;
    const bool english = language == kEnglish;
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_EQ(CurrentLanguage(), language);
    const std::set<std::wstring> ownTexts = TextsOfTheTable();
    // The English table for comparison, then the start's language again before the first frame.
    ASSERT_TRUE(UseLanguage(kEnglish));
    const std::set<std::wstring> englishTexts = TextsOfTheTable();
    ASSERT_TRUE(UseLanguage(language));
    NewPlayer(StoryPlayer::Settings{});
    ASSERT_TRUE(player->RunUntil(
        [&] {
            Watch();
            return !seen["board"].empty() && Anna() && Anna()->storyLevel >= 1 && OnMapShop() &&
                pictures["board"].count(english ? "levelcomplete" : "levelcomplete_" + language);
        },
        kMaxFrames))
        << Why();

    EXPECT_TRUE(pictures["title"].count(english ? "logo" : "logo_" + language)) << "the logo's subtitle";
    for (const char* where : {"new player", "map", "board"}) {
        SCOPED_TRACE(where);
        int own = 0;  // texts of the table; others are names, numbers, lines with the player's name
        for (const std::wstring& text : seen[where]) own += ownTexts.count(text) && !englishTexts.count(text);
        if (english) own = static_cast<int>(seen[where].size());
        for (const std::wstring& text : seen[where])
            EXPECT_FALSE(englishTexts.count(text) && !ownTexts.count(text)) << "English only: " << EncodeUtf8(text);
        EXPECT_GT(own, 0) << "shows texts of the language";
    }
    if (!english) {
        for (const char* banner : {"levelcomplete", "logo"})
            for (const char* where : {"board", "title"}) EXPECT_FALSE(pictures[where].count(banner)) << banner;
    }
    ExpectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Desktops, FirstStartLanguageTest,
    ::testing::Values(Desktop{"de_DE.UTF-8", "de"}, Desktop{"fr_FR.UTF-8", "fr"}, Desktop{"es_ES.UTF-8", "es"},
        Desktop{"pt_BR.UTF-8", "pt_BR"}, Desktop{"en_GB.UTF-8", "en"}),
    [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.language); });

}  // namespace
