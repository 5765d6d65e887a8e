// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The options (dialog 1): the volume sliders and the full-screen box change the configuration, the
// tutorial and timed-mode boxes the current player, at once; OK, Enter or Escape close it with 8.

#include "app/KeyCodes.h"
#include "app/SoundManager.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/PauseOptionsTestEnv.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"

#include <algorithm>

namespace {

// Changes settings through simulated mouse and key input, then compares the configuration or the
// player record with the knobs and marks on screen. Open prepares the profiles and shows the
// dialog; a test that needs certain configuration values calls StartOnMap, works through Config()
// and shows the dialog itself, so that the values are in place before the dialog appears. Drag
// moves a slider, while Mark and KnobX read back what is displayed. The slider arithmetic has a
// test of its own, apart from the fixture, and the dialog tests build on its results.
class OptionsDialogTest : public PauseOptionsTest {
protected:
    void Open(const std::function<void(ProfileStore&)>& players = {}) {
        StartOnMap(players);
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0));
        LetItOpen();
    }
    // Returns a reference to the running game's configuration, so a test can both set values
    // before the dialog opens and watch the dialog change them.
    ConfigRecord& Config() { return runner->Context().config; }
    // The "checked" mark on a check box.
    LkLevelElement* Mark(const char* box) {
        LkLevelElement* element = Element(box);
        if (!element) return nullptr;
        // A box carries its label and its mark as children. The label has a text, so the first
        // child without one is taken as the mark.
        for (LkLevelElement* child : element->GetChildren())
            if (!child->GetText()) return child;
        return nullptr;
    }
    // Holds the left button on the bar's middle, slides to bar + dx, and lets go the frame after.
    void Drag(const char* bar, float dx) {
        // World coordinates have their origin at the middle of the 1024 by 768 window with y
        // pointing up, while mouse coordinates start at the top left with y pointing down. World
        // (100, 50) thus becomes pixel (612, 334).
        const Vec2 at = Element(bar)->GetWorldPosition();
        runner->MouseButton(true, true, static_cast<int>(512.0f + at.x), static_cast<int>(384.0f - at.y));
        // Press, move and release each get a frame of their own, so the dialog sees them as three
        // separate states of the mouse.
        runner->Step(1);
        PointAtWorld(at.x + dx, at.y);
        runner->Step(1);
        runner->MouseButton(true, false, static_cast<int>(512.0f + at.x + dx), static_cast<int>(384.0f - at.y));
        runner->Step(1);
    }
    // The knob hangs on its bar, so its x is measured from the bar's middle: 0 is the centre and
    // -47 and 47 are the ends.
    float KnobX(const char* knob) { return Element(knob)->GetPosition().x; }
};

TEST(VolumeSliderTrack, KnobAndVolumeMeetAtTheEndsAndTheMiddle) {
    // The track is 94 wide, so one step of volume is 0.94 and positions round down: volume 1 stays
    // at -47, and volume 99 lies 93.06 along the track and gives 93 - 47 = 46.
    struct Case {
        int volume;
        int knob;
    } knobs[] = {{0, -47}, {50, 0}, {100, 47}, {1, -47}, {99, 46}};
    for (const auto& c : knobs) EXPECT_EQ(VolumeSlider::KnobX(c.volume), c.knob) << c.volume;
    // The way back rounds down too, and positions beyond the ends count as the ends. A knob at
    // 23.5 is 70.5 along the track; counted as 70 of 94 that is 74.5 percent, hence 74, where the
    // unrounded position would give 75.
    struct Back {
        float knob;
        int volume;
    } volumes[] = {{-47, 0}, {0, 50}, {47, 100}, {-200, 0}, {200, 100}, {-46.5f, 0}, {23.5f, 74}, {46.9f, 98}};
    for (const auto& c : volumes) EXPECT_EQ(VolumeSlider::VolumeAt(c.knob), c.volume) << c.knob;
}

