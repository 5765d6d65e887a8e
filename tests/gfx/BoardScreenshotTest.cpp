// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// One board with every obstacle kind in the real game window under a private X server, drawn with the
// board's test scene (one plain colour per board name) and checked at a few cells of the screenshot.

#include "board/LkLayout.h"
#include "flow/EventCodes.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "support/BoardScreen.h"
#include "support/GameWindow.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Writes a board with one obstacle per cell into a layout record, plays it in the game window
// until it settles, and saves one frame as a PNG. The file is then opened through a second
// Irrlicht device, and single pixels are compared with the plain colours of the test scene. The
// order matters: the record is filled before the scene is made, and the capture is asked for only
// after the board has settled. The host lives in an inner scope, so it is gone before the picture
// is read.
constexpr int kLayout = 299;  // overwritten in memory for this test

struct Rgb {
    int r, g, b;
};

// The tile colours of tests/fixtures/board/make_board_scene.py.
constexpr Rgb kPlank{140, 90, 30}, kEarth{90, 50, 20}, kGold{255, 215, 0}, kChain{200, 200, 220},
    kDoubleChain{120, 120, 255}, kGlass{0, 255, 255}, kFill{0, 110, 0}, kBlocker{0, 50, 110}, kCage{255, 0, 255},
    kLock{255, 128, 0}, kWood{110, 70, 35};

// Every obstacle on one row of a floor of tiles to clear: (column, back, front).
struct Obstacle {
    int column, row;
    BackCode back;
    FrontCode front;
};
// All entries lie in row 6, columns 3 to 12, inside the floor that MakeLayout lays. Cage, locks
// and blocker are back codes with an empty front, while the others are front codes over a normal
// fill.
constexpr Obstacle kObstacles[] = {
    {3, 6, BackCode::kFill, FrontCode::kChain},
    {4, 6, BackCode::kFill, FrontCode::kDoubleChain},
    {5, 6, BackCode::kFill, FrontCode::kGlass},
    {6, 6, BackCode::kFill, FrontCode::kPlank},
    {7, 6, BackCode::kFill, FrontCode::kEarth},
    {8, 6, BackCode::kFill, FrontCode::kGoldEarth5},
    {9, 6, BackCode::kCage, FrontCode::kNone},
    {10, 6, BackCode::kChainLockH, FrontCode::kNone},
    {11, 6, BackCode::kBlocker, FrontCode::kNone},
    {12, 6, BackCode::kChainLockV, FrontCode::kNone},
};

void MakeLayout(LayoutRecord& record) {
    // Starting from an empty record drops whatever the stored layout held.
    record = LayoutRecord{};
    record.gamemode = CodeValue(GameMode::kNormal);
    for (int c = 0; c < LayoutRecord::kColumns; ++c)
        for (int r = 0; r < LayoutRecord::kRows; ++r) {
            // The floor covers columns 2 to 14 and rows 2 to 10. Cell (1, 5), where the frame is
            // checked, lies just outside its left edge.
            const bool floor = c >= 2 && c <= 14 && r >= 2 && r <= 10;
            record.Cell(c, r) = LayoutCell::Of(floor ? BackCode::kFill : BackCode::kNone,
                floor ? MiddleCode::kRandom : MiddleCode::kEmpty, FrontCode::kNone);
        }
    // This must follow the fill, which would overwrite it. Only back and front change, so the
    // obstacle cells keep their random middle.
    for (const Obstacle& o : kObstacles) {
        record.Cell(o.column, o.row).back = CodeValue(o.back);
        record.Cell(o.column, o.row).front = CodeValue(o.front);
    }
}

bool Near(irr::video::SColor c, Rgb want, int tolerance = 24) {
    // The channels are unsigned in Irrlicht, so they are cast before subtracting to keep a
    // negative difference from wrapping. With the default tolerance a wanted 140 accepts 116 to
    // 164.
    return std::abs(int(c.getRed()) - want.r) <= tolerance && std::abs(int(c.getGreen()) - want.g) <= tolerance &&
        std::abs(int(c.getBlue()) - want.b) <= tolerance;
}

// A colour darkened by the board's distance tint of a cell.
Rgb Tinted(Rgb colour, int column, int row, float factor) {
    // The tint is read as packed bytes: bits 16 to 23 scale red and green, the lowest eight scale
    // blue. The division truncates, so a channel of 90 under a factor byte of 200 becomes 70.
    const uint32_t tint = BoardDecor::DistanceTint(column, row, factor);
    const int tr = (tint >> 16) & 0xFF, tb = tint & 0xFF;
    return {colour.r * tr / 255, colour.g * tr / 255, colour.b * tb / 255};
}

std::string Describe(irr::video::SColor c) {
    return std::to_string(c.getRed()) + "," + std::to_string(c.getGreen()) + "," + std::to_string(c.getBlue());
}

}  // namespace

