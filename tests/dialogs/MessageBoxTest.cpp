// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The message box (dialog 9) over a probe map: its text and buttons, and its answer, which reaches the
// screen only once the box has faded away.

#include "dialogs/DialogTestEnv.h"
#include "flow/MessageBoxRequest.h"

namespace {

using MessageBoxTest = DialogTest;

// Both cases run in one game and look at the box straight after ShowDialog, before any frame has
// passed, so the elements must be in place at once.
TEST_P(MessageBoxTest, OneButtonSitsInTheMiddleAndTwoSideBySide) {
    struct Case {
        int buttons;
        Vec2 ok;
        bool cancelShown;
        Vec2 cancel;
    } cases[] = {
        {MessageBoxRequest::kOkButton, {5, -52}, false, {}},
        {MessageBoxRequest::kOkButton | MessageBoxRequest::kCancelButton, {-77, -57}, true, {69, -57}},
    };
    StartOnMap();
    for (const Case& c : cases) {
        MessageBoxRequest request;
        request.text = "Leave the game?";
        request.buttons = c.buttons;
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kMessageBox, 1, &request));
        LkLevelElement* panel = Element("interfaceback");
        LkLevelElement* ok = Element("btnok");
        LkLevelElement* cancel = Element("btncancel");
        ASSERT_TRUE(panel && ok && cancel);
        EXPECT_TRUE(ok->visible);
        EXPECT_EQ(ok->GetParent(), panel);
        EXPECT_EQ(ok->GetPosition().x, c.ok.x);
        EXPECT_EQ(ok->GetPosition().y, c.ok.y);
        EXPECT_EQ(cancel->visible, c.cancelShown);
        if (c.cancelShown) {
            EXPECT_EQ(cancel->GetParent(), panel);
            EXPECT_EQ(cancel->GetPosition().x, c.cancel.x);
            EXPECT_EQ(cancel->GetPosition().y, c.cancel.y);
        }
        // The Cancel element exists in both cases. Without the Cancel flag it is hidden and also
        // has no button behavior, so it cannot be pressed unseen.
        EXPECT_EQ(ButtonOf(cancel) != nullptr, c.cancelShown);
        ASSERT_NE(ButtonOf(ok), nullptr);
        ASSERT_NE(ButtonOf(ok)->Label(), nullptr);
        EXPECT_STREQ(ButtonOf(ok)->Label()->GetText(), GetText("ok"));
        LkLevelElement* text = ElementWithText(L"Leave the game?");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetParent(), panel);
        EXPECT_EQ(text->GetPosition().y, 20.0f);
        EXPECT_EQ(text->layer, 1);
        // Marks the dialog as gone without playing its closing, so that the next case can open the
        // box again.
        App().dialogMode = 0;
    }
}

// Follows one answer from the click to the map for each button. The box must stay open with all
// its elements while it fades, then be empty and finished when the answer arrives.
TEST_P(MessageBoxTest, TheAnswerIsPostedOnlyAfterTheFadeOut) {
    struct Case {
        int mode;
        const char* button;
        EventCode expected;
        // The whole list in order: the answer must come between the opening and closing events,
        // and just once.
        std::vector<EventCode> events;
    } cases[] = {
        {1, "btnok", EventCode::kSkipChallengeYes,
            {EventCode::kModalOpened, EventCode::kSkipChallengeYes, EventCode::kModalClosed}},
        {2, "btncancel", EventCode::kSkipChallengeNo,
            {EventCode::kModalOpened, EventCode::kSkipChallengeNo, EventCode::kModalClosed}},
    };
    for (const Case& c : cases) {
        // The fixture is already set up when the test begins, so it is taken down and built again
        // to give each case a fresh map with no events from the one before.
        TearDown();
        SetUp();
        StartOnMap();
        MessageBoxRequest request;
        request.buttons = MessageBoxRequest::kOkButton | MessageBoxRequest::kCancelButton;
        request.okCode = EventCode::kSkipChallengeYes;
        request.cancelCode = EventCode::kSkipChallengeNo;
        ASSERT_TRUE(App().ShowDialog(DialogNumber::kMessageBox, c.mode, &request));
        LetItOpen();
        // Counted while the box is fully open. The number must not change just after the click and
        // must be zero once the answer is out.
        const size_t shown = ElementCount();
        ClickDialogElement(c.button);
        runner->Step(1);
        EXPECT_EQ(App().Dialog(DialogNumber::kMessageBox)->GetStep(), 4) << "closing after the click";
        EXPECT_EQ(App().dialogMode, c.mode) << "still open while it fades";
        EXPECT_EQ(ElementCount(), shown);
        // A frame has already run since the click, so this count starts slightly late; the four
        // frames of slack below allow for it.
        const int frames = FramesUntilEvent(c.expected, 300);
        ASSERT_GT(frames, 0) << static_cast<int>(c.expected);
        // The elements fade for 5000 / 8 ms before they are deleted.
        EXPECT_GE(frames * FrameMs(), 625.0f - 4 * FrameMs()) << static_cast<int>(c.expected);
        EXPECT_EQ(ElementCount(), 0u);
        EXPECT_EQ(App().dialogMode, 0);
        EXPECT_TRUE(App().Dialog(DialogNumber::kMessageBox)->finished);
        // The wait stops at the answer, so one more frame is run before the full list, which ends
        // with kModalClosed, is compared.
        runner->Step(1);
        EXPECT_EQ(map->events, c.events);
        Stop();
    }
}

TEST_P(MessageBoxTest, AClickBesideTheButtonsAnswersNothing) {
    StartOnMap();
    // A request left at its defaults has a single OK button, which stands at 5, -52.
    MessageBoxRequest request;
    ASSERT_TRUE(App().ShowDialog(DialogNumber::kMessageBox, 2, &request));
    LetItOpen();
    // Level with OK but well to its right.
    ClickWorld(150, -52);
    ClickWorld(-77, -57);  // where OK would stand with a Cancel button
    runner->Step(100);
    // Step 2 is the open box, as against step 4 after an answer; the map has heard only of the
    // opening.
    EXPECT_EQ(App().Dialog(DialogNumber::kMessageBox)->GetStep(), 2);
    EXPECT_EQ(map->events, (std::vector<EventCode>{EventCode::kModalOpened}));
    // A click on the real button shows that the box was still waiting for its answer.
    ClickDialogElement("btnok");
    ASSERT_GT(FramesUntilEvent(EventCode::kMessageOk, 300), 0) << "the default OK code";
}

DIALOG_TESTS_ON_BOTH_DATA_SETS(MessageBoxTest);

}  // namespace
