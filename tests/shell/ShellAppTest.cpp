// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game application run frame by frame under the headless runner: start-up, the pause key, one
// dialog at a time with events 18 and 19, activation events, and the switching table with the end of
// the story.

#include "app/KeyCodes.h"
#include "app/RunEnd.h"
#include "game/GameSoundTable.h"
#include "game/StoryTable.h"
#include "shell/ShellTestEnv.h"

#include <cstring>
#include <ctime>
#include <fstream>

namespace {

// The screen in slot n: the shell's cases are written as the slot numbers its messages name.
SceneNumber Slot(int n) { return static_cast<SceneNumber>(n); }

// Fixture for the tests that need a running application. Start reads the prepared game folder, and
// probe screens then replace chosen slots, so a test can finish a screen at will and count what
// the application does to it. Tests that loop over cases call TearDown and SetUp themselves, since
// gtest runs those once around the whole test body.
class ShellAppTest : public ShellTest {
protected:
    // The game started on the fixture folder with probe screens in the given slots.
    void StartWithProbes(std::initializer_list<int> slots, const std::function<void(ProfileStore&)>& players = {}) {
        PrepareFolder();
        Start(players);
        // Probes go in after Start, because the application object that owns the slots has to
        // exist first. Slots left out of the list keep whatever start-up put there.
        for (int n : slots) App().MakeScene<ProbeScreen>(Slot(n));
    }
    // The cast is unchecked: n has to be a slot given to StartWithProbes. For any other slot the
    // object is not known to be a ProbeScreen, and using the result would be undefined behaviour.
    ProbeScreen* Probe(SceneNumber n) { return static_cast<ProbeScreen*>(App().Scene(n)); }
};

TEST_F(ShellAppTest, StartsOnTheFirstDistributorSplashWithTheGameData) {
    PrepareFolder();
    // The options have to be set before Start, since start-up copies them into the record of the
    // player selected in the callback, here slot 1.
    gOptions.world = 3;
    gOptions.level = 2;
    Start([](ProfileStore& profiles) { profiles.SelectPlayer(1, "Anna"); });
    EXPECT_EQ(App().currentScene, SceneNumber::kDistributorFirst);
    EXPECT_EQ(App().dialogIndex, -1);
    EXPECT_EQ(App().dialogMode, 0);
    EXPECT_EQ(App().clearColor, 0xFF000000u);
    // Entries are counted from 0, so the four levels are 0 to 3 and the after-story entry is 4.
    // The option level 2 therefore selects Entry(2) below.
    EXPECT_EQ(App().Story().Count(), 5) << "four fixture levels and the after-story entry";
    EXPECT_TRUE(App().Story().IsAfterStory(4));
    const PlayerRecord& anna = host->profiles.players[1];
    EXPECT_EQ(anna.world, 3);
    EXPECT_EQ(anna.storyLevel, 2);
    EXPECT_EQ(host->profiles.players[0].world, 0) << "only the current player takes the options";
    EXPECT_EQ(App().CurrentStoryEntry(), App().Story().Entry(2));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(runner->Step(5));
}

// Every failure the game cannot start after shows its message, naming the file, and makes the program
// return a failure (a missing or short layouts.bin used to end the game silently with success).
TEST_F(ShellAppTest, StartUpFailuresEndTheGame) {
    struct Case {
        const char* damaged;  // a file of the game folder taken away or cut short
        bool cut;             // cut to half its size instead of taken away
        const char* message;  // null: the game goes on
        // 13 means the splash was already the current screen when its own file failed to load. The
        // other failures come before any screen is chosen and leave 0.
        int scene;            // the screen number left current
    } cases[] = {
        {"data/layouts.bin", false, "Failed loading the board layouts (data/layouts.bin)", 0},
        {"data/layouts.bin", true, "Failed loading the board layouts (data/layouts.bin)", 0},
        {"splashdistri.xml", false, "Scene not loaded !", 13},
        {"global.xml", false, "Failed loading global scene data (global.xml)", 0},
        {"data/lang.xml", false, "Failed loading language file (data/lang.xml)", 0},
        {"data/story.xml", false, "The game data cannot be played: Failed loading the story (data/story.xml)", 0},
        {"data/shop.xml", false, "The game data cannot be played: Failed loading the shop (data/shop.xml)", 0},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh application and an undamaged folder. The first pass tears down
        // what gtest set up before the body, and the SetUp of the last pass is matched by gtest's
        // own TearDown.
        TearDown();
        SetUp();
        PrepareFolder();
        const std::string file = folder().File(c.damaged);
        // Half a file still opens, so this reaches the check for short data and not the one for a
        // missing file. Both must give the same message.
        if (c.cut) std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        else std::filesystem::remove(file);
        // Start comes back even when loading fails. The failure shows in the message, in the next
        // Step returning false and in gExitStatus, so all three are checked.
        Start();
        EXPECT_EQ(SlotOf(App().currentScene), c.scene) << c.damaged;
        if (c.message) {
            EXPECT_TRUE(messages.Contains(c.message)) << c.damaged;
            EXPECT_FALSE(runner->Step(1)) << c.damaged;
            EXPECT_EQ(gExitStatus, 1) << c.damaged;
        } else {
            EXPECT_TRUE(runner->Step(1)) << c.damaged;
            EXPECT_EQ(gExitStatus, 0) << c.damaged;
        }
        Stop();
    }
}

// The story and the shop are checked once, at start-up: an entry the game could not play or sell
// stops the start with a message naming it, instead of a map that never lets the player on.
TEST_F(ShellAppTest, TablesThatCannotBePlayedStopTheStartNamingTheEntry) {
    // A valid entry to put in front of a bad one. With it the bad entry is number 1, without it
    // number 0, which shows that the message counts from 0 and names the entry at fault, not
    // simply the first.
    const std::string swap = "<level><leveltype>swap1</leveltype><layout>3</layout></level>";
    const std::string item = "<item><desc>options</desc><price>100</price></item>";
    struct Case {
        const char* file;
        std::string text;
        const char* message;
    } cases[] = {
        {"data/story.xml",
            "<story>" + swap + "<level><leveltype>swap2</leveltype><layout>9999</layout></level></story>",
            "data/story.xml entry 1: board layout 9999 does not exist"},
        {"data/story.xml", "<story><level><leveltype>hidden1</leveltype><layout>7</layout></level></story>",
            "data/story.xml entry 0: picture 7 does not exist"},
        {"data/story.xml", "<story>" + swap + "<level><leveltype>Swap3</leveltype></level></story>",
            "data/story.xml entry 1: level type \"Swap3\" names no screen"},
        {"data/story.xml", "<story><other/></story>", "data/story.xml: has no levels"},
        {"data/shop.xml", "<shop><nothing/></shop>", "data/shop.xml: has no items"},
        {"data/shop.xml", "<shop>" + item + "<item><price>-2147483648</price></item></shop>",
            "data/shop.xml item 1: price -2147483648 is outside 0..1000000"},
        {"data/shop.xml", "<shop><item><price>-5</price></item>" + item + "</shop>",
            "data/shop.xml item 0: price -5 is outside 0..1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TearDown();
        SetUp();
        PrepareFolder();
        // Opening the stream empties the fixture's file, and the temporary stream is closed at the
        // end of the statement, so the new text is on disk before Start reads it.
        std::ofstream(folder().File(c.file)) << c.text;
        Start();
        EXPECT_TRUE(messages.Contains(std::string("The game data cannot be played: ") + c.message)) << messages.Text();
        EXPECT_FALSE(runner->Step(1));
        EXPECT_EQ(gExitStatus, 1);
        Stop();
    }
}

TEST_F(ShellAppTest, EscapeOpensThePauseMenuOnceOnlyPastTheIntroAndWithoutADialog) {
    StartWithProbes({2, 12, 17});
    // A probe stands in for the pause menu so that its opened counter tells how often the key got
    // through, where dialogIndex alone could not show a second opening.
    auto* pause = App().MakeDialog<ProbeDialog>(DialogNumber::kPause);
    for (int scene : {13, 1, 2, 12, 17}) {
        App().SetScene(Slot(scene));
        pause->opened = 0;
        runner->Key(kKeyEscape, true, 27);
        runner->Step(4);  // held down over several frames: still one press
        runner->Key(kKeyEscape, false, 27);
        runner->Step(1);
        // The expectation goes by slot number alone: slots 1 and 2 give 0, while 12, 17 and also
        // 13, the splash the game starts on, give 1.
        EXPECT_EQ(pause->opened, scene > 2 ? 1 : 0) << scene;
        if (pause->opened) {
            EXPECT_EQ(App().dialogMode, 1) << scene;
            EXPECT_EQ(App().dialogIndex, 0) << scene;
        }
        // The dialog is closed by hand here, because one left open would make the application
        // ignore Escape on the next screen of the list.
        App().dialogMode = 0;
        App().dialogIndex = -1;
    }
    // With a dialog open the key is left alone.
    App().SetScene(SceneNumber::kMap);
    pause->opened = 0;
    // Mode 3 does not freeze the screen, yet an open dialog of this mode is enough to block the
    // pause key. Index 6, checked below, is the achievement notice still in place.
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kAchievement, 3, 0));
    Type(kKeyEscape, 27);
    EXPECT_EQ(pause->opened, 0);
    EXPECT_EQ(App().dialogIndex, 6);
}

