// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The language: the desktop's on the first start, the player's once picked in the options, where the
// language row turns to the next language at once and the next dialog speaks it.

#include "app/KeyCodes.h"
#include "dialogs/PauseOptionsTestEnv.h"
#include "flow/EventCodes.h"
#include "loop/EngineApp.h"
#include "support/ScopedEnv.h"

namespace {

class LanguageChoiceTest : public PauseOptionsTest {
protected:
    void SetUp() override {
        PauseOptionsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A second language beside the fixtures' English, with some of its texts.
        ASSERT_TRUE(WriteText(folder().File("data/languages.xml"),
            "<languages>\n  <language code=\"en\" name=\"English\"/>\n"
            "  <language code=\"de\" name=\"Deutsch\"/>\n</languages>\n"));
        ASSERT_TRUE(WriteText(folder().File("data/lang-de.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texts>\n"
            "  <text code=\"pause\">Spielpause</text>\n"
            "  <text code=\"options\">Einstellungen</text>\n"
            "  <text code=\"music\">Musik f\xc3\xbcr \xe2\x80\x9e"
            "alle\xe2\x80\x9c</text>\n"
            "</texts>\n"));
        locale.Set("LC_ALL", nullptr);
        locale.Set("LC_MESSAGES", nullptr);
    }
    ConfigRecord& Config() { return runner->Context().config; }
    // The text shown on the language button.
    std::wstring LanguageShown() {
        LkLevelElement* button = Element("btnlanguage");
        if (!button) return L"(no button)";
        for (LkLevelElement* child : button->GetChildren())
            if (child->GetText() &&
                (child->GetText() == std::wstring(L"English") || child->GetText() == std::wstring(L"Deutsch")))
                return child->GetText();
        return L"(no name)";
    }
    void CloseOptions() {
        ClickDialogElement("btnok");
        ASSERT_GT(FramesUntilEvent(EventCode::kOptionsClosed, 300), 0);
        runner->Step(1);
    }
    ScopedEnv locale;
};

TEST_P(LanguageChoiceTest, TheFirstStartSpeaksTheDesktopsLanguage) {
    locale.Set("LANG", "de_DE.UTF-8");
    StartOnMap();
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_STREQ(GetText("music"), L"Musik f\u00fcr \u201ealle\u201c");
    EXPECT_STREQ(GetText("son"), L"Effects") << "what German lacks is shown in English";
    EXPECT_EQ(Config().Language(), "") << "the desktop is followed until the player picks";
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0));
    LetItOpen();
    EXPECT_NE(ElementWithText(L"Einstellungen"), nullptr);
    EXPECT_EQ(LanguageShown(), L"Deutsch");

    // A language picked before wins over the desktop's; one the game no longer speaks does not.
    Config().SetLanguage("en");
    EXPECT_EQ(EngineApp::StartLanguage(), "en");
    Config().SetLanguage("xx");
    EXPECT_EQ(EngineApp::StartLanguage(), "de");
}

TEST_P(LanguageChoiceTest, TheOptionsSwitchTheLanguageForTheNextDialog) {
    locale.Set("LANG", "C.UTF-8");
    StartOnMap();
    ASSERT_EQ(CurrentLanguage(), "en");
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0));
    LetItOpen();
    EXPECT_NE(ElementWithText(L"Settings"), nullptr);
    EXPECT_EQ(LanguageShown(), L"English");

    ClickDialogElement("btnlanguage");
    runner->Step(1);
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(Config().Language(), "de") << "kept in the settings";
    EXPECT_EQ(LanguageShown(), L"Deutsch") << "the button names the new language at once";
    CloseOptions();

    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
    LetItOpen();
    EXPECT_NE(ElementWithText(L"Spielpause"), nullptr) << "the next dialog speaks German";
    EXPECT_EQ(ElementWithText(L"Paused"), nullptr);
    Type(kKeyEscape, 0);
    runner->Step(120);

    // Round the list and back to English.
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0));
    LetItOpen();
    EXPECT_NE(ElementWithText(L"Einstellungen"), nullptr);
    ClickDialogElement("btnlanguage");
    runner->Step(1);
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Config().Language(), "en");
    EXPECT_STREQ(GetText("options"), L"Settings");
}

}  // namespace

// The fixture game folder only: the generated data set has whichever languages have been written.
INSTANTIATE_TEST_SUITE_P(Data, LanguageChoiceTest, ::testing::Values(false), DataSetName);