TEST_P(OptionsDialogTest, ShowsTheSettingsOnItsSlidersAndBoxes) {
    struct Case {
        int music, effects;
        bool fullScreen;
    } cases[] = {{50, 0, true}, {100, 37, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StartOnMap();
        // The values are written before the dialog is shown, because this test checks what it
        // displays on opening.
        Config().musicVolume = c.music;
        Config().effectsVolume = c.effects;
        Config().fullScreen = c.fullScreen;
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0));
        LetItOpen();
        LkLevelElement* panel = Element("interfaceback");
        ASSERT_NE(panel, nullptr);
        LkLevelElement* title = ElementWithText(GetText("options"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetParent(), panel);
        EXPECT_EQ(title->GetPosition().y, 188.0f);
        for (const char* name : {"slidebar1", "slidebar2", "fullscreen", "showhint", "timemode", "frame", "btnok",
                 "feuil1", "feuil6", "lenterne", "clou"}) {
            ASSERT_NE(Element(name), nullptr) << name;
            EXPECT_EQ(Element(name)->GetParent(), panel) << name;
        }
        struct Slider {
            const char *bar, *knob, *label;
            int volume;
        } sliders[] = {{"slidebar1", "slider1", "music", c.music}, {"slidebar2", "slider2", "son", c.effects}};
        for (const Slider& s : sliders) {
            LkLevelElement* knob = Element(s.knob);
            ASSERT_NE(knob, nullptr) << s.knob;
            EXPECT_EQ(knob->GetParent(), Element(s.bar)) << s.knob;
            // Being a child of the bar is not enough: the panel's own list must no longer hold the
            // knob, or it would hang in two places.
            EXPECT_EQ(std::count(panel->GetChildren().begin(), panel->GetChildren().end(), knob), 0) << s.knob;
            // The offset follows from the volume: 0 gives -47, 50 gives 0 and 100 gives 47.
            EXPECT_EQ(knob->GetPosition().x, static_cast<float>(VolumeSlider::KnobX(s.volume))) << s.knob;
            EXPECT_EQ(knob->GetPosition().y, -2.0f) << s.knob;
            LkLevelElement* label = ChildWithText(Element(s.bar), GetText(s.label));
            ASSERT_NE(label, nullptr) << s.label;
            EXPECT_EQ(label->GetPosition().x, -150.0f);
            EXPECT_EQ(label->textAlign, 1);
        }
        struct Box {
            const char *box, *label;
        } boxes[] = {{"fullscreen", "fullscreen"}, {"showhint", "dontshowhint"}, {"timemode", "timemode"}};
        for (const Box& b : boxes) {
            LkLevelElement* label = ChildWithText(Element(b.box), GetText(b.label));
            ASSERT_NE(label, nullptr) << b.label;
            EXPECT_EQ(label->GetPosition().x, 20.0f);
            EXPECT_EQ(label->GetPosition().y, -2.0f);
            LkLevelElement* mark = Mark(b.box);
            ASSERT_NE(mark, nullptr) << b.box;
            EXPECT_EQ(mark->layer, 2);
            EXPECT_EQ(mark->GetPosition().x, 0.0f);
        }
        // The mark exists whether the box is on or off; only its visible flag follows the setting.
        EXPECT_EQ(Mark("fullscreen")->visible, c.fullScreen);
        EXPECT_TRUE(Mark("showhint")->visible) << "a new player sees the tutorials";
        EXPECT_TRUE(Mark("timemode")->visible) << "and plays against the clock";
        Stop();
    }
}

TEST_P(OptionsDialogTest, DraggingASliderSetsItsVolumeAndStopsAtTheEnds) {
    // The volume follows from where the knob ends: 23 is 70 of 94 along the track and gives 74,
    // -10 is 37 of 94 and gives 39. A drag of 60 runs past the end and stops at 47, which is 100.
    struct Case {
        float dx;  // from the bar's middle, where the drag starts
        int volume;
    } cases[] = {{60, 100}, {-60, 0}, {0, 50}, {23, 74}, {-10, 39}};
    Open();
    for (const Case& c : cases) {
        // None of the cases yields 21, so a drag that reached the wrong slider would be noticed.
        // It is set again in every round.
        Config().effectsVolume = 21;
        Drag("slidebar1", c.dx);
        EXPECT_EQ(Config().musicVolume, c.volume) << c.dx;
        EXPECT_EQ(KnobX("slider1"), std::clamp(c.dx, -47.0f, 47.0f)) << c.dx;
        EXPECT_EQ(Config().effectsVolume, 21) << "the other slider stays";
        // Without a sound device only the configuration is compared. With one, the sound manager
        // must already have the new volume as a fraction, such as 0.74 for 74.
        if (gSoundManager->HasDevice()) {
            EXPECT_FLOAT_EQ(gSoundManager->GetMusicVolume(), c.volume / 100.0f);
        }
    }
    // The same drags on the other slider, with the roles of the two volumes exchanged.
    for (const Case& c : cases) {
        Config().musicVolume = 21;
        Drag("slidebar2", c.dx);
        EXPECT_EQ(Config().effectsVolume, c.volume) << c.dx;
        EXPECT_EQ(KnobX("slider2"), std::clamp(c.dx, -47.0f, 47.0f)) << c.dx;
        EXPECT_EQ(Config().musicVolume, 21);
        if (gSoundManager->HasDevice()) {
            EXPECT_FLOAT_EQ(gSoundManager->GetEffectsVolume(), c.volume / 100.0f);
        }
    }
    // Once the button is up the knob no longer follows the mouse.
    PointAtWorld(Element("slidebar1")->GetWorldPosition().x + 40, Element("slidebar1")->GetWorldPosition().y);
    runner->Step(3);
    // The last drag of this slider ended at -10, and the mouse now points at 40 with the button
    // up.
    EXPECT_EQ(KnobX("slider1"), -10.0f);
    EXPECT_EQ(App().Dialog(DialogNumber::kOptions)->GetStep(), GuiDialog::kStepOpen);
}

