// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The keys' focus in the dialogs: hidden until a key is used, moved by Tab and the arrows, pressing
// with Enter or Space, sliding with Left and Right; Escape answers each dialog's cancel. No mouse.

#include "app/KeyCodes.h"
#include "app/SoundManager.h"
#include "dialogs/GuiDialog.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/PauseOptionsTestEnv.h"
#include "flow/EventCodes.h"
#include "flow/MessageBoxRequest.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "scene/LkElement.h"

namespace {

// Each test opens a dialog over the probe map, sends keys through Press, and then reads the focus,
// the changed settings or the event that reached the map.
class DialogFocusTest : public PauseOptionsTest {
protected:
    void Open(DialogNumber dialog, const DialogArgument& argument = {},
        const std::function<void(ProfileStore&)>& players = {}) {
        // The game is started anew on each call, so a test that opens several dialogs has to call
        // Stop between them. The frames run at the end let the opening finish before the first
        // key.
        StartOnMap(players);
        ASSERT_TRUE(App().ShowDialog(dialog, kDialogOverLive, argument));
        LetItOpen();
    }
    GuiDialog& Dialog() { return *App().Dialog(App().OpenDialog()); }
    const std::string& Focused() { return Dialog().focus.FocusedName(); }
    // Space and Enter are sent with their character as well as their key code; other keys carry
    // none.
    void Press(int key) { Type(key, key == kKeySpace ? L' ' : key == kKeyEnter ? L'\r' : 0); }
    // Presses `key` until the focus is on `name` (a bounded number of times).
    void MoveTo(const std::string& name, int key = kKeyTab) {
        // Nothing is pressed when the focus is already there. A name that is never reached fails
        // after 12 presses instead of looping forever.
        for (int i = 0; i < 12 && Focused() != name; ++i) Press(key);
        ASSERT_EQ(Focused(), name);
    }
    // Asks the button itself whether it is lit, apart from the name the dialog's focus holds. A
    // missing element or one without a button counts as not lit.
    bool Hovered(const char* name) {
        LkButtonBehavior* button = ButtonOf(Element(name));
        return button && button->focused;
    }
    static constexpr int kFrames = 200;
};

TEST_P(DialogFocusTest, OptionsAreChangedAndClosedByKeysAlone) {
    Open(DialogNumber::kOptions, 0, [](ProfileStore& players) { players.SelectPlayer(0, "Anna"); });
    ConfigRecord& config = runner->Context().config;
    // Set to a known value because the steps are checked exactly: each key press moves the volume
    // by 10, so two Rights give 70 and one Left then gives 60.
    config.musicVolume = 50;
    EXPECT_EQ(Focused(), "btnok") << "OK waits for Enter";
    EXPECT_FALSE(Dialog().focus.Shown()) << "no highlight before a key is used";
    EXPECT_FALSE(Hovered("btnok"));

    Press(kKeyTab);
    EXPECT_TRUE(Dialog().focus.Shown());
    if (onDefaultData) {
        int sparkles = 0;
        for (const auto& entry : *App().dialogWorld->GetCurrentLevel()) {
            auto* e = static_cast<LkLevelElement*>(entry.second.get());
            sparkles += e->GetElement() && e->GetElement()->GetName() == "sparkle" && e->visible;
        }
        EXPECT_EQ(sparkles, 2) << "a sparkle each side of OK";
    }
    EXPECT_EQ(Focused(), "btnok") << "the first key shows the focus where it stands";
    EXPECT_TRUE(Hovered("btnok"));
    // The first Tab only showed the focus on OK. This one moves it, and as OK is the last stop it
    // lands on the first slider.
    Press(kKeyTab);
    EXPECT_EQ(Focused(), "slidebar1") << "Tab goes round to the top";
    EXPECT_FALSE(Hovered("btnok"));
    Press(kKeyRight);
    Press(kKeyRight);
    EXPECT_EQ(config.musicVolume, 70);
    EXPECT_EQ(Focused(), "slidebar1") << "Left and Right slide instead of moving";
    Press(kKeyLeft);
    EXPECT_EQ(config.musicVolume, 60);

    PlayerRecord& player = *App().CurrentPlayer();
    // The starting value is remembered, not assumed: Space must change it and Enter must bring it
    // back.
    const int timed = player.timedMode;
    MoveTo("timemode", kKeyDown);
    Press(kKeySpace);
    EXPECT_NE(player.timedMode, timed) << "Space ticks the box";
    Press(kKeyEnter);
    EXPECT_EQ(player.timedMode, timed) << "Enter too";
    // Both data sets leave this part with the focus on timemode, since Up returns from
    // reduceflashes. The Shift+Tab check below relies on that.
    if (onDefaultData) {
        MoveTo("reduceflashes", kKeyDown);
        Press(kKeyEnter);
        EXPECT_EQ(config.reduceFlashes, 1);
        Press(kKeyUp);
        EXPECT_EQ(Focused(), "timemode");
    }
    // Shift goes down a frame before Tab and is let go only after it, so Tab is seen with Shift
    // held.
    runner->Key(kKeyShift, true);
    runner->Step(1);
    Press(kKeyTab);
    runner->Key(kKeyShift, false);
    runner->Step(1);
    EXPECT_EQ(Focused(), "showhint") << "Shift+Tab goes back";

    PointAtWorld(0.0f, 0.0f);
    runner->Step(2);
    EXPECT_FALSE(Dialog().focus.Shown()) << "the mouse takes over";

    // Escape must still close the dialog while the highlight is hidden.
    Press(kKeyEscape);
    EXPECT_GE(FramesUntilEvent(EventCode::kOptionsClosed, kFrames), 0);
}

TEST_P(DialogFocusTest, PauseMenuButtonsArePickedWithTheArrowsAndEnter) {
    Open(DialogNumber::kPause);
    EXPECT_EQ(Focused(), "btnresume");
    Press(kKeyDown);  // shows
    Press(kKeyDown);
    EXPECT_EQ(Focused(), "btnoptions");
    // One step down and one back up must end on the same button, which Enter then presses.
    Press(kKeyDown);
    Press(kKeyUp);
    EXPECT_EQ(Focused(), "btnoptions");
    Press(kKeyEnter);
    EXPECT_GE(FramesUntilEvent(EventCode::kOpenOptions, kFrames), 0);
}

TEST_P(DialogFocusTest, EscapeAnswersAMessageBoxsCancelOrItsOnlyButton) {
    if (!onDefaultData) GTEST_SKIP() << "the pause and options fixture lays out those two only";
    struct Case {
        int buttons;
        // The same two numbers are given to the request below, so the code that arrives tells
        // which button Escape answered: 41 is Cancel, and 40 is OK when it stands alone.
        EventCode expected;
    } cases[] = {{MessageBoxRequest::kOkButton | MessageBoxRequest::kCancelButton, static_cast<EventCode>(41)},
        {MessageBoxRequest::kOkButton, static_cast<EventCode>(40)}};
    for (const Case& c : cases) {
        MessageBoxRequest request;
        request.text = "Sure?";
        request.buttons = c.buttons;
        request.okCode = static_cast<EventCode>(40);
        request.cancelCode = static_cast<EventCode>(41);
        Open(DialogNumber::kMessageBox, &request);
        Press(kKeyEscape);
        EXPECT_GE(FramesUntilEvent(c.expected, kFrames), 0) << c.buttons;
        Stop();
    }
}

TEST_P(DialogFocusTest, PlayerSlotsAndTheQuestionPanelByKeys) {
    if (!onDefaultData) GTEST_SKIP() << "the pause and options fixture lays out those two only";
    Open(DialogNumber::kPlayers, 0, [](ProfileStore& players) { players.SelectPlayer(0, "Anna"); });
    // The first key only shows the focus; the moves to the second slot start after it.
    Press(kKeyUp);
    MoveTo("item2", kKeyUp);
    Press(kKeyEnter);  // the free slot asks whether to make a new player
    runner->Step(40);
    // The panel's buttons are all the focus knows while it asks.
    EXPECT_NE(Focused().rfind("btn", 0), 0u) << Focused();
    // The first Escape answers the question and leaves the dialog open with the second slot still
    // unnamed. Only the next one closes the dialog.
    Press(kKeyEscape);
    runner->Step(60);
    EXPECT_EQ(Dialog().step, GuiDialog::kStepOpen) << "the panel's cancel, not the dialog's";
    EXPECT_EQ(App().Profiles()->players[1].HasEmptyName(), true);
    Press(kKeyEscape);
    EXPECT_GE(FramesUntilEvent(EventCode::kPlayersClosed, kFrames), 0);
}

TEST_P(DialogFocusTest, MSilencesEverySoundAndBringsItBackButIsALetterInTheNameEntry) {
    if (!onDefaultData) GTEST_SKIP() << "the pause and options fixture has no name entry";
    StartOnMap();
    ConfigRecord& config = runner->Context().config;
    // Pressed on the map with no dialog open. The saved setting and the sound manager must agree
    // after each press.
    Type('M', L'm');
    EXPECT_EQ(config.muted, 1);
    EXPECT_TRUE(gSoundManager->Muted());
    Type('M', L'm');
    EXPECT_EQ(config.muted, 0);
    EXPECT_FALSE(gSoundManager->Muted());
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kNewPlayer, kDialogOverLive, 0));
    LetItOpen();
    // With the name entry open the same key has to end up in the name and leave the sound on.
    Type('M', L'M');
    EXPECT_EQ(config.muted, 0);
    EXPECT_STREQ(static_cast<NewPlayerDialog&>(Dialog()).Name(), "M");
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(DialogFocusTest);

}  // namespace
