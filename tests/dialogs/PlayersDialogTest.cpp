// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The players dialog (dialog 3) over a probe map: the slot labels, choosing, creating and deleting
// players through its confirmation panel, and its answers 10, 11 and 12.

#include "app/KeyCodes.h"
#include "dialogs/PlayersDialog.h"
#include "dialogs/PlayersTutorialTestEnv.h"

#include <initializer_list>

namespace {

// Plays the players dialog over a probe map and checks the slot labels, the selection, the stored
// players and the events it answers. Open fills the slots in order and shows the dialog. A click
// on a named slot moves only the dialog's selection; the current player in the store changes when
// an OK is taken, so tests look at SelectedSlot() and currentPlayer separately. Questions appear
// on a confirmation panel, which Answer clicks and then waits out before the test goes on. Tests
// that loop over cases call Restart before each Open.
class PlayersDialogTest : public PlayersTutorialTest {
protected:
    // The dialog open over the map, with these players in slots 0 on and `current` current.
    void Open(std::initializer_list<const char*> names, int current) {
        // The callback fills the slots from 0 upwards and leaves the rest as they are, so the list
        // may not hold more names than there are slots.
        StartOnMap([&](ProfileStore& profiles) {
            int slot = 0;
            for (const char* name : names) profiles.players[slot++].SetName(name);
            profiles.currentPlayer = static_cast<int16_t>(current);
        });
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kPlayers, 2, 0));
        LetItOpen();
    }
    // The cast is unchecked: it relies on the dialog kept under kPlayers being a PlayersDialog.
    PlayersDialog& Dialog() { return *static_cast<PlayersDialog*>(App().Dialog(DialogNumber::kPlayers)); }
    // Slots count from 0 but the level's elements from 1, so slot 0 is "item1". The label is the
    // first child with a text; null means that the slot or its label is missing.
    LkLevelElement* Label(int slot) {
        LkLevelElement* item = Element("item" + std::to_string(slot + 1));
        if (!item) return nullptr;
        for (LkLevelElement* child : item->GetChildren())
            if (child->GetText()) return child;
        return nullptr;
    }
    std::wstring LabelText(int slot) {
        LkLevelElement* label = Label(slot);
        return label ? label->GetText() : L"(none)";
    }
    // The panel exists only while a question is asked, so null here also serves as the sign that
    // nothing is being asked.
    LkLevelElement* ConfirmBackground() { return MadeFrom("interfacesmall"); }
    // A button of the confirmation panel: "btnsmall01" is OK, "btnnormal01" Cancel.
    LkLevelElement* PanelButton(const char* picture) {
        LkLevelElement* panel = ConfirmBackground();
        if (!panel) return nullptr;
        // The picture's name alone is not enough: the child must also carry a button, because
        // callers go on to use ButtonOf on the result.
        for (LkLevelElement* child : panel->GetChildren())
            if (child->GetElement() && child->GetElement()->GetName() == picture && ButtonOf(child)) return child;
        return nullptr;
    }
    // Clicks the panel's button and waits until the panel has faded away.
    void Answer(const char* picture) {
        LkLevelElement* button = PanelButton(picture);
        ASSERT_NE(button, nullptr) << picture;
        runner->Step(40);  // the panel's fade-in
        // The position is read after the fade-in, just before the click, so that it is the place
        // where the button then stands.
        const Vec2 at = button->GetWorldPosition();
        ClickWorld(at.x, at.y);
        // Returns only when the panel has gone; until then the dialog ignores clicks on its own
        // elements. The button's pointer is not used after this.
        ASSERT_GT(RunUntil([&] { return ConfirmBackground() == nullptr; }, 300), 0) << "the panel goes";
        runner->Step(2);
    }
    // A click on a level element of the dialog, and the frame in which the dialog sees it.
    void Click(const std::string& name) {
        ClickDialogElement(name);
        runner->Step(1);
    }
    // Stop has to come before TearDown, so that the running game ends before its fixture is taken
    // apart. After this the test must call Open again.
    void Restart() {
        Stop();
        TearDown();
        SetUp();
    }
};

