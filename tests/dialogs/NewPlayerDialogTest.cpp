// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The name entry and game-mode dialog (dialog 2): typed keys make the name, the two mode buttons store
// the player and answer 6 to the screen.

#include "app/KeyCodes.h"
#include "dialogs/DialogTestEnv.h"
#include "dialogs/NewPlayerDialog.h"
#include "flow/EventCodes.h"

#include <ctime>

namespace {

// Drives the name dialog with simulated keys and clicks over a probe map, then checks the name it
// holds, the player record it writes and the event the map receives. Open starts the map with an
// optional callback that prepares the profiles, shows the dialog and waits until it stands open.
// Tests then type through Type or TypeText and read the dialog back through Dialog(). A test that
// opens the dialog more than once must first call Stop, then rebuild the fixture with TearDown,
// SetUp and PrepareFolder.
class NewPlayerDialogTest : public DialogTest {
protected:
    void Open(const std::function<void(ProfileStore&)>& players = {}) {
        StartOnMap(players);
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kNewPlayer, 2, 0));
        LetItOpen();
    }
    NewPlayerDialog& Dialog() { return *static_cast<NewPlayerDialog*>(App().Dialog(DialogNumber::kNewPlayer)); }
    // Sends each letter as a key press would: the upper-case letter as key code and the character
    // as typed, so 'a' goes out as key 'A' with character 'a'. The cast to unsigned char is needed
    // because toupper is undefined for negative values. Meant for ASCII, since each byte becomes
    // one character.
    void TypeText(const char* text) {
        for (const char* c = text; *c; ++c) {
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
            Type(upper, static_cast<wchar_t>(*c));
        }
    }
};

TEST_P(NewPlayerDialogTest, TypedNamesKeepTheirCaseAndTheirAccentedLetters) {
    Open();
    EXPECT_NE(ElementWithText(GetText("entername")), nullptr);
    TypeText("anna");
    EXPECT_STREQ(Dialog().Name(), "anna") << "as typed";
    LkLevelElement* text = ElementWithText(L"anna");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetParent(), Element("interfaceback"));
    ASSERT_EQ(text->GetChildren().size(), 1u);
    LkLevelElement* cursor = text->GetChildren()[0];
    EXPECT_GT(text->GetTextWidth(), 0);
    // The cursor's position is relative to the text it hangs on: half the text's width plus 10, so
    // a text 80 wide puts it at x 50.
    EXPECT_FLOAT_EQ(cursor->GetPosition().x, text->GetTextWidth() / 2.0f + 10.0f);

    Type(kKeyBackspace, 8);
    EXPECT_STREQ(Dialog().Name(), "ann");
    Type(' ', ' ');
    Type('2', '2');
    Type(0x70, 0);        // F1 carries no character
    Type(0xDE, L'\xe9');  // é: kept in UTF-8
    Type(0xBF, L'/');     // not a letter
    Type(0xDE, L'\xd7');  // ×
    Type(0, L'\x141');    // Ł
    EXPECT_STREQ(Dialog().Name(), "ann 2\xC3\xA9\xC5\x81");
    // The name then ends in two letters of two bytes each, so removing a single byte would leave
    // broken UTF-8.
    Type(kKeyBackspace, 8);  // the whole letter goes
    EXPECT_STREQ(Dialog().Name(), "ann 2\xC3\xA9");
    // Six characters are left, so the last two presses meet an empty name and must do no harm.
    for (int i = 0; i < 8; ++i) Type(kKeyBackspace, 8);
    EXPECT_STREQ(Dialog().Name(), "");
    Type(' ', ' ');
    Type(0xBD, '-');
    EXPECT_STREQ(Dialog().Name(), "") << "no name starts with a space or a hyphen";

    struct Case {
        const wchar_t* typed;
        const char* name;
    } names[] = {{L"Zo\xeb", "Zo\xC3\xAB"}, {L"Anne-Marie", "Anne-Marie"}, {L"O'Neil", "O'Neil"},
        {L"\xc9lodie", "\xC3\x89lodie"}};
    for (const Case& c : names) {
        // Sixteen presses are one more than the longest name, so whatever the case before left is
        // gone.
        for (int i = 0; i < 16; ++i) Type(kKeyBackspace, 8);
        // The key code is the same for every character here, which proves that the character and
        // not the key decides what enters the name.
        for (const wchar_t* p = c.typed; *p; ++p) Type(0x41, *p);
        EXPECT_STREQ(Dialog().Name(), c.name);
        LkLevelElement* shown = ElementWithText(c.typed);
        EXPECT_NE(shown, nullptr) << "shown as typed";
    }
}

