// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The tutorial popup (dialog 7): its lines and picture for each tutorial, the check box that switches
// tutorials off for the player, closing by OK or Escape, and how a screen's scheduled tutorial opens it
// once per player while the screen below stands still.

#include "app/KeyCodes.h"
#include "dialogs/PlayersTutorialTestEnv.h"

namespace {

// Fixture for the popup's tests. The helpers look up elements and records by name or index at each
// call, so a test that rebuilds the game in a loop keeps no pointer from the game before.
class TutorialDialogTest : public PlayersTutorialTest {
protected:
    PlayerRecord& Anna() { return host->profiles.players[0]; }
    // Player 0 is both named and made current, since the popup reads and changes the current
    // player's record, which Anna() then hands to the checks.
    void StartWithAnna() {
        StartOnMap([](ProfileStore& profiles) {
            profiles.players[0].SetName("Anna");
            profiles.currentPlayer = 0;
        });
    }
    // The bit chooses the tutorial, as it does for a scheduled one. A failed ASSERT_TRUE leaves
    // this helper only, not the test that called it.
    void Open(int bit) {
        StartWithAnna();
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kTutorial, 1, bit));
        LetItOpen();
    }
    void Click(const std::string& name) {
        ClickDialogElement(name);
        runner->Step(1);
    }
    // The tick is a child of the check box made from the element "checked". The popup shows its
    // state by the child's visible flag, so a hidden tick is still found here; nullptr means that
    // the box or the tick does not exist.
    LkLevelElement* Mark() {
        LkLevelElement* box = Element("showhint");
        if (!box) return nullptr;
        for (LkLevelElement* child : box->GetChildren())
            if (child->GetElement() && child->GetElement()->GetName() == "checked") return child;
        return nullptr;
    }
};

TEST_P(TutorialDialogTest, EachTutorialShowsItsLinesAndPicture) {
    struct Case {
        int bit;
        const char* prefix;
        // How many entries of y count: a tutorial with four lines leaves the fifth at 0, and the
        // loop below stops before it.
        int lines;
        float x;
        float y[5];
        const char* picture;
        Vec2 at;
    } cases[] = {
        {1, "tutomatch3", 5, -90, {75, 50, 25, 0, -25}, "tutotile", {-150, 40}},
        {128, "tutocount", 4, -140, {75, 50, 25, 0}, "achievechallenge", {-180, 40}},
        {2, "tutohidden", 4, -120, {71, 46, 21, -4}, "tutohidden", {-165, 40}},  // the hidden-object search
    };
    for (const Case& c : cases) {
        // GoogleTest has already run SetUp once before the body, so each round first takes the
        // running game down and then builds a fresh one. The last round's game is left to the
        // normal TearDown.
        Stop();
        TearDown();
        SetUp();
        Open(c.bit);
        LkLevelElement* panel = Element("interfaceback");
        LkLevelElement* title = ElementWithText(GetText("tutorial"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetParent(), panel);
        EXPECT_TRUE(Near(title->GetPosition(), 0, 100));
        for (int i = 0; i < c.lines; ++i) {
            // Text keys count from 1: for "tutomatch3", i = 0 gives "tutomatch3-1".
            const std::string code = std::string(c.prefix) + "-" + std::to_string(i + 1);
            LkLevelElement* line = ChildWithText(panel, GetText(code.c_str()));
            ASSERT_NE(line, nullptr) << code;
            EXPECT_TRUE(Near(line->GetPosition(), c.x, c.y[i])) << code;
            EXPECT_EQ(line->textAlign, 1);
            EXPECT_EQ(line->GetElement()->GetName(), "tutofontbig");
        }
        LkLevelElement* picture = MadeFrom(c.picture);
        ASSERT_NE(picture, nullptr) << c.picture;
        EXPECT_EQ(picture->GetParent(), panel);
        // Within its sway or bob about its place.
        EXPECT_NEAR(picture->GetPosition().x, c.at.x, 8.01f) << c.picture;
        EXPECT_NEAR(picture->GetPosition().y, c.at.y, 6.01f) << c.picture;
        bool moves = false;
        for (const auto& behavior : picture->GetBehaviors())
            moves |= behavior->GetKind() == kBehaviorCosinusX || behavior->GetKind() == kBehaviorSinusY;
        // The search and the coins are animated like the tile's arrows and the spells.
        if (c.bit == 2 || c.bit == 8) {
            EXPECT_TRUE(moves) << c.picture;
        }
        // Posted while it opens, before the application tells the screen that a dialog is up.
        EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kDialogOpened, EventCode::kModalOpened}));
        // The arrows belong to the first tutorial alone, so the other cases end here.
        if (c.bit != 1) continue;
        // The first tutorial's arrows swing over the tile, turned against each other.
        for (const char* name : {"tutoarrow1", "tutoarrow2"}) {
            LkLevelElement* arrow = MadeFrom(name);
            ASSERT_NE(arrow, nullptr) << name;
            // Index 9 is the digit after "tutoarrow": '1' expects a quarter turn negative, '2' the
            // same turn positive.
            EXPECT_FLOAT_EQ(arrow->GetRotation(), name[9] == '1' ? -kPi / 2 : kPi / 2);
            bool swings = false;
            for (const auto& behavior : arrow->GetBehaviors()) swings |= behavior->GetKind() == kBehaviorCosinusX;
            EXPECT_TRUE(swings) << name;
        }
    }
}