TEST_F(ShellAppTest, OneDialogAtATimeAndEmptySlotsSaySo) {
    StartWithProbes({12});
    App().SetScene(SceneNumber::kMap);
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kMessageBox, 2, 0));
    // The refused call must leave the first dialog's state alone: index 9 and mode 2 belong to the
    // message box, not to the achievement asked for with mode 3.
    EXPECT_FALSE(App().ShowDialog(DialogNumber::kAchievement, 3, 0));
    EXPECT_EQ(App().dialogIndex, 9);
    EXPECT_EQ(App().dialogMode, 2);
    EXPECT_TRUE(messages.Messages().empty());

    // Both fields are reset together, since a dialog counted as open would have the next call
    // refused for that reason and not for the empty slot.
    App().dialogMode = 0;
    App().dialogIndex = -1;
    App().InstallDialog(DialogNumber::kSwapRecap, nullptr);  // one slot left empty
    EXPECT_FALSE(App().ShowDialog(DialogNumber::kSwapRecap, 2, 0)) << "an empty slot is refused";
    EXPECT_EQ(App().dialogIndex, -1);
    EXPECT_EQ(App().dialogMode, 0) << "no mode is left set to freeze later dialogs";
    EXPECT_TRUE(runner->Step(2)) << "an empty dialog slot does not end the game";
    EXPECT_TRUE(App().ShowDialog(DialogNumber::kMessageBox, 2, 0)) << "the next dialog opens";
}

