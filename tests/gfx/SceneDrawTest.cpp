// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// A scene file with pictures and a bitmap font loaded into a real scene and drawn on OpenGL under a
// private X server; the picture is checked pixel by pixel.

#include "DrawTestDevice.h"
#include "app/ImageManager.h"
#include "scene/LkCamera.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <gtest/gtest.h>

namespace {

// World point to the 320 x 240 window: the design space is scaled by 240 / 768.
irr::core::position2di ToWindow(float x, float y) {
    const float k = 240.0f / 768.0f;
    return {static_cast<int>(160 + x * k), static_cast<int>(120 - y * k)};
}

}  // namespace

TEST(SceneDraw, SceneFileDrawsItsLevel) {
    DrawTestDevice gfx(irr::video::EDT_OPENGL);
    if (!gfx.Ok()) GTEST_SKIP() << "no OpenGL display";
    irr::IrrlichtDevice* previousDevice = gDevice;
    gDevice = gfx.device;
    gfx.device->getFileSystem()->changeWorkingDirectoryTo(SERAVIN_FIXTURES "/scene");
    ImageManager images;
    ImageManager* previousImages = gImageManager;
    gImageManager = &images;
    {
        LkScene scene(true);
        ASSERT_TRUE(scene.LoadScene("gfx/screen.xml"));
        ASSERT_TRUE(scene.LoadLevel(0, "gfx/screen.xml", false));
        scene.FindLevelElement("arm")->SetRotation(0.0f);
        scene.FindLevelElement("label")->SetTextNarrow("AB");
        scene.FindLevelElement("left")->SetRotation(kPi / 2);  // the child at (0, 12) x 10 swings to the left

        gfx.BeginFrame(irr::video::SColor(255, 100, 100, 100));
        scene.UpdateAndDraw(10.0f, false, false);
        ASSERT_TRUE(gfx.EndFrame(SERAVIN_BINARY_DIR "/scene-draw.png"));

        auto at = [&](float x, float y) {
            const auto p = ToWindow(x, y);
            return gfx.Pixel(p.X, p.Y);
        };
        EXPECT_TRUE(ColourNear(at(0, 0), 100, 100, 100, 2));       // background
        EXPECT_TRUE(ColourNear(at(-200, -60), 255, 0, 0, 2));      // the red box
        EXPECT_TRUE(ColourNear(at(200, -60), 0, 0, 255, 2));       // the blue box, layer 1
        EXPECT_TRUE(ColourNear(at(200, 0), 0, 0, 255, 2));         // drawn over the small red one (layer 0)
        EXPECT_TRUE(ColourNear(at(200, 60), 255, 0, 0, 2));        // layer 2 on top of it
        EXPECT_TRUE(ColourNear(at(-320, 0), 0, 0, 255, 2));        // the child turned with its parent
        EXPECT_TRUE(ColourNear(at(-200, 120), 100, 100, 100, 2));  // no longer above its parent
        EXPECT_TRUE(ColourNear(at(-200, 250), 177, 50, 50, 6));    // half-transparent red over grey
        // "AB" centred on (0, -200): two white glyphs 6 x 8 texels at scale 4, 2 pixels apart.
        EXPECT_TRUE(ColourNear(at(-14, -200), 255, 255, 255, 2));
        EXPECT_TRUE(ColourNear(at(14, -200), 255, 255, 255, 2));
        EXPECT_TRUE(ColourNear(at(-4, -200), 100, 100, 100, 2));  // the gap between the glyphs
        EXPECT_TRUE(ColourNear(at(40, -200), 100, 100, 100, 2));  // past the text

        // The camera moves the whole view: the blue box comes to the centre.
        scene.GetCamera()->SetPosition({200, 0});
        gfx.BeginFrame(irr::video::SColor(255, 100, 100, 100));
        scene.UpdateAndDraw(10.0f, false, false);
        ASSERT_TRUE(gfx.EndFrame());
        EXPECT_TRUE(ColourNear(at(0, -60), 0, 0, 255, 2));
    }
    gImageManager = previousImages;
    gDevice = previousDevice;
}
