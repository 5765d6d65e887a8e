// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The pause menu (dialog 0): opened by Escape over a frozen screen, it says so with 5, hangs its
// decorations on the panel and answers the chosen event only once it has faded away.

#include "app/ImageManager.h"
#include "app/KeyCodes.h"
#include "dialogs/PauseOptionsTestEnv.h"
#include "flow/EventCodes.h"
#include "scene/LkElement.h"
#include "scene/LkLevel.h"

#include <algorithm>
#include <cmath>

namespace {

// A screen that opens the options when the pause menu asks for them, as the game's screens do.
class OptionsOpeningScreen : public ProbeScreen {
public:
    using ProbeScreen::ProbeScreen;
    // Hands the event to the probe first, then opens the options from inside the pause menu's
    // answer. Opening them there, and not a frame later, is what keeps the two dialogs in one
    // modal stretch without a kModalClosed between them.
    void OnEvent(EventCode code) override {
        ProbeScreen::OnEvent(code);
        if (code == EventCode::kOpenOptions) game->ShowDialog(DialogNumber::kOptions, kDialogModal, 0);
    }
};

// A screen with a level in play: leaving it would give the level up.
class LevelScreen : public ProbeScreen {
public:
    using ProbeScreen::ProbeScreen;
    // Tells the pause menu whether leaving would cost the player a level: while it is true the
    // main menu button asks first, otherwise it leaves at once.
    bool LevelInPlay() const override { return inPlay; }
    // Public so that a test can end the level in mid-run and open the menu again on the same
    // screen.
    bool inPlay = true;
};

using PauseDialogTest = PauseOptionsTest;

TEST_P(PauseDialogTest, EscapeOpensItOverTheFrozenScreenWithItsDecorationsOnThePanel) {
    StartOnMap();
    runner->Step(5);
    // The update count is the measure of the freeze: it must not rise from the frame in which
    // Escape opens the menu.
    const int updates = map->updates;
    Type(kKeyEscape, 0);
    ASSERT_EQ(App().dialogMode, kDialogModal);
    ASSERT_EQ(App().OpenDialog(), DialogNumber::kPause);
    EXPECT_EQ(App().Dialog(DialogNumber::kPause)->GetStep(), GuiDialog::kStepOpen)
        << "the Escape that opened it is used up";
    EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kDialogOpened, EventCode::kModalOpened}));
    EXPECT_EQ(map->updates, updates) << "the screen is frozen";

    LkLevelElement* panel = Element("interfaceback");
    ASSERT_NE(panel, nullptr);
    LkLevelElement* title = ElementWithText(GetText("pause"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetParent(), panel);
    EXPECT_EQ(title->GetPosition().x, 0.0f);
    EXPECT_EQ(title->GetPosition().y, 188.0f);
    EXPECT_EQ(title->layer, 1);
    for (const char* name :
        {"btnresume", "btnoptions", "btnmainmenu", "btnquit", "feuil1", "feuil2", "feuil3", "lenterne", "clou"}) {
        ASSERT_NE(Element(name), nullptr) << name;
        EXPECT_EQ(Element(name)->GetParent(), panel) << name;
    }
    // The light and the fireflies must hang on the lantern and not on the panel, so their
    // positions are offsets from the lantern.
    LkLevelElement* lantern = Element("lenterne");
    for (const char* name : {"lenternelight", "guiparticle"}) {
        LkLevelElement* element = Element(name);
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(element->GetParent(), lantern) << name;
        EXPECT_EQ(std::count(panel->GetChildren().begin(), panel->GetChildren().end(), element), 0)
            << name << " left the panel it hung on";
    }
    EXPECT_TRUE(HasBehavior(Element("guiparticle"), kBehaviorCosinusX));
    EXPECT_TRUE(HasBehavior(Element("guiparticle"), kBehaviorSinusY));
    // The fireflies drift around the lantern, never far from it.
    const int frozen = map->updates;
    // The dialog's own elements keep moving while the screen below stands still; the loop watches
    // the first and the count after it the second.
    for (int frame = 0; frame < 60; ++frame) {
        runner->Step(1);
        const Vec2 offset = Element("guiparticle")->GetPosition();
        // The drift reaches 40 to each side and 30 up and down; the extra 0.01 allows for float
        // rounding.
        ASSERT_LE(std::abs(offset.x), 40.01f);
        ASSERT_LE(std::abs(offset.y), 30.01f);
    }
    EXPECT_EQ(map->updates, frozen);
}