TEST_F(ShellAppTest, AStoryLevelThatNamesNoScreenIsReportedOnceAndTheMapComesBack) {
    // Level 9 is set only after Start, as start-up would otherwise correct it. Set in this
    // callback, as in ExitCodesAndScreensChooseTheSuccessor, the same 9 leads to the after-story
    // entry on slot 7 without a message.
    StartWithProbes({12}, [](ProfileStore& profiles) { profiles.SelectPlayer(0, "Anna"); });
    // The story and the save are checked at start-up; a level set past the story from elsewhere is
    // still told and leads back to the map.
    host->profiles.players[0].storyLevel = 9;
    App().SetScene(SceneNumber::kMap);
    Probe(SceneNumber::kMap)->exitCode = ExitCode::kContinue;
    Probe(SceneNumber::kMap)->finished = true;
    // Several frames are run to show that the message is not repeated. Entering the map again
    // clears its finished flag, and if it stayed set, each further frame could finish the map and
    // report the level once more.
    runner->Step(5);
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Contains("Could not indentify scene type for level 9"));
    EXPECT_EQ(App().currentScene, SceneNumber::kMap);
    EXPECT_FALSE(Probe(SceneNumber::kMap)->finished) << "the map was entered again";
}

TEST_F(ShellAppTest, EventsGoToTheScreenThenTheOpenDialog) {
    StartWithProbes({12});
    App().SetScene(SceneNumber::kMap);
    auto* dialog = App().MakeDialog<ProbeDialog>(DialogNumber::kPlayers);
    // The dialog is installed but not open yet, so this event must reach the screen alone. The one
    // posted after ShowDialog must reach both.
    App().PostEvent(EventCode::kPlayerChanged);
    // Mode 3 keeps the expected lists short: modes 1 and 2 would add the opening event 18 to what
    // the screen receives.
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPlayers, 3, 0));
    App().PostEvent(EventCode::kPlayersClosed);
    EXPECT_EQ(Probe(SceneNumber::kMap)->events,
        (std::vector<EventCode>{EventCode::kPlayerChanged, EventCode::kPlayersClosed}));
    EXPECT_EQ(dialog->events, (std::vector<EventCode>{EventCode::kPlayersClosed}));
}

