// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The input injector aims where the scenes read the pointer back: a point of a scene's world pressed
// through it is the point the scene sees, whatever the camera does, and the button's state arrives
// with the pointer.

#include "app/PlatformContext.h"
#include "loop/HeadlessRunner.h"
#include "loop/InputInjector.h"
#include "scene/LkCamera.h"
#include "scene/LkScene.h"

#include <gtest/gtest.h>

TEST(InputInjector, APointPressedInTheWorldIsWhereTheSceneReadsThePointer) {
    HeadlessRunner runner;
    ASSERT_TRUE(runner.Ok());
    LkScene scene(false);
    LkCamera& camera = *scene.GetCamera();
    struct Case {
        const char* what;
        Vec2 cameraAt, cameraScale, point;
    } cases[] = {
        {"camera at rest, the middle", {0, 0}, {1, 1}, {0, 0}},
        {"camera at rest, near a corner", {0, 0}, {1, 1}, {-500, 370}},
        {"camera moved", {200, -40}, {1, 1}, {150, 20}},
        {"camera zoomed in", {0, 0}, {2, 2}, {-120, 90}},
    };
    InputInjector input(&runner.Context());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera.Reset();
        camera.SetPosition(c.cameraAt);
        camera.SetScale(c.cameraScale);
        input.LeftButtonAt(InputInjector::WorldToWindow(scene, c.point), true);
        runner.Context().PumpMessages();
        EXPECT_TRUE(runner.Context().leftDown);
        const Vec2 seen = scene.GetMousePosition();
        // A window pixel is one design unit: the point is found within its pixel.
        EXPECT_NEAR(seen.x, c.point.x, 1.0f / c.cameraScale.x);
        EXPECT_NEAR(seen.y, c.point.y, 1.0f / c.cameraScale.y);
        input.MouseButton(true, false, InputInjector::WorldToWindow(scene, c.point));
        runner.Context().PumpMessages();
        EXPECT_FALSE(runner.Context().leftDown);
    }
}

TEST(InputInjector, AKeyArrivesWithItsCharacterAndComesUpAgain) {
    HeadlessRunner runner;
    ASSERT_TRUE(runner.Ok());
    InputInjector input(&runner.Context());
    input.Key('A', true, L'a');
    runner.Context().PumpMessages();
    EXPECT_TRUE(runner.Context().keyDown['A']);
    EXPECT_EQ(runner.Context().lastChar, L'a');
    input.Key('A', false);
    runner.Context().PumpMessages();
    EXPECT_FALSE(runner.Context().keyDown['A']);
}