TEST_P(PlayersDialogTest, SlotsShowTheNamesThenNewPlayerThenFreeSlots) {
    Open({"Anna", "Bert"}, 1);
    LkLevelElement* panel = Element("interfaceback");
    LkLevelElement* title = ElementWithText(GetText("players"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetParent(), panel);
    EXPECT_TRUE(Near(title->GetPosition(), 0, 188));
    EXPECT_EQ(LabelText(0), L"Anna");
    EXPECT_EQ(LabelText(1), L"Bert");
    // Only the first slot without a name offers a new player; those after it read as free. With
    // two names that makes slot 2 the offer and slot 3 free.
    EXPECT_EQ(LabelText(2), GetText("newplayer"));
    EXPECT_EQ(LabelText(3), GetText("freeslot"));
    for (int slot = 0; slot < 4; ++slot) {
        LkLevelElement* label = Label(slot);
        ASSERT_NE(label, nullptr) << slot;
        EXPECT_EQ(label->GetParent()->GetParent(), panel) << "the slot hangs on the panel";
        EXPECT_TRUE(Near(label->GetPosition(), 0, -3)) << slot;
        EXPECT_EQ(label->layer, 2);
        EXPECT_EQ(label->textAlign, 0);
        EXPECT_EQ(label->color, slot == 1 ? 0xFFFF8000u : 0xFFFFFFFFu) << "the current player is highlighted";
    }
    EXPECT_EQ(Dialog().SelectedSlot(), 1);
    // The lantern is optional in the level, but where it exists its light and fireflies must hang
    // on it.
    if (LkLevelElement* lantern = Element("lenterne")) {
        ASSERT_NE(Element("lenternelight"), nullptr);
        EXPECT_EQ(Element("lenternelight")->GetParent(), lantern);
        EXPECT_EQ(Element("guiparticle")->GetParent(), lantern);
    }
}

TEST_P(PlayersDialogTest, ClickingANamedSlotSelectsItAndOnlyTheFirstFreeSlotAsks) {
    Open({"Anna", "Bert"}, 0);
    // Slot 3 comes after the first free slot, which is slot 2, so this click must neither ask nor
    // move the selection.
    Click("item4");
    runner->Step(2);
    EXPECT_EQ(ConfirmBackground(), nullptr) << "a free slot after the first one does nothing";
    EXPECT_EQ(Dialog().SelectedSlot(), 0);

    Click("item2");
    EXPECT_EQ(Dialog().SelectedSlot(), 1);
    EXPECT_EQ(Label(1)->color, 0xFFFF8000u);
    EXPECT_EQ(Label(0)->color, 0xFFFFFFFFu);
    EXPECT_EQ(host->profiles.currentPlayer, 0) << "only OK makes the selection current";

    Click("item3");
    LkLevelElement* background = ConfirmBackground();
    ASSERT_NE(background, nullptr) << "the first free slot asks";
    EXPECT_EQ(background->layer, 7);
    LkLevelElement* question = ChildWithText(background, GetText("newplayermsg"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(Near(question->GetPosition(), 0, 17));
    LkLevelElement* ok = PanelButton("btnsmall01");
    LkLevelElement* cancel = PanelButton("btnnormal01");
    // Both buttons are needed before going on, since the lines below use them without further
    // checks.
    ASSERT_TRUE(ok && cancel);
    EXPECT_TRUE(Near(ok->GetPosition(), 90, -57));
    EXPECT_TRUE(Near(cancel->GetPosition(), -90, -57));
    EXPECT_STREQ(ButtonOf(ok)->Label()->GetText(), GetText("ok"));
    EXPECT_STREQ(ButtonOf(cancel)->Label()->GetText(), GetText("cancel"));

    Answer("btnnormal01");
    EXPECT_EQ(Dialog().GetStep(), 2) << "cancelled: the dialog stays";
    // Cancel leaves the store as it was: no slot taken, no name changed, and no event beyond the
    // opening one.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Bert", "", ""}));
    EXPECT_EQ(host->profiles.currentPlayer, 0);
    EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened}));
}

