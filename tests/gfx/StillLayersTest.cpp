// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The still layers composed into one picture look exactly like the layers drawn one over the other: the
// real game's busiest board, played by the auto-player on the fixed clock in the real window, is
// read back at the same passes with and without the composition and compared pixel for pixel. The
// passes read back are ordinary ones (most of them partial frames), after tiles have been cleared,
// so the composed picture's repairs in place are compared too.

#include "app/EngineGlobals.h"
#include "flow/EventCodes.h"
#include "loop/BackBufferCapture.h"
#include "scene/DrawLayer.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "storydriver/LayoutPicker.h"
#include "support/BoardScreen.h"
#include "support/GameWindow.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kReadBackPasses[] = {200, 450, 700, 950, 1200};

struct Picture {
    int width = 0, height = 0;
    std::vector<irr::u32> pixels;  // ARGB, alpha left out
};

struct BoardRun {
    std::vector<Picture> pictures;
    std::vector<int> stillQuads;  // what the composed picture stood for at each read-back
    int64_t tiles = 0;            // floors cleared by then
    std::string failure;
};

Picture ReadBack() {
    Picture picture;
    irr::video::IImage* image = CaptureBackBuffer(gDriver);
    if (!image) return picture;
    picture.width = static_cast<int>(image->getDimension().Width);
    picture.height = static_cast<int>(image->getDimension().Height);
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(image->getPixel(x, y).color & 0x00FFFFFFu);
    image->drop();
    return picture;
}

BoardRun PlayBoard(bool compose) {
    BoardRun run;
    GameWindow window;
    if (!window.Open()) {
        run.failure = window.Failure();
        return run;
    }
    DrawLayer::Get().SetComposeStill(compose);
    {
        GameHost host(window.Context());
        GameApp* app = TheGame();
        app->BeginRun();
        BoardScreen::Settings settings;
        settings.layout = PickLayout(app->Layouts(), GameMode::kNormal, LayoutPick::Busiest);
        settings.gameMode = 0;
        settings.seeded = true;
        settings.seed = 5;
        settings.autoplay = true;
        auto* screen = app->MakeScene<BoardScreen>(SceneAfter(SceneNumber::kDistributorFirst, 1), settings);
        app->SetScene(SceneAfter(SceneNumber::kDistributorFirst, 1));
        int pass = 0;
        for (int readBack : kReadBackPasses) {
            while (pass < readBack && app->PassAllowed()) {
                app->RunPass();
                ++pass;
            }
            run.pictures.push_back(ReadBack());
            run.stillQuads.push_back(DrawLayer::Get().StillQuads());
        }
        run.tiles = screen->stats.tiles;
        app->EndRun();
    }
    DrawLayer::Get().SetComposeStill(true);
    return run;
}

}  // namespace

TEST(StillLayers, ComposedBoardShowsThePixelsOfItsLayersDrawnOneByOne) {
    if (!GameWindow::GameDataBuilt()) GTEST_SKIP() << "the default data has not been generated";
    const BoardRun layered = PlayBoard(false);
    ASSERT_TRUE(layered.failure.empty()) << layered.failure;
    const BoardRun composed = PlayBoard(true);
    ASSERT_TRUE(composed.failure.empty()) << composed.failure;
    EXPECT_EQ(composed.tiles, layered.tiles) << "the two runs played the same game";
    EXPECT_GT(composed.tiles, 0) << "floors were cleared: the composed picture was remade in places";
    ASSERT_EQ(composed.pictures.size(), layered.pictures.size());
    for (size_t i = 0; i < composed.pictures.size(); ++i) {
        const Picture& a = layered.pictures[i];
        const Picture& b = composed.pictures[i];
        ASSERT_GT(a.width, 0);
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        EXPECT_EQ(layered.stillQuads[i], 0);
        EXPECT_GT(composed.stillQuads[i], 0) << "pass " << kReadBackPasses[i] << " drew the composed picture";
        // Where and by how much the two differ, for the message.
        int differing = 0, largest = 0;
        irr::core::recti where;
        for (size_t p = 0; p < a.pixels.size(); ++p) {
            if (a.pixels[p] == b.pixels[p]) continue;
            for (int shift = 0; shift < 24; shift += 8)
                largest = std::max(
                    largest, std::abs(int((a.pixels[p] >> shift) & 0xFF) - int((b.pixels[p] >> shift) & 0xFF)));
            const irr::core::vector2di at(static_cast<int>(p % a.width), static_cast<int>(p / a.width));
            printf("(%d,%d) %06x %06x\n", at.X, at.Y, a.pixels[p], b.pixels[p]);
            if (differing++ == 0) where = irr::core::recti(at, at);
            else where.addInternalPoint(at);
        }
        EXPECT_EQ(differing, 0) << "pass " << kReadBackPasses[i] << ": by up to " << largest << " in ("
                                << where.UpperLeftCorner.X << ", " << where.UpperLeftCorner.Y << ") to ("
                                << where.LowerRightCorner.X << ", " << where.LowerRightCorner.Y << ")";
    }
}