TEST_P(OptionsDialogTest, ThePlayerBoxesToggleTheCurrentPlayersOptions) {
    Open([](ProfileStore& profiles) {
        profiles.currentPlayer = 1;
        profiles.players[1].showTutorials = 1;
        profiles.players[1].timedMode = 0;
    });
    // A reference into the live store, so the checks below see each click's effect at once,
    // without closing the dialog.
    const PlayerRecord& player = host->profiles.players[1];
    EXPECT_TRUE(Mark("showhint")->visible);
    EXPECT_FALSE(Mark("timemode")->visible);
    // The tutorial box goes from 1 to 0 and later back to 1, which shows that a click toggles the
    // value and does not just clear it.
    ClickDialogElement("showhint");
    EXPECT_EQ(player.showTutorials, 0);
    EXPECT_FALSE(Mark("showhint")->visible);
    ClickDialogElement("timemode");
    EXPECT_EQ(player.timedMode, 1);
    EXPECT_TRUE(Mark("timemode")->visible);
    ClickDialogElement("showhint");
    EXPECT_EQ(player.showTutorials, 1);
    EXPECT_TRUE(Mark("showhint")->visible);
    EXPECT_EQ(host->profiles.players[0].showTutorials, 1) << "other players keep theirs";
    EXPECT_EQ(host->profiles.players[0].timedMode, 1);
}

TEST_P(OptionsDialogTest, WithoutACurrentPlayerThePlayerBoxesShowOnAndChangeNothing) {
    Open([](ProfileStore& profiles) {
        profiles.currentPlayer = -1;
        // All records are set to 0, so a mark that shows cannot come from any of them, and a click
        // that wrote to some record would turn a 0 into a 1.
        for (PlayerRecord& player : profiles.players) player.showTutorials = player.timedMode = 0;
    });
    for (const char* box : {"showhint", "timemode"}) {
        ClickDialogElement(box);
        EXPECT_TRUE(Mark(box)->visible) << box;
    }
    for (const PlayerRecord& player : host->profiles.players) {
        EXPECT_EQ(player.showTutorials, 0);
        EXPECT_EQ(player.timedMode, 0);
    }
}

TEST_P(OptionsDialogTest, TheFullScreenBoxAsksTheFrameLoopToSwitchAndItsMarkFollows) {
    StartOnMap();
    // The game starts windowed here; the request is read by the next pass's frame loop.
    ASSERT_FALSE(Config().fullScreen);
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0));
    LetItOpen();
    EXPECT_FALSE(Mark("fullscreen")->visible);
    const Vec2 box = Element("fullscreen")->GetWorldPosition();
    runner->Click(static_cast<int>(512.0f + box.x), static_cast<int>(384.0f - box.y));
    // The click takes two frames: the first sees the press, which must not ask for anything yet,
    // and the second sees the release.
    runner->Step(1);
    EXPECT_FALSE(runner->Context().fullScreenToggleRequested);
    runner->Step(1);
    EXPECT_TRUE(runner->Context().fullScreenToggleRequested) << "asked in the frame of the release";
    // The dialog only raises the request. The configuration, and the mark with it, change once the
    // frame loop has acted on it.
    EXPECT_FALSE(Config().fullScreen);
    runner->MouseMove(20, 20);  // input before the next frame leaves the request alone
    runner->Step(2);
    // The frame loop clears the request when it has carried it out, so one click switches once.
    EXPECT_FALSE(runner->Context().fullScreenToggleRequested);
    EXPECT_TRUE(Config().fullScreen);
    EXPECT_TRUE(Mark("fullscreen")->visible);
    EXPECT_EQ(App().Dialog(DialogNumber::kOptions)->GetStep(), GuiDialog::kStepOpen);
}

TEST_P(OptionsDialogTest, OkEnterAndEscapeCloseItWith8AfterTheFadeOut) {
    struct Case {
        const char* what;
        int key;  // 0: the OK button
    } cases[] = {{"btnok", 0}, {"Enter", kKeyEnter}, {"Escape", kKeyEscape}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open();
        if (c.key) {
            Type(c.key, 0);
        } else {
            ClickDialogElement("btnok");
            runner->Step(1);  // the button behavior reports the click after the frame's update
        }
        // The choice starts the closing step at once, but the event comes only when the fade has
        // ended.
        EXPECT_EQ(App().Dialog(DialogNumber::kOptions)->GetStep(), GuiDialog::kStepClosing) << c.what;
        const int frames = FramesUntilEvent(EventCode::kOptionsClosed, 300);
        ASSERT_GT(frames, 0) << c.what;
        // The fade lasts 625 ms, with four frames allowed for where counting starts and ends. With
        // frames of 16.7 ms that asks for at least 34 frames.
        EXPECT_GE(frames * FrameMs(), 625.0f - 4 * FrameMs()) << c.what;
        EXPECT_EQ(App().dialogMode, kDialogNone) << c.what;
        // The end of the modal stretch is reported a frame after the dialog's own answer, so the
        // full list can only be compared after one more step.
        runner->Step(1);
        EXPECT_EQ(map->events,
            (std::vector<EventCode>{EventCode::kModalOpened, EventCode::kOptionsClosed, EventCode::kModalClosed}))
            << c.what;
        Stop();
    }
}

// Runs the fixture's tests on both data sets. VolumeSliderTrack is a plain TEST without the
// fixture and is not repeated.
DIALOG_TESTS_ON_BOTH_DATA_SETS(OptionsDialogTest);

}  // namespace