TEST_P(PauseDialogTest, EachChoiceIsAnsweredAfterTheFadeOut) {
    // Escape and the resume button must give the same answer, so kResume appears twice.
    struct Case {
        const char* button;  // null: Escape
        EventCode code;
    } cases[] = {
        {"btnresume", EventCode::kResume},
        {"btnoptions", EventCode::kOpenOptions},
        {"btnmainmenu", EventCode::kToMap},
        {"btnquit", EventCode::kQuit},
        {nullptr, EventCode::kResume},
    };
    for (const Case& c : cases) {
        const std::string what = c.button ? c.button : "Escape";
        // Each case starts from a new fixture, so the event list compared at the end holds the
        // events of this one choice only.
        TearDown();
        SetUp();
        StartOnMap();
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
        LetItOpen();
        if (c.button) {
            ClickDialogElement(c.button);
            runner->Step(1);  // the button behavior reports the click after the frame's update
        } else {
            Type(kKeyEscape, 0);
        }
        EXPECT_EQ(App().Dialog(DialogNumber::kPause)->GetStep(), GuiDialog::kStepClosing) << what;
        EXPECT_EQ(App().dialogMode, kDialogModal) << what << ": still open while it fades";
        // Waits for the expected event, at most 300 frames. A result that is not positive means
        // that it did not come, and the case fails there.
        const int frames = FramesUntilEvent(c.code, 300);
        ASSERT_GT(frames, 0) << what;
        // Every element fades for 5000 / 8 ms before it is deleted.
        EXPECT_GE(frames * FrameMs(), 625.0f - 4 * FrameMs()) << what;
        // By the time the screen gets the answer no element of the dialog may be left, so the
        // screen can open something else at once.
        EXPECT_EQ(ElementCount(), 0u) << what;
        EXPECT_EQ(App().dialogMode, kDialogNone) << what;
        // kModalClosed follows one frame after the answer, hence the extra step before the lists
        // are compared.
        runner->Step(1);
        EXPECT_EQ(map->events,
            (std::vector<EventCode>{
                EventCode::kDialogOpened, EventCode::kModalOpened, c.code, EventCode::kModalClosed}))
            << what;
        Stop();
    }
}

TEST_P(PauseDialogTest, ItsPicturesAreLetGoOnceItHasClosed) {
    StartOnMap();
    runner->Step(5);
    // The level to return to, taken after a few frames on the map and before the menu has been
    // shown.
    const size_t onTheMap = gImageManager->TextureBytes();
    // The second round shows that nothing piles up: memory kept from the first closing would raise
    // the total above the starting level.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
        LetItOpen();
        const size_t open = gImageManager->TextureBytes();
        // That the total grows is only expected with the default data; the return to the starting
        // level is checked with both data sets.
        if (onDefaultData) {
            EXPECT_GT(open, onTheMap) << "the panel's pictures are loaded while it shows";
        }
        Type(kKeyEscape, 0);
        // The limit of 300 frames keeps a menu that never closes from hanging the test; the
        // assertion after the loop then reports it.
        for (int frame = 0; frame < 300 && App().dialogMode != kDialogNone; ++frame) runner->Step(1);
        ASSERT_EQ(App().dialogMode, kDialogNone);
        runner->Step(1);
        EXPECT_EQ(gImageManager->TextureBytes(), onTheMap) << "round " << round;
    }
    // Shown again, it has its pictures back.
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
    LetItOpen();
    ASSERT_NE(Element("interfaceback"), nullptr);
    if (onDefaultData) {
        EXPECT_GT(gImageManager->TextureBytes(), onTheMap);
    }
}

TEST_P(PauseDialogTest, ClicksBesideTheButtonsAnswerNothing) {
    StartOnMap();
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
    LetItOpen();
    ClickWorld(400, 300);
    ClickWorld(-400, -300);
    // A hundred frames leave time for a wrongly taken click to start the closing step before the
    // state is checked.
    runner->Step(100);
    EXPECT_EQ(App().Dialog(DialogNumber::kPause)->GetStep(), GuiDialog::kStepOpen);
    EXPECT_EQ(App().dialogMode, kDialogModal);
}

