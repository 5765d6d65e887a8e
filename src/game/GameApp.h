// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game application: owns every screen and dialog as numbered slots (screens 1 to 17, dialogs 0 to
// 9) for the whole run, switches screens when the current one has finished, opens one dialog at a time
// over it and routes the frame and the event codes to both. It also loads the game-wide data at start:
// story, shop, the sound table and the board layouts.

#include "app/EngineApp.h"
#include "board/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"
#include "screens/EventCodes.h"

#include <cstdint>
#include <memory>

class GameScene;
class GuiDialog;
class LkLayout;
class LkStory;
class ProfileStore;
struct PlayerRecord;

class GameApp : public EngineApp {
public:
    explicit GameApp(GameHost* host);
    ~GameApp() override;

    void Init() override;
    void UpdateFrame() override;
    void UpdateInput() override;
    void DrawFrame() override;
    void DescribeScreen(int& screen, int& mode) const override {
        screen = currentScene;
        mode = dialogMode;
    }
    void OnDeactivate() override;
    void OnActivate() override;

    // Makes screen n current: loads and enters it. An empty slot or a screen that cannot load ends the
    // program with a message.
    void SetScene(int n);
    // Opens dialog n (level n of "global.xml") in the given mode. False, and nothing happens, while a
    // dialog is open.
    bool ShowDialog(int n, int mode, intptr_t argument);
    // The current screen's OnEvent, then the open dialog's.
    void PostEvent(int code);
    // The screen that plays story entry `level`, or -1 when its type names none.
    int SceneForLevel(int level) const;
    // Chooses the successor of the current screen, which has finished with exitCode.
    void OnSceneFinished(int exitCode);

    // Writes the players' save data (the hall of fame is brought up to date first).
    bool SaveGame();
    // The host's players, or null without a host.
    ProfileStore* Profiles() const;
    PlayerRecord* CurrentPlayer() const;
    // The story entry of the current player's story level (entry 0 without a current player).
    const LkStory* CurrentStoryEntry() const;

    GameScene* Scene(int n) const;
    GuiDialog* Dialog(int n) const;
    // Puts a screen or dialog object into its slot, deleting the one there before. The application
    // owns it from now on.
    void InstallScene(int n, GameScene* scene);
    void InstallDialog(int n, GuiDialog* dialog);

    StoryTable& Story() { return story; }
    ShopTable& Shop() { return shop; }
    LayoutTable& Layouts() { return layouts; }
    LkLayout* Board() const { return board.get(); }

    int32_t currentScene = 0;
    std::unique_ptr<LkLayout> board;  // the board shared by the swap screens, for the whole run
    GuiDialog* dialogs[kDialogSlotCount] = {};
    GameScene* scenes[kSceneSlotCount] = {};
    StoryTable story;
    ShopTable shop;
    LayoutTable layouts;
    bool dialogNotified = false;  // event 18 was posted for the dialog now open
    bool dialogShown = false;     // a dialog was open at the last frame's update
    // Pictures were let go: their memory goes back to the system once the frames showing them are gone.
    static constexpr int kFramesBeforeMemoryReturn = 3;
    int framesToMemoryReturn = 0;
    static constexpr int kDistributorSplashes = 3;  // extra distributor pictures at most
    int32_t splashCounter = 0;                      // extra distributor splashes shown; never reset

private:
    void ShowDistributorOrTitle();
    void EndOfLevel();
    void ReportUnknownLevel(int level);
    void GoToMapReturning();
};

// The application as the game application, or null when the running application is another one.
GameApp* TheGame();
