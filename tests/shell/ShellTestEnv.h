// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game shell under the headless runner: a game folder made from the shell fixtures (plus a blank
// layouts file and whichever distributor pictures a test asks for), the per-user folder in a temporary
// place, recorded message boxes, and the real GameApp stepped frame by frame with a fixed clock.

#include "app/CommandLine.h"
#include "dialogs/GuiDialog.h"
#include "game/LayoutTable.h"
#include "loop/HeadlessRunner.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "support/MessageLog.h"
#include "support/TempUserFolder.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A screen that records what the application does with it.
class ProbeScreen : public GameScene {
public:
    explicit ProbeScreen(GameContext* game, const char* sceneFile = nullptr)
        : GameScene(game), sceneFile(sceneFile ? sceneFile : "") {}
    bool Load() override {
        GameScene::Load();
        ++loads;
        return sceneFile.empty() || LoadSceneFile(sceneFile.c_str(), 0);
    }
    void Enter(const DialogArgument& argument) override { enters.push_back(argument.Number()); }
    void Update(float dtMs) override {
        GameScene::Update(dtMs);
        ++updates;
        if (onUpdate) onUpdate();
    }
    void DrawOverlay(float /*dtMs*/) override { ++overlays; }
    void OnEvent(EventCode code) override { events.push_back(code); }
    void SetReturning(bool value) override { returning = value; }

    std::string sceneFile;
    int loads = 0, updates = 0, overlays = 0;
    std::vector<int> enters;
    std::vector<EventCode> events;
    bool returning = false;
    std::function<void()> onUpdate;
};

// A dialog that counts its openings and records the events it is given.
class ProbeDialog : public GuiDialog {
public:
    explicit ProbeDialog(GameContext* game) : GuiDialog(game) {}
    void Enter(const DialogArgument& argument) override {
        ++opened;
        GuiDialog::Enter(argument);
    }
    void OnEvent(EventCode code) override { events.push_back(code); }
    int opened = 0;
    std::vector<EventCode> events;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        messages.Clear();
        savedOptions = gOptions;
        gOptions = CommandLineOptions{};
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer)) previousDirectory = buffer;
        if (onDefaultData) {
            if (!HasDefaultData()) GTEST_SKIP() << "the default data has not been generated";
            ASSERT_EQ(chdir(DefaultDataFolder().c_str()), 0);
            return;
        }
        folderHolder = std::make_unique<ScratchFolder>();
        ASSERT_FALSE(folder().path.empty());
        std::filesystem::copy(SERAVIN_FIXTURES "/shell", folder().path, std::filesystem::copy_options::recursive);
        ASSERT_EQ(chdir(folder().path.c_str()), 0);
    }

    // The build's game folder, where the generator writes the default data.
    static std::string DefaultDataFolder() { return SERAVIN_BINARY_DIR "/game"; }
    static bool HasDefaultData() { return std::filesystem::exists(DefaultDataFolder() + "/data/data.pk"); }
    void TearDown() override {
        Stop();
        gOptions = savedOptions;
        if (!previousDirectory.empty()) {
            EXPECT_EQ(chdir(previousDirectory.c_str()), 0);
        }
    }

    // The game folder: a zeroed layouts file and data/splashdistri<n>.jpg for each n given.
    // The default data is used as it is.
    void PrepareFolder(std::initializer_list<int> pictures = {}, bool withLayouts = true) {
        if (onDefaultData) return;
        if (withLayouts) {
            ASSERT_TRUE(LayoutTable().WriteBinary(folder().File("data/layouts.bin").c_str()));
        }
        for (int n : pictures) {
            ASSERT_TRUE(WriteText(folder().File("data/splashdistri" + std::to_string(n) + ".jpg"), "picture"));
        }
    }
    // Makes the runner and the host (with its GameApp); `beforeInit` may change the players first.
    void Start(const std::function<void(ProfileStore&)>& beforeInit = {}) {
        runner = std::make_unique<HeadlessRunner>();
        ASSERT_TRUE(runner->Ok());
        host = std::make_unique<GameHost>(&runner->Context());
        if (beforeInit) beforeInit(host->profiles);
        runner->Begin(*host->app);
    }
    void Stop() {
        if (runner && host) runner->End();
        host.reset();
        runner.reset();
    }
    GameApp& App() { return *static_cast<GameApp*>(host->app.get()); }

    // Runs frames until done() holds or the loop ends; the number of frames run, or -1.
    int RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            if (!runner->Step(1)) return done() ? frame : -1;
            if (done()) return frame;
        }
        return -1;
    }
    // A key press in one frame and its release in the next, carrying `character`.
    void Type(int virtualKey, wchar_t character) {
        runner->Key(virtualKey, true, character);
        runner->Step(1);
        runner->Key(virtualKey, false, character);
        runner->Step(1);
    }
    // A click on a world point of the 1024 x 768 window (camera at rest); the release comes next frame.
    void ClickWorld(float x, float y) {
        runner->Click(static_cast<int>(512.0f + x), static_cast<int>(384.0f - y));
        runner->Step(1);
        runner->Step(1);
    }
    // A click on the middle of a level element of the dialog world.
    void ClickDialogElement(const std::string& name) {
        LkLevelElement* element = App().dialogWorld->FindLevelElement(name);
        ASSERT_NE(element, nullptr) << name;
        const Vec2 at = element->GetWorldPosition();
        ClickWorld(at.x, at.y);
    }
    void PointAtWorld(float x, float y) {
        runner->MouseMove(static_cast<int>(512.0f + x), static_cast<int>(384.0f - y));
    }
    float FrameMs() { return App().FrameStepMs(); }

    // The game folder of this test (a table test may start over with a fresh one).
    ScratchFolder& folder() { return *folderHolder; }

    std::unique_ptr<ScratchFolder> folderHolder;
    bool onDefaultData = false;  // run in the build's default data instead of the fixture folder
    TempUserFolder user;
    MessageLog messages;
    std::unique_ptr<HeadlessRunner> runner;
    std::unique_ptr<GameHost> host;

private:
    std::string previousDirectory;
    CommandLineOptions savedOptions;
};
