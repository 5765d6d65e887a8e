// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board on screen under the headless runner: the real game on the build's default data, with the
// board screen of the test support standing in for the swap screens, stepped frame by frame with a
// fixed clock. The swap scene files are used when the data has them, else the board's test scene.

#include "app/PackArchive.h"
#include "board/LkLayout.h"
#include "flow/EventCodes.h"
#include "loop/HeadlessRunner.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "storydriver/LayoutPicker.h"
#include "support/BoardScreen.h"
#include "support/MessageLog.h"
#include "support/TempUserFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class BoardViewTest : public ::testing::Test {
protected:
    static std::string GameFolder() { return SERAVIN_BINARY_DIR "/game"; }
    static std::string TestScene() { return SERAVIN_FIXTURES "/board/boardscene.xml"; }

    void SetUp() override {
        if (!std::filesystem::exists(GameFolder() + "/data/data.pk")) GTEST_SKIP() << "no default data";
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer)) previousDirectory = buffer;
        ASSERT_EQ(chdir(GameFolder().c_str()), 0);
        runner = std::make_unique<HeadlessRunner>();
        ASSERT_TRUE(runner->Ok());
        host = std::make_unique<GameHost>(&runner->Context());
        runner->Begin(*host->app);
    }
    void TearDown() override {
        if (runner && host) runner->End();
        host.reset();
        runner.reset();
        if (!previousDirectory.empty()) {
            EXPECT_EQ(chdir(previousDirectory.c_str()), 0);
        }
    }
    GameApp& App() { return *static_cast<GameApp*>(host->app.get()); }

    // The swap scene file of a game mode, or the test scene while the data has none.
    static std::string SceneFor(int gameMode) {
        const std::string file = "swap" + std::to_string(gameMode + 1) + ".xml";
        return FileExists(file) ? file : TestScene();
    }
    // The first layout of the table made for the game mode (-1 when none).
    int LayoutOfMode(GameMode gameMode) { return PickLayout(App().Layouts(), gameMode, LayoutPick::First); }
    // Switches to a board screen playing the layout.
    BoardScreen* Play(BoardScreen::Settings settings) {
        if (settings.sceneFile.empty() || settings.sceneFile == BoardScreen::Settings{}.sceneFile)
            settings.sceneFile = SceneFor(settings.gameMode < 0 ? 0 : settings.gameMode);
        auto* screen = App().MakeScene<BoardScreen>(SceneAfter(SceneNumber::kDistributorFirst, 1), settings);
        App().SetScene(SceneAfter(SceneNumber::kDistributorFirst, 1));
        return screen;
    }
    // Runs frames until done() holds; the frames run, or -1.
    int RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            if (!runner->Step(1)) return -1;
            if (done()) return frame;
        }
        return -1;
    }
    LkLayout& Board() { return *App().Board(); }

    TempUserFolder user;
    MessageLog messages;
    std::unique_ptr<HeadlessRunner> runner;
    std::unique_ptr<GameHost> host;

private:
    std::string previousDirectory;
};