TEST_P(PlayersDialogTest, ANewPlayerGoesIntoAFreshSlotAndAnswers12) {
    Open({"Anna", "Bert"}, 0);
    // Old values are planted in the free slot; they must be back at 0 and 1 at the end, which
    // shows that the record is reset and not merely made current.
    host->profiles.players[2].score = 777;  // left over in the free slot
    host->profiles.players[2].showTutorials = 0;
    Click("item3");
    Answer("btnsmall01");
    ASSERT_GT(FramesUntilEvent(EventCode::kPlayerCreated, 300), 0);
    runner->Step(1);
    EXPECT_EQ(map->events,
        (std::vector<EventCode>{EventCode::kModalOpened, EventCode::kPlayerCreated, EventCode::kModalClosed}));
    // Slot 2 becomes current although its name is still empty.
    EXPECT_EQ(host->profiles.currentPlayer, 2);
    EXPECT_TRUE(host->profiles.players[2].HasEmptyName()) << "the name is asked for after the intro";
    EXPECT_EQ(host->profiles.players[2].score, 0);
    EXPECT_EQ(host->profiles.players[2].showTutorials, 1);
    EXPECT_EQ(App().dialogMode, 0);
}

TEST_P(PlayersDialogTest, ANewPlayerInTheCurrentEmptySlotOnlySelectsIt) {
    // No names at all and slot 0 current: the first free slot is the current one already, so there
    // is no change of player to report and the dialog stays open.
    Open({}, 0);
    EXPECT_EQ(LabelText(0), GetText("newplayer"));
    Click("item1");
    Answer("btnsmall01");
    runner->Step(60);
    EXPECT_EQ(Dialog().GetStep(), 2);
    EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened}));
    EXPECT_EQ(Dialog().SelectedSlot(), 0);
}

TEST_P(PlayersDialogTest, OkAnswers10WithTheSelectedPlayerCancelAndEscapeAnswer11) {
    // The slot clicked counts only when OK follows: item2 with OK makes slot 1 current, item2 with
    // Cancel or Escape leaves slot 0.
    struct Case {
        std::vector<const char*> clicks;  // "escape" types Escape
        EventCode answer;
        int current;
    } cases[] = {
        {{"item2", "btnok"}, EventCode::kPlayerChanged, 1},
        {{"btnok"}, EventCode::kPlayerChanged, 0},  // unchanged, but the map reloads all the same
        {{"item2", "btncancel"}, EventCode::kPlayersClosed, 0},
        {{"item2", "escape"}, EventCode::kPlayersClosed, 0},
    };
    for (const Case& c : cases) {
        Restart();
        Open({"Anna", "Bert"}, 0);
        // The steps run in the order listed, and the last one is what closes the dialog.
        for (const char* click : c.clicks) {
            if (std::string(click) == "escape") Type(kKeyEscape, 0);
            else Click(click);
        }
        ASSERT_GT(FramesUntilEvent(c.answer, 300), 0) << c.clicks.back();
        runner->Step(1);
        EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened, c.answer, EventCode::kModalClosed}));
        EXPECT_EQ(host->profiles.currentPlayer, c.current) << c.clicks.back();
        EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Bert", "", ""}));
    }
}

