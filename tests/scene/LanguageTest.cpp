// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkObjectMap.h"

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
    EXPECT_STREQ(GetText(""), L"nameless");         // no code: filed under the empty name
    EXPECT_STREQ(GetText("dup"), L"second");         // the later entry wins, both stay
    EXPECT_EQ(LanguageTable().Count(), 6u);
    EXPECT_STREQ(GetText("empty"), L"");
}

TEST_F(Language, Latin1BytesAreWidened) {
    ASSERT_TRUE(LoadLanguage("lang.xml"));
    EXPECT_STREQ(GetText("cafe"), L"caf\u00e9");
    EXPECT_STREQ(GetTextNarrow("cafe"), "caf\xe9");
}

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
