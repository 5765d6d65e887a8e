// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Typing a name in the real game window under a private X server: key events sent to the window all
// at once, faster than the frames (the way a quick typist's keys arrive), go through the engine's
// event translation, the platform's input queue and the name entry, and every key counts, in order.

#include <gtest/gtest.h>

#include "app/PlatformContext.h"
#include "dialogs/NewPlayerDialog.h"
#include "flow/EventCodes.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "support/GameWindow.h"
#include "support/XTestHelpers.h"

#include <X11/keysym.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(NameEntryWindow, KeysTypedFasterThanTheFramesAllReachTheNameEntryInOrder) {
    if (!GameWindow::GameDataBuilt()) GTEST_SKIP() << "the default data has not been generated";
    GameWindow window;
    ASSERT_TRUE(window.Open()) << window.Failure();
    ASSERT_NE(window.Context()->windowHandle, 0u);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    {
        GameHost host(window.Context());
        host.profiles.currentPlayer = 0;  // a player without a name: the map asks for one
        GameApp* app = TheGame();
        app->BeginRun();
        ASSERT_TRUE(app->PassAllowed());
        app->SetScene(SceneNumber::kMap);
        auto* entry = static_cast<NewPlayerDialog*>(app->Dialog(DialogNumber::kNewPlayer));
        auto runUntil = [&](const std::function<bool()>& done, int maxFrames) {
            for (int frame = 0; frame < maxFrames && app->PassAllowed() && !done(); ++frame) app->RunPass();
            return done();
        };
        ASSERT_TRUE(
            runUntil([&] { return app->OpenDialog() == DialogNumber::kNewPlayer && entry->GetStep() == 2; }, 2000));

        // A name with a slip mended by Backspace, Tab and Escape in the middle (the entry takes no
        // action on them, but they must not swallow the keys around them; Enter would choose the mode).
        std::vector<KeySym> keys;
        for (const char* c = "anna"; *c; ++c) keys.push_back(XStringToKeysym(std::string(1, *c).c_str()));
        keys.push_back(XK_Tab);
        keys.push_back(XK_Escape);
        for (const char* c = "bob1"; *c; ++c) keys.push_back(XStringToKeysym(std::string(1, *c).c_str()));
        keys.push_back(XK_space);
        for (const char* c = "xyzqwd"; *c; ++c) keys.push_back(XStringToKeysym(std::string(1, *c).c_str()));
        keys.push_back(XK_BackSpace);
        keys.push_back(XK_e);
        const Window target = static_cast<Window>(window.Context()->windowHandle);
        for (KeySym key : keys) xtest::SendKey(display, target, key);
        XSync(display, False);  // the server has queued every event for the game before its next frame

        const std::string wanted = "annabob1 xyzqwe";  // as typed
        EXPECT_TRUE(runUntil([&] { return wanted == entry->Name(); }, 600)) << "typed: " << entry->Name();
        for (int frame = 0; frame < 3; ++frame) app->RunPass();  // the last key's release
        EXPECT_EQ(window.Context()->QueuedInputCount(), 0);
        EXPECT_EQ(wanted, entry->Name());
        EXPECT_EQ(app->OpenDialog(), DialogNumber::kNewPlayer) << "Escape leaves the name entry open";
        app->EndRun();
    }
    XCloseDisplay(display);
    for (const auto& message : window.Messages().Messages()) ADD_FAILURE() << message.text;
}

}  // namespace