TEST_P(PlayersDialogTest, DeletingMovesTheLaterPlayersUpAndKeepsTheCurrentPlayer) {
    // A slot number above the deleted one drops by one, below it stays. Without that correction
    // the current number would point at the next player, or at an empty slot when the last player
    // was current.
    struct Case {
        int current;
        const char* deleted;
        std::vector<std::string> names;
        int currentAfter;
    } cases[] = {
        {2, "item1", {"Bert", "Cid", "", ""}, 1},   // Cid moved up into slot 1 and stays current
        {1, "item1", {"Bert", "Cid", "", ""}, 0},   // Bert moved up into slot 0 and stays current
        {0, "item3", {"Anna", "Bert", "", ""}, 0},  // nobody before the current one moves
    };
    for (const Case& c : cases) {
        Restart();
        Open({"Anna", "Bert", "Cid"}, c.current);
        // Deleting works on the selection, so the slot is clicked first; the current player is a
        // different one in every case.
        Click(c.deleted);
        Click("btndelete");
        ASSERT_NE(ChildWithText(ConfirmBackground(), GetText("deleteplayermsg")), nullptr) << c.deleted;
        Answer("btnsmall01");
        EXPECT_EQ(Names(), c.names) << c.current;
        EXPECT_EQ(host->profiles.currentPlayer, c.currentAfter) << c.current;
        // The selection goes back to the current player after a deletion: in the first case from
        // slot 0, now Bert, to slot 1, where Cid has moved.
        EXPECT_EQ(Dialog().SelectedSlot(), c.currentAfter);
        EXPECT_EQ(Label(c.currentAfter)->color, 0xFFFF8000u);
        // Two players are left, so slot 2, which showed Cid, must now offer a new player.
        EXPECT_EQ(LabelText(2), GetText("newplayer")) << "labels rebuilt";
        EXPECT_EQ(LabelText(3), GetText("freeslot"));
        EXPECT_EQ(Dialog().GetStep(), 2) << "the dialog stays open";
        EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened}));
    }
}

TEST_P(PlayersDialogTest, TheCurrentPlayerIsNeverDeletedAndCancelKeepsEveryone) {
    Open({"Anna", "Bert"}, 0);
    // The dialog opens with the current player selected, so deleting right away meets the refusal
    // and not the usual question.
    Click("btndelete");
    LkLevelElement* background = ConfirmBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_NE(ChildWithText(background, GetText("currentplayermsg")), nullptr);
    ASSERT_NE(PanelButton("btnsmall01"), nullptr);
    EXPECT_TRUE(Near(PanelButton("btnsmall01")->GetPosition(), 20, -52));
    EXPECT_EQ(PanelButton("btnnormal01"), nullptr) << "OK only";
    Answer("btnsmall01");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Bert", "", ""}));

    Click("item2");
    Click("btndelete");
    // Bert could be deleted, but Cancel keeps both the player and the selection.
    Answer("btnnormal01");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Bert", "", ""}));
    EXPECT_EQ(Dialog().SelectedSlot(), 1);

    Click("item3");  // a free slot: nothing to delete
    // The question from the first click is still up, so this one must be ignored and not raise
    // another.
    Click("item3");
    Answer("btnnormal01");
    Click("btndelete");  // the selection is still Bert
    EXPECT_NE(ChildWithText(ConfirmBackground(), GetText("deleteplayermsg")), nullptr);
    EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened}));
}

TEST_P(PlayersDialogTest, WhileThePanelAsksTheRestOfTheDialogKeepsStill) {
    Open({"Anna", "Bert", "Cid", "Dan"}, 0);
    Click("item2");
    Click("btndelete");
    // The panel has to be up before the next steps, which are all meant to be ignored because of
    // it.
    ASSERT_NE(ConfirmBackground(), nullptr);
    Type('X', L'x');  // Escape would answer the panel's Cancel
    Click("btncancel");
    Click("item1");
    runner->Step(10);
    EXPECT_EQ(Dialog().GetStep(), 2);
    EXPECT_EQ(Dialog().SelectedSlot(), 1);
    // The panel's Cancel lies over Dan's slot: that click is not taken as a click on the slot.
    Answer("btnnormal01");
    // Input kept back during the question would take effect now, so ten more frames pass before
    // the state is checked.
    runner->Step(10);
    EXPECT_EQ(Dialog().GetStep(), 2) << "neither the key nor the Cancel clicked meanwhile closes it";
    EXPECT_EQ(Dialog().SelectedSlot(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Bert", "Cid", "Dan"}));
    EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened}));
    // Shows that the block ends with the panel: the same dialog still takes its own keys.
    Type(kKeyEscape, 0);
    ASSERT_GT(FramesUntilEvent(EventCode::kPlayersClosed, 300), 0) << "Escape counts again once the panel has gone";
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(PlayersDialogTest);

}  // namespace