TEST_F(ShellAppTest, ModalDialogsAreFramedByEvents18And19AndFreezeOnlyInMode1) {
    struct Case {
        int mode;
        std::vector<EventCode> events;
        bool screenRuns;
    } cases[] = {
        {1, {EventCode::kModalOpened, EventCode::kNoticeClosed, EventCode::kModalClosed}, false},
        {2, {EventCode::kModalOpened, EventCode::kNoticeClosed, EventCode::kModalClosed}, true},
        {3, {EventCode::kNoticeClosed}, true},
    };
    StartWithProbes({12});
    App().SetScene(SceneNumber::kMap);
    for (const Case& c : cases) {
        ProbeScreen* map = Probe(SceneNumber::kMap);
        // The same map probe serves all three cases, so events from entering it or from the case
        // before must be dropped before the dialog opens.
        map->events.clear();
        ASSERT_TRUE(
            App().ShowDialog(DialogNumber::kAchievement, c.mode, 0));  // the achievement notice closes by itself
        // The counters are read after the dialog is open, so only frames run under it count. The
        // notice has to stay open for the ten frames below, or mode 1 would show updates too.
        const int before = map->updates, overlaysBefore = map->overlays;
        runner->Step(10);
        EXPECT_EQ(map->updates > before, c.screenRuns) << c.mode;
        EXPECT_EQ(map->overlays > overlaysBefore, c.screenRuns) << c.mode;
        ASSERT_GT(RunUntil([&] { return App().dialogMode == 0; }, 1000), 0) << c.mode;
        runner->Step(2);
        // The order matters as well as the content: the dialog's own closing event arrives before
        // event 19, so a screen hears what was closed before it hears that the modal state is
        // over.
        EXPECT_EQ(map->events, c.events) << c.mode;
    }
}

TEST_F(ShellAppTest, AFinishedScreenWaitsWhileAModalDialogIsOpen) {
    StartWithProbes({2, 12});
    App().SetScene(SceneNumber::kIntro);
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kAchievement, 1, 0));
    // The exit code is set before Finish so that the switch, which happens many frames later,
    // finds it. The finished state has to survive the wait, as nothing finishes the screen a
    // second time.
    Probe(SceneNumber::kIntro)->exitCode = ExitCode::kContinue;
    Probe(SceneNumber::kIntro)->Finish();
    runner->Step(100);
    EXPECT_EQ(App().currentScene, SceneNumber::kIntro);
    EXPECT_EQ(Probe(SceneNumber::kMap)->loads, 0);
    ASSERT_GT(RunUntil([&] { return App().currentScene == SceneNumber::kMap; }, 1000), 0);
    EXPECT_EQ(App().dialogMode, 0);
    // One load and one entry show that the hundred frames of waiting did not queue up further
    // switches.
    EXPECT_EQ(Probe(SceneNumber::kMap)->loads, 1);
    EXPECT_EQ(Probe(SceneNumber::kMap)->enters, (std::vector<int>{0}));
}

TEST_F(ShellAppTest, SwitchingGivesTheNewScreenItsFirstUpdateInTheSameFrame) {
    StartWithProbes({2, 12});
    App().SetScene(SceneNumber::kIntro);
    // One ordinary frame first, so that the intro is already running when it finishes and the next
    // single Step has to hold both the switch and the map's first update.
    runner->Step(1);
    Probe(SceneNumber::kIntro)->Finish();
    runner->Step(1);
    EXPECT_EQ(App().currentScene, SceneNumber::kMap);
    EXPECT_EQ(Probe(SceneNumber::kMap)->updates, 1);
}

TEST_F(ShellAppTest, WindowFocusIsPostedAsEvents24And25) {
    StartWithProbes({12});
    App().SetScene(SceneNumber::kMap);
    runner->SetActive(false);
    // Three frames without focus must give a single kDeactivated: the event marks the change, not
    // the state.
    runner->Step(3);
    runner->SetActive(true);
    runner->Step(1);
    EXPECT_EQ(
        Probe(SceneNumber::kMap)->events, (std::vector<EventCode>{EventCode::kDeactivated, EventCode::kActivated}));
}

