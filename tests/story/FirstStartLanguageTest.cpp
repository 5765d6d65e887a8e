// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game's language on the default data, headless with the fixed clock and no settings yet. A first
// start on a desktop in each language the game speaks: the title logo, the new-player dialog, the map
// and the first board speak the desktop's language, no text there is one only English has, and the
// board is won under the banner lettered in that language. A language picked in the options on the
// map: the next screen, the board, speaks it.

#include "dialogs/GuiDialog.h"
#include "flow/EventCodes.h"
#include "loop/InputInjector.h"
#include "scene/LkElement.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkObjectMap.h"
#include "scene/LkScene.h"
#include "support/ScopedEnv.h"
#include "support/StoryRun.h"

#include <map>
#include <ostream>
#include <set>
#include <string>

namespace {

std::set<std::wstring> TextsOfTheTable() {
    std::set<std::wstring> texts;
    for (const auto& [id, object] : LanguageTable()) texts.insert(static_cast<const LkLang*>(object.get())->WideText());
    return texts;
}

class LanguageRun : public StoryRun {
protected:
    void StartOnDesktop(const char* lang) {
        locale.Set("LC_ALL", nullptr);
        locale.Set("LC_MESSAGES", nullptr);
        locale.Set("LANG", lang);
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ReadTables();
    }
    // The texts of the language in use and the English ones, the language in use kept.
    void ReadTables() {
        const std::string language = CurrentLanguage();
        ownTexts = TextsOfTheTable();
        ASSERT_TRUE(UseLanguage(kEnglish));
        englishTexts = TextsOfTheTable();
        ASSERT_TRUE(UseLanguage(language));
    }

    // The texts and the pictures' element names of a world's current level.
    void Collect(LkScene* world, const char* where) {
        LkLevel* level = world ? world->GetCurrentLevel() : nullptr;
        if (!level) return;
        for (const auto& entry : *level) {
            const auto* element = static_cast<const LkLevelElement*>(entry.second.get());
            if (element->GetText() && *element->GetText()) seen[where].insert(element->GetText());
            if (element->GetElement()) pictures[where].insert(element->GetElement()->GetName());
        }
    }
    void Watch() {
        const SceneNumber screen = App().currentScene;
        if (screen == SceneNumber::kTitleSplash) Collect(App().screenWorld, "title");
        if (screen == SceneNumber::kMap) Collect(App().screenWorld, "map");
        if (IsSwapScene(screen)) Collect(App().screenWorld, "board");
        if (App().OpenDialog() == DialogNumber::kNewPlayer) Collect(App().dialogWorld, "new player");
    }

    // What was seen there holds texts of the language in use that English says otherwise, and no text
    // that only English has (names, numbers and lines with the player's name are in neither table).
    void ExpectSpoken(const char* where) {
        SCOPED_TRACE(where);
        const bool english = CurrentLanguage() == kEnglish;
        int own = 0;
        for (const std::wstring& text : seen[where]) {
            own += ownTexts.count(text) && (english || !englishTexts.count(text));
            EXPECT_FALSE(englishTexts.count(text) && !ownTexts.count(text)) << "English only: " << EncodeUtf8(text);
        }
        EXPECT_GT(own, 0) << "shows texts of the language";
    }

    bool OnBoardInPlay() {
        const SceneNumber screen = App().currentScene;
        return IsSwapScene(screen) && App().Scene(screen)->elapsedMs > 3000.0f;
    }

    ScopedEnv locale;
    std::set<std::wstring> ownTexts, englishTexts;
    std::map<std::string, std::set<std::wstring>> seen;
    std::map<std::string, std::set<std::string>> pictures;
};

struct Desktop {
    const char* lang;      // the LANG of the desktop
    const char* language;  // the game's language for it
};
void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.lang; }

class FirstStartLanguageTest : public LanguageRun, public ::testing::WithParamInterface<Desktop> {};