TEST_P(TutorialDialogTest, TheCoinsOfTheGoldTutorialBob) {
    if (!onDefaultData) GTEST_SKIP() << "its picture is in the game's own data";
    Open(8);
    LkLevelElement* coins = MadeFrom("tutomoney");
    ASSERT_NE(coins, nullptr);
    // Both ends start at the first position seen, so the spread measured below comes from movement
    // alone.
    float lowest = coins->GetPosition().y, highest = lowest;
    for (int frame = 0; frame < 120; ++frame) {
        runner->Step(1);
        lowest = std::min(lowest, coins->GetPosition().y);
        highest = std::max(highest, coins->GetPosition().y);
    }
    EXPECT_GT(highest - lowest, 4.0f);
    // The bob runs along y; x has to keep its place.
    EXPECT_NEAR(coins->GetPosition().x, -160.0f, 0.01f);
}

// The four pictures share one place and differ in their turn: 0, 90, 180 and 270 degrees for
// spells 1 to 4.
TEST_P(TutorialDialogTest, TheFourSpellsShowOneAfterTheOtherEachTurnedAQuarterFurther) {
    Open(4);
    std::vector<LkLevelElement*> spells;
    for (int i = 1; i <= 4; ++i) {
        spells.push_back(MadeFrom("tutospell" + std::to_string(i)));
        ASSERT_NE(spells.back(), nullptr) << i;
        EXPECT_TRUE(Near(spells.back()->GetPosition(), -150, 25));
        EXPECT_FLOAT_EQ(spells.back()->GetRotation(), kPi / 2 * (i - 1));
    }
    std::vector<int> shownInTurn;
    for (int frame = 0; frame < 200; ++frame) {
        int shown = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (spells[i]->visible) {
                shown = i;
                ++count;
            }
        // Stops the test before a frame with no visible spell could put -1 into the list.
        ASSERT_EQ(count, 1) << "one spell at a time";
        // Records changes, not frames: 0, 0, 1, 1, 2 becomes 0, 1, 2.
        if (shownInTurn.empty() || shownInTurn.back() != shown) shownInTurn.push_back(shown);
        runner->Step(1);
    }
    // Five entries take in the four spells and the return to the one that began, so the wrap is
    // tested too.
    EXPECT_GE(shownInTurn.size(), 5u);
    // The cycle may begin at any spell; after index 3 comes (3 + 1) % 4 = 0.
    for (size_t i = 1; i < shownInTurn.size(); ++i) EXPECT_EQ(shownInTurn[i], (shownInTurn[i - 1] + 1) % 4);
}

TEST_P(TutorialDialogTest, AnUnknownBitShowsTheTitleAndTheCheckBoxOnly) {
    StartWithAnna();
    // Bit 0 asks for no tutorial, so its element count is the measure for the unknown bit 512.
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kTutorial, 1, 0));
    const size_t bare = ElementCount();
    // Set by hand to the value a closed popup leaves, so that the second ShowDialog does not start
    // with a dialog up.
    App().dialogMode = 0;
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kTutorial, 1, 512));
    EXPECT_EQ(ElementCount(), bare);
    EXPECT_NE(ElementWithText(GetText("tutorial")), nullptr);
    EXPECT_NE(Mark(), nullptr);
}