TEST_P(PauseDialogTest, TheOptionsButtonLeadsToTheOptionsAndBack) {
    Start();
    auto* screen = App().MakeScene<OptionsOpeningScreen>(SceneNumber::kMap);
    // The test builds its own screen in place of the one StartOnMap would provide, so the
    // fixture's pointer has to be set to it before events are read through map.
    map = screen;
    App().SetScene(SceneNumber::kMap);
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
    LetItOpen();
    ClickDialogElement("btnoptions");
    ASSERT_GT(FramesUntilEvent(EventCode::kOpenOptions, 300), 0);
    // The options are already open when the wait returns, because the screen opens them while it
    // handles that very event.
    EXPECT_EQ(App().OpenDialog(), DialogNumber::kOptions);
    EXPECT_EQ(App().dialogMode, kDialogModal);
    ASSERT_NE(ElementWithText(GetText("options")), nullptr);
    LetItOpen();
    ClickDialogElement("btnok");
    ASSERT_GT(FramesUntilEvent(EventCode::kOptionsClosed, 300), 0);
    runner->Step(1);
    EXPECT_EQ(App().dialogMode, kDialogNone);
    // One modal stretch from the pause to the end of the options: the screen stayed frozen throughout.
    EXPECT_EQ(map->events,
        (std::vector<EventCode>{EventCode::kDialogOpened, EventCode::kModalOpened, EventCode::kOpenOptions,
            EventCode::kOptionsClosed, EventCode::kModalClosed}));
}

TEST_P(PauseDialogTest, MainMenuAsksBeforeGivingUpALevelInPlay) {
    if (!onDefaultData) GTEST_SKIP() << "the question's panel is drawn from the game's own data";
    Start();
    auto* screen = App().MakeScene<LevelScreen>(SceneNumber::kMap);
    map = screen;
    App().SetScene(SceneNumber::kMap);
    LkScene* world = App().dialogWorld;
    // Finds an element by the name of the element it was made from, not by its own key in the
    // level. It searches anew on each call, since the question's panel comes and goes, and gives
    // null when there is no level or no match.
    auto madeFrom = [&](const char* name) -> LkLevelElement* {
        LkLevel* level = world->GetCurrentLevel();
        if (!level) return nullptr;
        for (const auto& entry : *level) {
            auto* element = static_cast<LkLevelElement*>(entry.second.get());
            if (element->GetElement() && element->GetElement()->GetName() == name) return element;
        }
        return nullptr;
    };
    // Clicks a button of the question ("btnsmall01" OK, "btnnormal01" Cancel) and lets the panel go.
    auto answer = [&](const char* picture) {
        LkLevelElement* panel = madeFrom("interfacesmall");
        ASSERT_NE(panel, nullptr);
        LkLevelElement* button = nullptr;
        for (LkLevelElement* child : panel->GetChildren())
            if (child->GetElement() && child->GetElement()->GetName() == picture) button = child;
        ASSERT_NE(button, nullptr) << picture;
        runner->Step(40);  // the panel's fade-in
        const Vec2 at = button->GetWorldPosition();
        ClickWorld(at.x, at.y);
        // Waits until the panel has really gone, so that the next step of the test does not meet a
        // panel that is still fading.
        ASSERT_GT(RunUntil([&] { return madeFrom("interfacesmall") == nullptr; }, 300), 0);
        runner->Step(2);
    };

    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
    LetItOpen();
    ClickDialogElement("btnmainmenu");
    runner->Step(2);
    ASSERT_NE(madeFrom("interfacesmall"), nullptr) << "the question";
    EXPECT_NE(ElementWithText(GetText("leavelevel")), nullptr);
    Type(kKeyEscape, 0);
    runner->Step(2);
    EXPECT_EQ(App().Dialog(DialogNumber::kPause)->GetStep(), GuiDialog::kStepOpen) << "Escape does not resume under it";

    answer("btnnormal01");
    // Sixty frames on, the menu must still be open: Cancel answers the question only and does not
    // close the menu under it.
    runner->Step(60);
    EXPECT_EQ(App().Dialog(DialogNumber::kPause)->GetStep(), GuiDialog::kStepOpen) << "Cancel keeps the level";
    EXPECT_EQ(App().dialogMode, kDialogModal);

    // The second time the question is confirmed, and only now does the menu fade and answer. The
    // list below holds a single kToMap, so the cancelled attempt sent nothing.
    ClickDialogElement("btnmainmenu");
    runner->Step(2);
    answer("btnsmall01");
    ASSERT_GT(FramesUntilEvent(EventCode::kToMap, 300), 0);
    runner->Step(1);
    EXPECT_EQ(map->events,
        (std::vector<EventCode>{
            EventCode::kDialogOpened, EventCode::kModalOpened, EventCode::kToMap, EventCode::kModalClosed}));

    // Once the level is over (won, paid) there is nothing to give up: no question.
    screen->inPlay = false;
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kPause, kDialogModal, 0));
    LetItOpen();
    ClickDialogElement("btnmainmenu");
    runner->Step(2);
    EXPECT_EQ(madeFrom("interfacesmall"), nullptr);
    // The menu closes straight from the click, with no question to answer in between.
    EXPECT_GT(FramesUntilEvent(EventCode::kToMap, 300), 0);
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(PauseDialogTest);

}  // namespace
