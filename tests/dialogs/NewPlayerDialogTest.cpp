// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The name entry and game-mode dialog (dialog 2): typed keys make the name, the two mode buttons store
// the player and answer 6 to the screen.

#include "dialogs/DialogTestEnv.h"
#include "app/KeyCodes.h"
#include "dialogs/NewPlayerDialog.h"

#include <ctime>

namespace {

class NewPlayerDialogTest : public DialogTest {
protected:
    void Open(const std::function<void(ProfileStore&)>& players = {}) {
        StartOnMap(players);
        ASSERT_TRUE(App().ShowDialog(2, 2, 0));
        LetItOpen();
    }
    NewPlayerDialog& Dialog() { return *static_cast<NewPlayerDialog*>(App().Dialog(2)); }
    void TypeText(const char* text) {
        for (const char* c = text; *c; ++c) {
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
            Type(upper, static_cast<wchar_t>(*c));
        }
    }
};

TEST_P(NewPlayerDialogTest, TypedLettersMakeACapitalisedName) {
    Open();
    EXPECT_NE(ElementWithText(GetText("entername")), nullptr);
    TypeText("anna");
    EXPECT_STREQ(Dialog().Name(), "Anna");
    LkLevelElement* text = ElementWithText(L"Anna");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetParent(), Element("interfaceback"));
    ASSERT_EQ(text->GetChildren().size(), 1u);
    LkLevelElement* cursor = text->GetChildren()[0];
    EXPECT_GT(text->GetTextWidth(), 0);
    EXPECT_FLOAT_EQ(cursor->GetPosition().x, text->GetTextWidth() / 2.0f + 10.0f);

    Type(kKeyBackspace, 8);
    EXPECT_STREQ(Dialog().Name(), "Ann");
    TypeText("A");  // upper or lower, a later letter is small
    EXPECT_STREQ(Dialog().Name(), "Anna");
    Type(' ', ' ');
    Type('2', '2');
    Type(0xBD, '-');     // not a letter, digit or space
    Type(0x70, 0);       // F1 carries no character
    Type(0xDE, L'\xe9');  // é: kept in UTF-8
    Type(0, L'\x141');    // Ł
    EXPECT_STREQ(Dialog().Name(), "Anna 2\xC3\xA9\xC5\x81");
    Type(kKeyBackspace, 8);  // the whole letter goes
    EXPECT_STREQ(Dialog().Name(), "Anna 2\xC3\xA9");
    for (int i = 0; i < 8; ++i) Type(kKeyBackspace, 8);
    EXPECT_STREQ(Dialog().Name(), "");
    TypeText("b");
    EXPECT_STREQ(Dialog().Name(), "B") << "the first letter again";
}

TEST_P(NewPlayerDialogTest, TheNameStopsAtFifteenCharacters) {
    Open();
    TypeText("abcdefghijklmnopqrst");
    EXPECT_STREQ(Dialog().Name(), "Abcdefghijklmno");
    ASSERT_NE(ElementWithText(L"Abcdefghijklmno"), nullptr);
}

TEST_P(NewPlayerDialogTest, TheModeButtonsWaitForAName) {
    Open();
    ClickDialogElement("btnTimed");
    ClickDialogElement("btnRelaxe");
    runner->Step(60);
    EXPECT_EQ(Dialog().GetStep(), 2);
    EXPECT_EQ(App().dialogMode, 2);
    EXPECT_EQ(map->events, (std::vector<int>{18}));
    EXPECT_TRUE(host->profiles.players[0].HasEmptyName());
}

TEST_P(NewPlayerDialogTest, ChoosingAModeStoresThePlayerAndAnswers6) {
    struct Case {
        const char* button;
        uint8_t timedMode;
        int current;  // the save game's current player
        int slot;     // where the new player goes
    } cases[] = {
        {"btnTimed", 1, 2, 2},
        {"btnRelaxe", 0, 0, 0},
        {"btnTimed", 1, -1, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PrepareFolder();
        Open([&](ProfileStore& profiles) {
            profiles.currentPlayer = static_cast<int16_t>(c.current);
            for (PlayerRecord& player : profiles.players) player.timedMode = 1 - c.timedMode;
        });
        TypeText("anna");
        const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
        ClickDialogElement(c.button);
        ASSERT_GT(FramesUntilEvent(6, 300), 0) << c.slot;
        const ProfileStore& profiles = host->profiles;
        EXPECT_EQ(profiles.currentPlayer, c.slot);
        EXPECT_STREQ(profiles.players[c.slot].name, "Anna");
        EXPECT_EQ(profiles.players[c.slot].timedMode, c.timedMode);
        EXPECT_GE(profiles.players[c.slot].creationTime, before);
        EXPECT_LE(profiles.players[c.slot].creationTime, static_cast<uint32_t>(std::time(nullptr)));
        EXPECT_EQ(App().dialogMode, 0);
        Stop();
    }
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(NewPlayerDialogTest);

}  // namespace