TEST_P(TutorialDialogTest, TheCheckBoxSwitchesThePlayersTutorialsOffAndOn) {
    Open(1);
    ASSERT_NE(Mark(), nullptr);
    EXPECT_NE(ChildWithText(Element("showhint"), GetText("dontshowhint")), nullptr);
    EXPECT_TRUE(Mark()->visible);
    Click("showhint");
    EXPECT_EQ(Anna().showTutorials, 0);
    // The record is checked right after the click, but the tick is given one more frame to follow
    // it.
    runner->Step(1);
    EXPECT_FALSE(Mark()->visible);
    Click("showhint");
    EXPECT_EQ(Anna().showTutorials, 1);
    runner->Step(1);
    EXPECT_TRUE(Mark()->visible);
    EXPECT_EQ(App().Dialog(DialogNumber::kTutorial)->GetStep(), 2) << "the box does not close the popup";
}

TEST_P(TutorialDialogTest, OkOrEscapeCloseItWithAnswer2) {
    for (bool escape : {false, true}) {
        Stop();
        TearDown();
        SetUp();
        Open(2);
        if (escape) Type(kKeyEscape, 0);
        else Click("btnok");
        ASSERT_GT(FramesUntilEvent(EventCode::kResume, 300), 0) << escape;
        // kModalClosed follows kResume, so one more frame is run before the whole event list is
        // compared.
        runner->Step(1);
        EXPECT_EQ(map->events,
            (std::vector<EventCode>{
                EventCode::kDialogOpened, EventCode::kModalOpened, EventCode::kResume, EventCode::kModalClosed}))
            << escape;
        EXPECT_EQ(App().dialogMode, 0);
        EXPECT_EQ(ElementCount(), 0u);
    }
}

TEST_P(TutorialDialogTest, AScheduledTutorialFreezesTheScreenAndComesOncePerPlayer) {
    StartWithAnna();
    map->ScheduleTutorial(TutorialBit::kMatches, 200.0f);
    ASSERT_GT(RunUntil([&] { return App().dialogIndex == 7; }, 100), 0);
    EXPECT_EQ(App().dialogMode, 1);
    // The tutorial is marked as shown when it opens, not when the player closes it.
    EXPECT_EQ(Anna().tutorialsShown, TutorialMask(TutorialBit::kMatches));
    // The count is taken two frames after opening, once the screen has come to rest.
    runner->Step(2);
    const int updates = map->updates;
    runner->Step(60);
    EXPECT_EQ(map->updates, updates) << "the screen stands still under the popup";

    // Unticked in the first tutorial: no other tutorial for this player.
    Click("showhint");
    Click("btnok");
    ASSERT_GT(FramesUntilEvent(EventCode::kModalClosed, 300), 0);
    EXPECT_GT(map->updates, updates) << "the screen runs again";
    // Refused while the option is off, and not marked as shown; that is why the same tutorial can
    // be scheduled at the end of this test.
    map->ScheduleTutorial(TutorialBit::kCoins, 10.0f);
    EXPECT_FALSE(map->tutorialPending);
    Anna().showTutorials = 1;  // switched back on in the options
    // With the option on again, the mark in tutorialsShown is what refuses this one.
    map->ScheduleTutorial(TutorialBit::kMatches, 10.0f);
    EXPECT_FALSE(map->tutorialPending) << "seen already";
    map->ScheduleTutorial(TutorialBit::kCoins, 10.0f);
    EXPECT_TRUE(map->tutorialPending);
}

TEST_P(TutorialDialogTest, ATutorialKeptOutByAnotherDialogCountsAsShown) {
    StartWithAnna();
    map->ScheduleTutorial(TutorialBit::kSpecialPieces, 50.0f);
    // The players dialog opens during the delay. When the delay runs out, the tutorial is dropped
    // rather than queued, yet its bit is set, so it will not come again.
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPlayers, 2, 0));
    runner->Step(20);
    EXPECT_FALSE(map->tutorialPending);
    EXPECT_EQ(App().dialogIndex, 3) << "the players dialog stays";
    EXPECT_EQ(Anna().tutorialsShown, TutorialMask(TutorialBit::kSpecialPieces));
}

// TEST_P only defines the tests; they need this instantiation to run and to get their parameter.
DIALOG_TESTS_ON_BOTH_DATA_SETS(TutorialDialogTest);

}  // namespace
