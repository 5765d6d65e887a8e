// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/LkCamera.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"

namespace {

// Where a world placement lands on the screen.
Vec2 Screen(const LkScene& scene, Vec2 p, Vec2* scale = nullptr) {
    // CameraToView works in place: p, s and r go in as a world placement and come out as seen by
    // the camera.
    Vec2 s{1, 1};
    float r = 0;
    scene.GetCamera()->CameraToView(p, s, r);
    if (scale) *scale = s;
    return scene.WorldToScreen(p);
}

}  // namespace

TEST_F(SceneTest, CameraMapsTheWorldOntoTheScreen) {
    LkScene scene(false);
    LkCamera* camera = scene.GetCamera();
    EXPECT_STREQ(camera->GetTypeName(), "LkCamera");
    EXPECT_EQ(camera->dynType, kNoBody);
    // 512 + 100 = 612 and 384 - 50 = 334.
    EXPECT_EQ(Screen(scene, {100, 50}), (Vec2{612, 334}));

    camera->SetPosition({200, 0});
    EXPECT_EQ(Screen(scene, {200, 0}), (Vec2{512, 384}));

    camera->Reset();
    camera->SetScale({2, 2});
    Vec2 scale;
    EXPECT_EQ(Screen(scene, {10, 0}, &scale), (Vec2{532, 384}));
    EXPECT_EQ(scale, (Vec2{2, 2}));

    // The view rotation turns positions the other way and is taken off the rotation.
    camera->Reset();
    camera->SetRotation(kPi / 2);
    Vec2 p{0, 10}, s{1, 1};
    float r = 1.0f;
    camera->CameraToView(p, s, r);
    // A quarter turn of the camera turns (0, 10) backwards onto (10, 0).
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(r, 1.0f - kPi / 2, 1e-6);
}

TEST_F(SceneTest, MouseAtTheCentreIsTheCameraPosition) {
    LkScene scene(false);
    LkCamera* camera = scene.GetCamera();
    camera->SetPosition({-40, 25});
    camera->SetScale({2, 0.5f});
    camera->SetRotation(0.3f);
    pointer.x = 512;
    pointer.y = 384;
    Vec2 m = scene.GetMousePosition();
    EXPECT_NEAR(m.x, -40, 1e-4);
    EXPECT_NEAR(m.y, 25, 1e-4);
    // Any other point goes back to where the camera drew it.
    Vec2 world{70, -30};
    const Vec2 screen = Screen(scene, world);
    // The pointer has whole pixels only. Half a pixel is a full world unit along the axis scaled
    // by 0.5, hence the tolerance of 1.5.
    pointer.x = static_cast<int>(std::lround(screen.x));
    pointer.y = static_cast<int>(std::lround(screen.y));
    m = scene.GetMousePosition();
    EXPECT_NEAR(m.x, 70, 1.5f);
    EXPECT_NEAR(m.y, -30, 1.5f);
}

TEST_F(SceneTest, CameraRunsItsBehaviorsAndResetsWithTheLevels) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("scene.xml"));
    ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", false));
    LkCamera* camera = scene.GetCamera();
    camera->Add<LkMoveBehavior>(Vec2{1, 0}, 100);
    scene.UpdateAndDraw(100, false, false);
    EXPECT_FLOAT_EQ(camera->GetPosition().x, 100);
    EXPECT_EQ(camera->GetBody(), nullptr);
    scene.UpdateAndDraw(100, true, false);  // paused: the camera stays
    EXPECT_FLOAT_EQ(camera->GetPosition().x, 100);
    ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", false));
    EXPECT_EQ(camera->GetPosition(), (Vec2{0, 0}));
}

TEST(Camera, DisplayScaleZoomsTheView) {
    // Made before the scene, whose zoom depends on the display: 512 / 1024 = 0.5. So (100, 50)
    // lands at 256 + 50 = 306 and 192 - 25 = 167.
    NullDevice small(512, 384);
    LkScene scene(false);
    EXPECT_FLOAT_EQ(scene.GetCamera()->GetZoom().x, 0.5f);
    Vec2 s{1, 1};
    Vec2 p{100, 50};
    float r = 0;
    scene.GetCamera()->CameraToView(p, s, r);
    EXPECT_EQ(scene.WorldToScreen(p), (Vec2{306, 167}));
    EXPECT_EQ(s, (Vec2{0.5f, 0.5f}));
}