TEST_P(FirstStartLanguageTest, TheFirstStartSpeaksTheDesktopsLanguageThroughout) {
    const std::string language = GetParam().language;
    const std::string suffix = language == kEnglish ? "" : "_" + language;
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop(GetParam().lang));
    ASSERT_EQ(CurrentLanguage(), language);
    NewPlayer(StoryPlayer::Settings{});
    ASSERT_TRUE(player->RunUntil(
        [&] {
            Watch();
            return !seen["board"].empty() && Anna() && Anna()->storyLevel >= 1 && OnMapShop() &&
                pictures["board"].count("levelcomplete" + suffix);
        },
        kMaxFrames))
        << Why();

    EXPECT_TRUE(pictures["title"].count("logo" + suffix)) << "the logo's subtitle";
    if (!suffix.empty()) {
        EXPECT_FALSE(pictures["title"].count("logo"));
        EXPECT_FALSE(pictures["board"].count("levelcomplete"));
    }
    for (const char* where : {"new player", "map", "board"}) ExpectSpoken(where);
    ExpectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Desktops, FirstStartLanguageTest,
    ::testing::Values(Desktop{"de_DE.UTF-8", "de"}, Desktop{"fr_FR.UTF-8", "fr"}, Desktop{"es_ES.UTF-8", "es"},
        Desktop{"pt_BR.UTF-8", "pt_BR"}, Desktop{"en_GB.UTF-8", "en"}),
    [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.language); });

class LanguageSwitchTest : public LanguageRun {
protected:
    bool Frames(int count) {
        for (int i = 0; i < count; ++i)
            if (!Runner()->Step(1)) return false;
        return true;
    }
    // Points at the dialog's element, waits a little, then clicks it.
    void ClickDialog(const char* name) {
        LkLevelElement* element = App().dialogWorld->FindLevelElement(name);
        ASSERT_NE(element, nullptr) << name;
        const WindowPixel at = InputInjector::WorldToWindow(*App().dialogWorld, element->GetWorldPosition());
        Runner()->MouseMove(at.x, at.y);
        ASSERT_TRUE(Frames(5));
        Runner()->MouseButton(true, true, at.x, at.y);
        ASSERT_TRUE(Frames(1));
        Runner()->MouseButton(true, false, at.x, at.y);
        ASSERT_TRUE(Frames(2));  // the button takes the click as the frame is drawn, the dialog at the next
    }
};

TEST_F(LanguageSwitchTest, TheLanguagePickedOnTheMapIsTheNextScreensLanguage) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop("C.UTF-8"));
    ASSERT_EQ(CurrentLanguage(), kEnglish);
    NewPlayer(StoryPlayer::Settings{});
    ASSERT_TRUE(player->RunUntil([&] { return OnMapShop() && App().dialogMode == kDialogNone; }, kMaxFrames)) << Why();

    // The player's last click may still be held: let it go before the options open.
    const WindowPixel rest = InputInjector::WorldToWindow(*App().dialogWorld, {0.0f, 0.0f});
    Runner()->MouseButton(true, false, rest.x, rest.y);
    ASSERT_TRUE(Frames(10));
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0));
    ASSERT_TRUE(Frames(200));  // its fade-in: the buttons answer once it is over
    ClickDialog("btnlanguage");
    ASSERT_EQ(CurrentLanguage(), "de") << "the language after English in the list";
    ClickDialog("btnok");
    for (int i = 0; i < 600 && App().dialogMode != kDialogNone; ++i) ASSERT_TRUE(Frames(1));
    ASSERT_EQ(App().dialogMode, kDialogNone) << "the options closed";
    ASSERT_NO_FATAL_FAILURE(ReadTables());

    ASSERT_TRUE(player->RunUntil([&] { return OnBoardInPlay(); }, kMaxFrames)) << Why();
    Watch();
    ExpectSpoken("board");
    ExpectNothingMissing();
}

}  // namespace
