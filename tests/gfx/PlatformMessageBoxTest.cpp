// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// gtest first: Xlib's macros (None, Bool) break its headers.
#include <gtest/gtest.h>

#include "platform/MessageWindow.h"
#include "platform/Platform.h"
#include "support/ScopedEnv.h"
#include "support/XTestHelpers.h"
#include "support/XvfbServer.h"

#include <X11/keysym.h>
#include <cstdlib>

namespace {

// Message boxes are checked from outside: a forked child shows the box and stays in the call until
// it is dismissed, while the parent finds the window by its title on a private X server, measures
// it, counts its pixels and sends it input. A child exit status of 0 then shows that the dismissal
// worked. What the child needs, such as the owner window, has to be set before the fork, which
// copies it.
bool IsIconRed(unsigned r, unsigned g, unsigned b) { return r > 180 && g < 90 && b < 90; }
// The two colour tests cannot overlap: ink needs red below 90, the icon needs it above 180.
bool IsInk(unsigned r, unsigned g, unsigned b) { return r < 90 && g < 90 && b < 90; }

class PlatformMessageBox : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        // The value "stderr" turns boxes into plain text, so a setting inherited from the
        // environment must not reach these tests.
        env.Set("SERAVIN_MESSAGES", nullptr);
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
    }
    // Runs even when SetUp stopped early, hence the null check. The server is a member and goes
    // only after this, so both connections close while it still answers.
    void TearDown() override {
        if (display) XCloseDisplay(display);
        platform::ShutdownWindowing();
        // The owner is kept for the whole process; left set, it would tie the next test's box to a
        // window of a server that is gone.
        platform::SetMessageOwner(0);
    }

    // Waits for the box titled caption to be on screen and drawn.
    Window WaitForBox(const char* caption) {
        // Stays 0 when the title never appears, which callers turn into a fatal failure.
        Window box = 0;
        xtest::WaitUntil([&] { return (box = platform::FindWindowByTitle(caption)) != 0; });
        if (!box) return 0;
        // The title can be found before the window is mapped. Viewability is tested first because
        // the contents of an unmapped window cannot be read; one dark pixel then shows that
        // drawing has begun.
        xtest::WaitUntil([&] {
            XWindowAttributes attributes{};
            return XGetWindowAttributes(display, box, &attributes) && attributes.map_state == IsViewable &&
                xtest::CountPixels(display, box, IsInk) > 0;
        });
        return box;
    }

    ScopedEnv env;
    XvfbServer server{1024, 768};
    Display* display = nullptr;
};