TEST(BoardScreenshot, EveryObstacleKindShowsOnItsCell) {
    if (!GameWindow::GameDataBuilt()) GTEST_SKIP() << "the default data has not been generated";
    GameWindow window;
    ASSERT_TRUE(window.Open()) << window.Failure();
    const std::string shot = SERAVIN_BINARY_DIR "/tests/board-obstacles.png";
    // A picture left by an earlier run would otherwise satisfy the existence check below.
    std::filesystem::remove(shot);
    {
        GameHost host(window.Context());
        GameApp* app = TheGame();
        app->BeginRun();
        ASSERT_TRUE(app->PassAllowed());
        MakeLayout(*app->Layouts().Record(kLayout));
        BoardScreen::Settings settings;
        settings.sceneFile = SERAVIN_FIXTURES "/board/boardscene.xml";
        settings.layout = kLayout;
        settings.gameMode = CodeValue(GameMode::kNormal);
        settings.seeded = true;
        settings.seed = 3;
        auto* screen = app->MakeScene<BoardScreen>(SceneAfter(SceneNumber::kDistributorFirst, 1), settings);
        app->SetScene(SceneAfter(SceneNumber::kDistributorFirst, 1));
        ASSERT_TRUE(screen->BoardSetUp());
        int frames = 0;
        // The loop ends when the board settles, the game stops or 5000 frames have passed. The
        // assertion after it accepts only the first of these.
        while (app->PassAllowed() && !screen->BoardSettled() && frames < 5000) {
            app->RunPass();
            ++frames;
        }
        ASSERT_TRUE(screen->BoardSettled()) << "after " << frames << " frames";
        // The path is set before the pass, so this one extra pass produces the picture of the
        // settled board.
        app->captureNextFrame = shot;
        app->RunPass();
        app->EndRun();
    }
    ASSERT_TRUE(std::filesystem::exists(shot));

    irr::SIrrlichtCreationParameters params;
    // The null driver opens no window, yet it can still decode the PNG into an image whose pixels
    // can be read.
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    ASSERT_NE(device, nullptr);
    irr::video::IImage* image = device->getVideoDriver()->createImageFromFile(shot.c_str());
    ASSERT_NE(image, nullptr);
    // A cell's centre and a point near its edge (outside the 41-unit piece), in window pixels.
    const float topY = 341.0f;
    // Cells are 55 pixels apart, and rows count upwards while pixels count downwards. Cell (8, 6)
    // gives x = 512 + 8 = 520 and y = 384 - 11 = 373. A positive dy moves down the picture.
    auto at = [&](int column, int row, int dx, int dy) {
        return image->getPixel(
            512 + static_cast<int>(55.0f * column - 432.0f) + dx, 384 - static_cast<int>(topY - 55.0f * row) + dy);
    };
    struct Check {
        const char* what;
        int column, row, dx, dy;
        Rgb colour;
    };
    // Half a cell is 27.5 pixels and half a piece 20.5, so offsets of 22 to 26 look past the piece
    // without leaving the cell. Earth and gold earth are compared with tinted colours, because the
    // board darkens them by distance.
    const Check checks[] = {
        {"chain", 3, 6, 0, 0, kChain},
        {"double chain", 4, 6, 0, 0, kDoubleChain},
        {"glass edge", 5, 6, 25, 0, kGlass},
        {"plank", 6, 6, 0, 0, kPlank},
        {"earth", 7, 6, 0, 0, Tinted(kEarth, 7, 6, BoardDecor::kEarthTintFactor)},
        {"gold earth", 8, 6, 0, 0, Tinted(kGold, 8, 6, BoardDecor::kEarthTintFactor)},
        {"cage edge", 9, 6, 25, 0, kCage},
        {"chain lock", 10, 6, 22, 0, kLock},
        {"double floor", 11, 6, 25, 25, kBlocker},
        {"vertical chain lock", 12, 6, 0, 22, kLock},
        {"floor to clear", 2, 2, 25, 25, kFill},
        {"frame", 1, 5, 26, 0, kWood},
    };
    for (const Check& check : checks) {
        // The check is not fatal, so one run reports every cell that is off.
        const irr::video::SColor c = at(check.column, check.row, check.dx, check.dy);
        EXPECT_TRUE(Near(c, check.colour)) << check.what << ": " << Describe(c) << " in " << shot;
    }
    // Both objects came from create functions, so this test owns a reference to each; the image is
    // released before its device.
    image->drop();
    device->drop();
    // The streamed part is evaluated only on failure, when the list has at least one message, so
    // front() is never called on an empty list.
    EXPECT_TRUE(window.Messages().Messages().empty()) << window.Messages().Messages().front().text;
}