TEST_F(ShellAppTest, ExitCodesAndScreensChooseTheSuccessor) {
    struct Case {
        int from;
        int exitCode;
        int storyLevel;
        int to;               // the screen current afterwards
        const char* message;  // the one message box, if any
    } cases[] = {
        {8, 2, 0, 12, nullptr},
        {8, 3, 0, 2, nullptr},
        {12, 0, 0, 3, nullptr},  // swap1
        {12, 0, 1, 9, nullptr},  // hidden2
        {12, 0, 2, 5, nullptr},  // swap3
        {12, 0, 9, 7, nullptr},  // past the story: the after-story entry, on swap screen 5
        {3, 4, 3, 7, nullptr},
        {5, 4, 2, 5, nullptr},
        {9, 0, 0, 12, nullptr},
        {9, 4, 0, 9, nullptr},
        {2, 0, 0, 12, nullptr},
        {2, 4, 0, 2, nullptr},
        {17, 0, 0, 12, nullptr},
        {12, 4, 0, 12, nullptr},
        {13, 2, 0, 12, nullptr},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The level is set in the start callback and so passes the start-up check of the save,
        // which is how level 9 can end on the after-story entry.
        StartWithProbes({2, 3, 5, 7, 9, 12, 17}, [&](ProfileStore& profiles) {
            profiles.SelectPlayer(0, "Anna");
            profiles.players[0].storyLevel = c.storyLevel;
        });
        // The field is assigned directly, not through SetScene, because slots 8 and 13 have no
        // probe and only the choice of the successor is tested, not entering the screen left.
        App().currentScene = Slot(c.from);
        App().OnSceneFinished(static_cast<ExitCode>(c.exitCode));
        // Code 4 on a swap screen goes to the slot of the player's level, so slot 3 with level 3
        // gives 7. On slots 9, 2 and 12 it stays put: slot 9 with level 0 remains 9, although
        // level 0 is on slot 3.
        EXPECT_EQ(SlotOf(App().currentScene), c.to) << c.from << " " << c.exitCode;
        if (c.message) {
            EXPECT_TRUE(messages.Contains(c.message)) << c.from << " " << c.exitCode;
        } else {
            EXPECT_TRUE(messages.Messages().empty()) << c.from << " " << c.exitCode;
        }
        // Of the rows above, {9, 0, 0, 12} is the one that meets this condition. Slot 8 also leads
        // to the map, but with exit code 2.
        if (c.to == 12 && c.from >= 8 && c.from <= 11 && c.exitCode == 0) {
            EXPECT_TRUE(Probe(SceneNumber::kMap)->returning) << "back from a hidden-object level";
        }
        Stop();
    }
}

