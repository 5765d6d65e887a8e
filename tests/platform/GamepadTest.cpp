// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Game controllers through SDL's virtual joystick, a pad as SDL's controller layer sees it: buttons and
// the left stick become the game's pad buttons, the stick also as the D-pad, pads come and go.

#include "platform/Platform.h"
#include "support/VirtualPad.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::PadButton;

// Sets the state of a virtual pad and reads the outcome through platform::PollGamepads. Plug()
// fills index and joystick, Button() and Axis() change the pad's state, and Poll() returns the
// press and release events since the previous poll while refreshing stickX and stickY. A test
// polls once after plugging in, so that the events it counts later come from its own input.
class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::OpenGamepads()) << SDL_GetError(); }
    // Both guards are needed because Unplug() may already have closed the handle and detached the
    // pad, leaving null and -1. The handle is closed before its device goes away.
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        platform::CloseGamepads();
    }
    void Plug() { PlugVirtualPad(index, joystick); }
    void Unplug() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(index);
        index = -1;
    }
    std::vector<platform::PadEvent> Poll() {
        platform::PadEvent events[16];
        // At most 16 events fit in one call. The stick values come back through the two fixture
        // members, so they are current only after a poll.
        const int count = platform::PollGamepads(events, 16, stickX, stickY);
        return {events, events + count};
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); }
    static bool Is(const platform::PadEvent& e, PadButton button, bool pressed) {
        return e.button == button && e.pressed == pressed;
    }

    int index = -1;
    SDL_Joystick* joystick = nullptr;
    float stickX = 0.0f, stickY = 0.0f;
};

TEST_F(GamepadTest, ButtonsComeInOrderAndAPadPluggedInLaterIsRead) {
    // Polling with no pad attached fixes the starting point, so the count of 1 below comes from
    // the hot-plug.
    Poll();
    EXPECT_EQ(platform::GamepadCount(), 0);
    Plug();
    Poll();
    EXPECT_EQ(platform::GamepadCount(), 1) << "hot-plugged";
    struct Case {
        SDL_GameControllerButton sdl;
        PadButton button;
    } cases[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::kA}, {SDL_CONTROLLER_BUTTON_B, PadButton::kB},
        {SDL_CONTROLLER_BUTTON_START, PadButton::kStart}, {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::kUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::kDown}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::kLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::kRight}};
    for (const Case& c : cases) {
        Button(c.sdl, true);
        std::vector<platform::PadEvent> events = Poll();
        // Exactly one event per change, and the assertion stops the test before events[0] is read
        // from an empty vector.
        ASSERT_EQ(events.size(), 1u) << static_cast<int>(c.sdl);
        EXPECT_TRUE(Is(events[0], c.button, true));
        Button(c.sdl, false);
        events = Poll();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(Is(events[0], c.button, false));
    }
    Button(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_TRUE(Poll().empty()) << "buttons the game has no use for";
}

TEST_F(GamepadTest, TheLeftStickIsAnalogAndAlsoTheDpad) {
    Plug();
    Poll();
    // 3000 of 32767 is about 9% of full travel; it must read as exactly 0, not as a small tilt.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    EXPECT_TRUE(Poll().empty());
    EXPECT_EQ(stickX, 0.0f);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    std::vector<platform::PadEvent> events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Is(events[0], PadButton::kRight, true));
    EXPECT_NEAR(stickX, 1.0f, 0.01f);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_TRUE(Poll().empty()) << "already held by the stick";
    // Stick and D-pad share one pressed state: the release is sent when the last of the two lets
    // go, not when the first does.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_TRUE(Poll().empty()) << "still held by the D-pad";
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Is(events[0], PadButton::kRight, false));
    // A negative Y is up, both for the D-pad button and for the analog value.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Is(events[0], PadButton::kUp, true));
    EXPECT_NEAR(stickY, -1.0f, 0.01f);
}

TEST_F(GamepadTest, APadPulledOutLetsGoOfWhatItHeld) {
    Plug();
    Poll();
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // One event for A and one for the stick acting as D-pad left.
    EXPECT_EQ(Poll().size(), 2u);
    Unplug();
    std::vector<platform::PadEvent> events = Poll();
    EXPECT_EQ(platform::GamepadCount(), 0);
    ASSERT_EQ(events.size(), 2u);
    // Both held buttons must be released, in whatever order; otherwise the game would go on seeing
    // them pressed with no pad left to let go.
    for (const platform::PadEvent& e : events) EXPECT_FALSE(e.pressed);
    EXPECT_EQ(stickX, 0.0f);
}

}  // namespace