TEST_P(NewPlayerDialogTest, TheNameStopsAtFifteenCharacters) {
    Open();
    // Twenty letters are typed; the five after "o" must be dropped, both in the stored name and in
    // the text shown.
    TypeText("abcdefghijklmnopqrst");
    EXPECT_STREQ(Dialog().Name(), "abcdefghijklmno");
    ASSERT_NE(ElementWithText(L"abcdefghijklmno"), nullptr);
}

TEST_P(NewPlayerDialogTest, TheModeButtonsWaitForAName) {
    Open();
    ClickDialogElement("btnTimed");
    ClickDialogElement("btnRelaxe");
    // Sixty frames give a wrongly accepted click time to show itself as a closing step or a second
    // event.
    runner->Step(60);
    EXPECT_EQ(Dialog().GetStep(), 2);
    EXPECT_EQ(App().dialogMode, 2);
    EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened}));
    EXPECT_TRUE(host->profiles.players[0].HasEmptyName());
}

TEST_P(NewPlayerDialogTest, ChoosingAModeStoresThePlayerAndAnswers6) {
    // With a current player the name goes into that slot; with none (-1) it goes into slot 0.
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
            // Every record starts with the opposite mode, so the expected value can only come from
            // the button that was clicked.
            for (PlayerRecord& player : profiles.players) player.timedMode = 1 - c.timedMode;
        });
        TypeText("Anna");
        // The creation time is in whole seconds, so it is checked to lie between a reading before
        // the click and one after the event, both ends included.
        const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
        ClickDialogElement(c.button);
        ASSERT_GT(FramesUntilEvent(EventCode::kStartGame, 300), 0) << c.slot;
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

TEST_P(NewPlayerDialogTest, EnterWithANameChoosesTheTimedGame) {
    // The mode starts as 0 so that the 1 expected at the end must have been written by Enter.
    Open([](ProfileStore& profiles) { profiles.players[0].timedMode = 0; });
    Type(kKeyEnter, L'\r');
    runner->Step(30);
    EXPECT_EQ(Dialog().GetStep(), 2) << "no name yet";
    TypeText("anna");
    Type(kKeyEnter, L'\r');
    ASSERT_GT(FramesUntilEvent(EventCode::kStartGame, 300), 0);
    EXPECT_STREQ(host->profiles.players[0].name, "anna") << "as typed";
    EXPECT_EQ(host->profiles.players[0].timedMode, 1);
}

TEST_P(NewPlayerDialogTest, TheNewPlayerCanBeGivenUpUnlessThereIsNoOtherPlayer) {
    // Asks the dialog anew on each call, because the fixture is rebuilt halfway through and a
    // pointer kept from the first dialog would be stale.
    auto cancelButton = [&] { return Dialog().CancelButton(); };
    // The very first player: nobody to go back to.
    Open();
    EXPECT_FALSE(Dialog().CanCancel());
    EXPECT_EQ(cancelButton(), nullptr);
    // Calls Cancel directly, as there is no button to click: the dialog itself has to refuse and
    // stay open.
    Dialog().Cancel();
    runner->Step(30);
    EXPECT_EQ(Dialog().GetStep(), 2);
    Stop();

    // Bob plays in slot 0; slot 1 was made current for the new player.
    TearDown();
    SetUp();
    PrepareFolder();
    Open([](ProfileStore& profiles) {
        profiles.players[0].SetName("Bob");
        profiles.currentPlayer = 1;
    });
    ASSERT_TRUE(Dialog().CanCancel());
    TypeText("an");
    // The button can be absent when the data has no picture for it; giving up must then still work
    // through Cancel().
    if (LkLevelElement* cancel = cancelButton()) {
        EXPECT_EQ(cancel->GetParent(), Element("interfaceback"));
        runner->Step(40);  // its fade-in
        const Vec2 at = cancel->GetWorldPosition();
        ClickWorld(at.x, at.y);
    } else {
        EXPECT_FALSE(onDefaultData) << "the game's data has the button's picture";
        Dialog().Cancel();
    }
    ASSERT_GT(FramesUntilEvent(EventCode::kPlayerChanged, 300), 0);
    EXPECT_EQ(host->profiles.currentPlayer, 0);
    EXPECT_TRUE(host->profiles.players[1].HasEmptyName()) << "the slot stays free";
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(NewPlayerDialogTest);

}  // namespace
