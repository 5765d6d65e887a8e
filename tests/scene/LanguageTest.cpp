// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkObjectMap.h"
#include "scene/LkScene.h"
#include "scene/LocaleLanguage.h"
#include "scene/LocalisedElement.h"

#include <gtest/gtest.h>

class Language : public ::testing::Test {
protected:
    void SetUp() override { ClearLanguage(); }
    void TearDown() override { ClearLanguage(); }
    NullDevice env;
};

TEST_F(Language, LooksTextsUpByExactCode) {
    ASSERT_TRUE(LoadLanguage("lang.xml"));
    EXPECT_STREQ(GetText("ok"), L"Oui");
    EXPECT_STREQ(GetTextNarrow("ok"), "Oui");
    EXPECT_STREQ(GetText("OK"), L"undefined");
    EXPECT_STREQ(GetTextNarrow("OK"), "undefined");
    EXPECT_STREQ(GetText("ignored"), L"undefined");  // only `text` children count
    EXPECT_STREQ(GetText(""), L"nameless");          // no code: filed under the empty name
    EXPECT_STREQ(GetText("dup"), L"second");         // the later entry wins, both stay
    EXPECT_EQ(LanguageTable().Count(), 6u);
    EXPECT_STREQ(GetText("empty"), L"");
}

TEST_F(Language, Latin1BytesAreWidened) {
    ASSERT_TRUE(LoadLanguage("lang.xml"));
    EXPECT_STREQ(GetText("cafe"), L"caf\u00e9");
    EXPECT_STREQ(GetTextNarrow("cafe"), "caf\xe9");
}

// Both loads must also leave the table empty, so a lookup afterwards gives the fallback text and
// not a null pointer.
TEST_F(Language, MissingOrEmptyFileGivesFalseAndUndefined) {
    EXPECT_FALSE(LoadLanguage("no-such-lang.xml"));
    EXPECT_FALSE(LoadLanguage("lang-empty.xml"));
    EXPECT_EQ(LanguageTable().Count(), 0u);
    EXPECT_STREQ(GetText("ok"), L"undefined");
}

TEST(LkLang, LongTextsAreCutInTheirWideForm) {
    LkLang text("long");
    text.SetText(std::string(600, 'x'));
    EXPECT_EQ(text.WideText().size(), 498u);
    EXPECT_EQ(text.NarrowText().size(), 600u);
    EXPECT_STREQ(text.GetTypeName(), "LkLang");
}

TEST(LkLang, Utf8IsDecodedOnceAndStrayBytesStandForThemselves) {
    struct Case {
        const char* text;
        const wchar_t* wide;
    } cases[] = {
        {"caf\xc3\xa9", L"caf\u00e9"},
        {"\xc5\x93uvre \xe2\x80\x9eja\xe2\x80\x9c \xe2\x80\x93 \xe2\x80\xa6",
            L"\u0153uvre \u201eja\u201c \u2013 \u2026"},
        {"caf\xe9", L"caf\u00e9"},                // a Latin-1 byte on its own
        {"\xc3", L"\u00c3"},                      // a sequence cut short
        {"\xc0\xaf", L"\u00c0\u00af"},            // an overlong slash is no character
        {"\xed\xa0\x80", L"\u00ed\u00a0\u0080"},  // nor is a surrogate
    };
    for (const Case& c : cases) {
        LkLang text("t");
        text.SetText(c.text);
        EXPECT_EQ(text.WideText(), c.wide) << c.text;
        EXPECT_EQ(text.NarrowText(), c.text);
    }
    EXPECT_EQ(EncodeUtf8(L"\u0141\u00f3d\u017a \u201c\u20ac"),
        "\xc5\x81\xc3\xb3"
        "d\xc5\xba \xe2\x80\x9c\xe2\x82\xac");
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(L"\u00e9\U0001F600")), L"\u00e9\U0001F600");
}

TEST(LkLang, Utf8PrefixNeverSplitsALetter) {
    const std::string text = "ab\xc3\xa9\xe2\x80\x9c";  // a b é “
    EXPECT_EQ(Utf8PrefixLength(text.c_str(), text.size(), 10), text.size());
    EXPECT_EQ(Utf8PrefixLength(text.c_str(), text.size(), 4), 4u);
    EXPECT_EQ(Utf8PrefixLength(text.c_str(), text.size(), 3), 2u);
    EXPECT_EQ(Utf8PrefixLength(text.c_str(), text.size(), 6), 4u);
    EXPECT_EQ(Utf8PrefixLength(text.c_str(), text.size(), 0), 0u);
}

TEST_F(Language, AChosenLanguageIsLaidOverEnglish) {
    ASSERT_TRUE(LoadLanguageList(kLanguageListFile));
    ASSERT_EQ(Languages().size(), 3u) << "a code that is no plain name is left out";
    EXPECT_EQ(Languages()[0].code, "en");
    EXPECT_EQ(Languages()[2].name,
        "Fran\xc3\xa7"
        "ais");

    ASSERT_TRUE(UseLanguage("de"));
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_STREQ(GetText("options"), L"Einstellungen");
    EXPECT_STREQ(GetText("music"), L"Musik \u201elaut\u201c \u2013 gr\u00f6\u00dfer");
    EXPECT_STREQ(GetText("ok"), L"OK") << "a code German lacks is shown in English";

    ASSERT_TRUE(UseLanguage("en"));
    EXPECT_STREQ(GetText("options"), L"Options");
    // Listed but without a file, or not listed at all: English.
    ASSERT_TRUE(UseLanguage("fr"));
    EXPECT_EQ(CurrentLanguage(), "en");
    ASSERT_TRUE(UseLanguage("../x"));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_STREQ(GetText("options"), L"Options");
    LoadLanguageList("no-such-list.xml");
    EXPECT_EQ(Languages().size(), 1u);
}

// A picture with words is looked up in the language in use, and is the English one where that language
// has none.
TEST_F(Language, PicturesWithWordsAreTheLanguagesOwnWhereItHasThem) {
    ASSERT_TRUE(LoadLanguageList(kLanguageListFile));
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("scene.xml"));
    ASSERT_TRUE(UseLanguage("de"));
    EXPECT_EQ(LocalisedElementName(&scene, "glow"), "glow_de");
    EXPECT_EQ(LocalisedElementName(&scene, "redbox"), "redbox") << "no German picture";
    EXPECT_EQ(LocalisedElementName(nullptr, "glow"), "glow");
    ASSERT_TRUE(UseLanguage("en"));
    EXPECT_EQ(LocalisedElementName(&scene, "glow"), "glow");
}

TEST(LocaleLanguage, TheDesktopsLocalePicksTheLanguage) {
    const std::vector<std::string> codes = {"en", "de", "fr", "es", "pt_BR"};
    struct Case {
        const char *all, *messages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "de_AT@euro", "de"},
        {nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {nullptr, nullptr, "pt_PT.UTF-8", "pt_BR"},  // no pt of its own
        {nullptr, nullptr, "fr", "fr"},
        {nullptr, "es_MX.UTF-8", "de_DE.UTF-8", "es"},  // messages before the general setting
        {"fr_CA.UTF-8", "es_ES", "de_DE", "fr"},        // LC_ALL before both
        {"", "", "es_ES", "es"},                        // empty is not set
        {nullptr, nullptr, "it_IT.UTF-8", "en"},        // a language the game does not speak
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageForLocale(c.all, c.messages, c.lang, codes), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
}