TEST_F(ShellAppTest, ExitCode1QuitsAndEveryFinishSavesTheGame) {
    StartWithProbes({12});
    const std::string save = user.DataFile("savegame.sav");
    // Checked before any screen finishes: start-up alone writes no save, so the file found at the
    // end was written after this point.
    EXPECT_FALSE(std::filesystem::exists(save));
    App().SetScene(SceneNumber::kMap);
    App().OnSceneFinished(ExitCode::kQuit);
    EXPECT_TRUE(gQuit);
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(ShellAppTest, AWonLevelAfterTheStoryWithNothingDeferredEndsTheGameWithMoneyToppedUp) {
    struct Case {
        int storyLevel;
        int deferred;
        int money, moneySpent;
        int to;
        int moneyAfter;
    } cases[] = {
        {4, 0, 1000, 2000, 17, 53000},    // money and spent money make 55000
        {4, 0, 30000, 23999, 17, 31001},  // just under 54000
        {4, 0, 50000, 5000, 17, 50000},   // enough already
        {4, 1, 1000, 2000, 12, 1000},     // a skipped level is still to be played
        {3, 0, 1000, 2000, 12, 1000},     // the story goes on
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StartWithProbes({3, 12, 17}, [&](ProfileStore& profiles) {
            profiles.SelectPlayer(2, "Anna");
            PlayerRecord& anna = profiles.players[2];
            anna.storyLevel = c.storyLevel;
            anna.deferredCount = c.deferred;
            // Count and list are kept in step: with one skipped level the first place holds its
            // number, with none it holds -1.
            anna.deferred[0] = c.deferred ? 7 : -1;
            anna.money = c.money;
            anna.moneySpent = c.moneySpent;
            // Score, gamesCompleted and world start away from 0 so that the resets and the
            // increment checked below cannot pass by accident.
            anna.score = 987654;
            anna.gamesCompleted = 1;
            anna.world = 2;
        });
        App().SetScene(SceneNumber::kSwapFirst);
        // Taken before the finish, since ending the story stamps the record with a new creation
        // time. Both may fall in the same second, hence the comparison with GE.
        const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
        App().OnSceneFinished(ExitCode::kContinue);
        const PlayerRecord& anna = host->profiles.players[2];
        EXPECT_EQ(SlotOf(App().currentScene), c.to) << c.money;
        // Spent money counts towards the total. In the second row 30000 + 23999 is 53999, so money
        // becomes 55000 - 23999 = 31001; in the third 50000 + 5000 is already 55000 and money
        // stays.
        EXPECT_EQ(anna.money, c.moneyAfter) << c.money;
        if (c.to == 17) {
            EXPECT_EQ(anna.gamesCompleted, 2);
            EXPECT_EQ(anna.storyLevel, 0);
            EXPECT_EQ(anna.world, 0);
            EXPECT_EQ(anna.score, 0);
            EXPECT_GE(anna.creationTime, before);
            // The record's score is 0 by now, so the hall of fame has to take it before the player
            // is reset for a new game.
            EXPECT_EQ(host->profiles.hallOfFame[0].score, 987654) << "the score made it into the hall of fame";
            EXPECT_STREQ(host->profiles.hallOfFame[0].name, "Anna");
        } else {
            EXPECT_EQ(anna.storyLevel, c.storyLevel);
            EXPECT_TRUE(Probe(SceneNumber::kMap)->returning);
        }
        Stop();
    }
}

TEST_F(ShellAppTest, SceneForLevelReadsTheStoryEntryType) {
    StartWithProbes({});
    EXPECT_EQ(SlotOf(App().SceneForLevel(0)), 3);
    EXPECT_EQ(SlotOf(App().SceneForLevel(1)), 9);
    EXPECT_EQ(SlotOf(App().SceneForLevel(2)), 5);
    EXPECT_EQ(SlotOf(App().SceneForLevel(3)), 7);
    EXPECT_EQ(SlotOf(App().SceneForLevel(4)), 7) << "after the story the skipped levels come back on swap screen 5";
    // Numbers outside 0 to 4 give kNone and are not moved to the nearest entry; this is what lets
    // the application report a level that names no screen.
    EXPECT_EQ(App().SceneForLevel(-1), SceneNumber::kNone);
    EXPECT_EQ(App().SceneForLevel(5), SceneNumber::kNone);
}

TEST(GameSoundTable, FiftyTwoSoundsWithTheirExceptions) {
    // An ASSERT, because the fixed indices 50 and 51 below would read past the end of a shorter
    // table.
    ASSERT_EQ(kGameSoundCount, 52);
    EXPECT_STREQ(kGameSounds[0].name, "musichidden");
    EXPECT_STREQ(kGameSounds[50].name, "excellent");
    EXPECT_STREQ(kGameSounds[51].name, "swapno") << "a refused swap";
    int streamed = 0, overlapping = 0;
    for (const GameSound& sound : kGameSounds) {
        const std::string name = sound.name;
        if (name == "fall") {
            EXPECT_STREQ(sound.file, "data/sounds/item_fall.ogg");
        } else if (name == "warning") {
            EXPECT_STREQ(sound.file, "data/sounds/warning.wav");
        } else {
            // The std::string on the right makes this compare the text of the paths, not two
            // pointers.
            EXPECT_EQ(sound.file, "data/sounds/" + name + ".ogg");
        }
        streamed += sound.kind == 2;
        overlapping += sound.count == 2;
        // A streamed sound has to keep a count of 1, so the streamed and the overlapping sounds
        // counted here are separate groups.
        if (sound.kind == 2) {
            EXPECT_EQ(sound.count, 1) << name;
        }
    }
    EXPECT_EQ(streamed, 7) << "six musics and the warning";
    EXPECT_EQ(overlapping, 4) << "fall, match, freeluminos, exploglace";
}

}  // namespace