TEST_F(PlatformMessageBox, ErrorBoxBeforeAnyWindowShowsCaptionIconAndTextAndEnterDismissesIt) {
    pid_t child = xtest::Fork([] { platform::ShowMessage("Failed to initialize the timer.", "Error", true); });
    Window box = WaitForBox("Error");
    ASSERT_NE(box, 0u);

    EXPECT_TRUE(xtest::HasAtom(display, box, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_FALSE(xtest::LongProperty(display, box, "WM_PROTOCOLS").empty());
    xtest::Geometry g = xtest::RootGeometry(display, box);
    // Loose bounds, since the exact size follows from the font.
    EXPECT_GE(g.width, 220);
    EXPECT_LT(g.width, 700);
    EXPECT_GT(g.height, 60);
    // Centred on the screen while there is no game window.
    EXPECT_NEAR(g.x + g.width / 2, 512, 4);
    // Half of 1024 x 768 is 512, 384. A box 301 wide at x 361 gives 361 + 150 = 511, so rounding
    // stays within the 4 pixels allowed.
    EXPECT_NEAR(g.y + g.height / 2, 384, 4);

    EXPECT_GT(xtest::CountPixels(display, box, IsIconRed), 200) << "the error icon";
    EXPECT_GT(xtest::CountPixels(display, box, IsInk), 150) << "the text";

    xtest::SendKey(display, box, XK_Return);
    EXPECT_EQ(xtest::WaitForChild(child), 0);
    EXPECT_EQ(platform::FindWindowByTitle("Error"), 0u);
}

TEST_F(PlatformMessageBox, AlertHasNoIconWrapsLongTextAndEveryDismissalWorks) {
    enum Dismissal { kEnter, kKeypadEnter, kEscape, kSpace, kClickOk, kClose };
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "The scene file names an element that does not exist. ";

    int shortHeight = 0;
    // kEnter has to come before kClickOk: it records the height of the short box that the long one
    // is compared with.
    for (Dismissal how : {kEnter, kKeypadEnter, kEscape, kSpace, kClickOk, kClose}) {
        SCOPED_TRACE(how);
        // The long text is 30 sentences of 53 characters, 1590 in all, far too much for one line
        // in a box of at most 700 pixels.
        std::string text = how == kClickOk ? longText : "Failed loading language file";
        pid_t child = xtest::Fork([&] { platform::ShowMessage(text, "Alert", false); });
        Window box = WaitForBox("Alert");
        ASSERT_NE(box, 0u);
        xtest::Geometry g = xtest::RootGeometry(display, box);
        EXPECT_EQ(xtest::CountPixels(display, box, IsIconRed), 0);
        if (how == kEnter) shortHeight = g.height;
        if (how == kClickOk) {
            // Many lines, none wider than the box.
            EXPECT_GT(g.height, shortHeight + 5 * 15);
            EXPECT_LE(g.width, 700);
        }
        switch (how) {
        case kEnter: xtest::SendKey(display, box, XK_Return); break;
        case kKeypadEnter: xtest::SendKey(display, box, XK_KP_Enter); break;
        case kEscape: xtest::SendKey(display, box, XK_Escape); break;
        case kSpace: xtest::SendKey(display, box, XK_space); break;
        // Coordinates are relative to the box, so the click follows its height: in a box 200 high
        // it lands at y = 167, halfway across.
        case kClickOk: xtest::SendClick(display, box, g.width / 2, g.height - 18 - 15); break;
        case kClose: xtest::SendClose(display, box); break;
        }
        // Waiting here also keeps the rounds apart: all the boxes share one title, and the next
        // search must not find the old one.
        EXPECT_EQ(xtest::WaitForChild(child), 0);
    }
}

TEST_F(PlatformMessageBox, OtherKeysAndClicksBesideTheButtonLeaveTheBoxOpen) {
    pid_t child = xtest::Fork([] { platform::ShowMessage("Still here", "Alert", false); });
    Window box = WaitForBox("Alert");
    ASSERT_NE(box, 0u);
    xtest::SendKey(display, box, XK_a);
    xtest::SendClick(display, box, 3, 3);
    // Nothing signals that a box stayed open, so the child gets a fixed time in which it could
    // wrongly close.
    usleep(200000);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its process id once it has
    // ended.
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the box closed on its own";
    xtest::SendKey(display, box, XK_Escape);
    EXPECT_EQ(xtest::WaitForChild(child), 0);
}

TEST_F(PlatformMessageBox, BoxStandsOverTheGameWindowAsItsModalDialog) {
    Window game = xtest::CreateWindow(display, 100, 60, 640, 480, "Seravin II");
    // Set before the fork so that the child inherits it.
    platform::SetMessageOwner(game);
    pid_t child = xtest::Fork([] { platform::ShowMessage("Failed loading global scene data", "Alert", false); });
    Window box = WaitForBox("Alert");
    ASSERT_NE(box, 0u);

    Window transientFor = 0;
    EXPECT_TRUE(XGetTransientForHint(display, box, &transientFor));
    EXPECT_EQ(transientFor, game);
    EXPECT_TRUE(xtest::HasAtom(display, box, "_NET_WM_STATE", "_NET_WM_STATE_MODAL"));
    xtest::Geometry g = xtest::RootGeometry(display, box);
    // The game window's centre is 420, 300, far enough from the screen's 512, 384 to tell the two
    // placements apart.
    EXPECT_NEAR(g.x + g.width / 2, 100 + 320, 4);
    EXPECT_NEAR(g.y + g.height / 2, 60 + 240, 4);

    // Real key presses reach the box: it took the focus on a server where nobody gives it.
    Window focus = 0;
    int revert = 0;
    xtest::WaitUntil([&] {
        XGetInputFocus(display, &focus, &revert);
        return focus == box;
    });
    EXPECT_EQ(focus, box);
    // xdotool names no window, so the key goes to whichever one holds the focus. SendKey, given
    // the box itself, would not prove that.
    EXPECT_EQ(std::system("xdotool key Return"), 0);
    EXPECT_EQ(xtest::WaitForChild(child), 0);
}

TEST_F(PlatformMessageBox, TurnedOffForAutomatedRunsEvenWithAnXServer) {
    env.Set("SERAVIN_MESSAGES", "stderr");
    testing::internal::CaptureStderr();
    // Called without a fork, as no box is there to hold up the call.
    platform::ShowMessage("Failed loading language file", "Alert", false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Alert: Failed loading language file\n");
    EXPECT_EQ(platform::FindWindowByTitle("Alert"), 0u);
}

TEST_F(PlatformMessageBox, DrawsWithTheServersFixedFontWhenNoTypefaceLoads) {
    pid_t child = xtest::Fork([] {
        bool shown = platform::RunMessageWindow("No typeface file here", "Alert", true, 0, nullptr);
        // Exit status 3 tells a window that could not be shown from a normal dismissal. _exit
        // skips the exit handlers the child copied from the parent.
        _exit(shown ? 0 : 3);
    });
    Window box = WaitForBox("Alert");
    ASSERT_NE(box, 0u);
    EXPECT_GT(xtest::CountPixels(display, box, IsInk), 50);
    xtest::SendKey(display, box, XK_Return);
    EXPECT_EQ(xtest::WaitForChild(child), 0);
}

// Stands outside the fixture because that one's server runs without a window manager.
TEST(PlatformMessageBoxWithManager, BoxIsManagedOverTheGameWindowAndDismissed) {
    XvfbServer server(1024, 768, true);
    ASSERT_TRUE(server.Ok());
    ScopedEnv env;
    env.Set("SERAVIN_MESSAGES", nullptr);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(xtest::WaitForWindowManager(display));
    Window game = xtest::CreateWindow(display, 0, 0, 800, 600, "Seravin II");
    platform::SetMessageOwner(game);
    pid_t child = xtest::Fork([] { platform::ShowMessage("Failed loading global scene data", "Error", true); });

    Window box = 0;
    xtest::WaitUntil([&] { return (box = platform::FindWindowByTitle("Error")) != 0; });
    ASSERT_NE(box, 0u);
    // The manager took it over (it records the state of every window it manages).
    EXPECT_TRUE(xtest::WaitUntil([&] { return !xtest::LongProperty(display, box, "WM_STATE").empty(); }));
    // Being recorded by the manager does not mean being on screen yet, so the key waits until the
    // box is viewable.
    xtest::WaitUntil([&] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, box, &attributes) && attributes.map_state == IsViewable;
    });
    xtest::SendKey(display, box, XK_Return);
    EXPECT_EQ(xtest::WaitForChild(child), 0);
    platform::SetMessageOwner(0);
    XCloseDisplay(display);
    platform::ShutdownWindowing();
}

}  // namespace
