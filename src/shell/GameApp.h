// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game application: owns every screen and dialog as numbered slots (screens 1 to 17, dialogs 0 to
// 9), each made when first needed and kept for the rest of the run, switches screens when the current one has finished, opens one dialog at a time
// over it and routes the frame and the event codes to both. It also loads the game-wide data at start:
// story, shop, the sound table and the board layouts.

#include "dialogs/GuiDialog.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"
#include "loop/EngineApp.h"

#include <cstdint>
#include <memory>
#include <utility>

class GameScene;
class LkLayout;
class LkStory;
class ProfileStore;
struct PlayerRecord;

class GameApp : public EngineApp, public GameContext {
public:
    explicit GameApp(GameHost* host);
    ~GameApp() override;

    void Init() override;
    void UpdateFrame() override;
    void UpdateInput() override;
    void DrawFrame() override;
    void DescribeScreen(int& screen, int& mode) const override {
        screen = SlotOf(currentScene);
        mode = dialogMode;
    }
    void OnDeactivate() override;
    void OnActivate() override;

    // Makes screen n current: loads and enters it. An empty slot or a screen that cannot load ends the
    // program with a message.
    void SetScene(SceneNumber n);
    // Opens dialog n (level n of "global.xml") in the given mode. False, and nothing happens, while a
    // dialog is open.
    bool ShowDialog(DialogNumber n, int mode, const DialogArgument& argument) override;
    int OpenDialogMode() const override { return dialogMode; }
    // The open dialog, DialogNumber::kNone when none is open.
    DialogNumber OpenDialog() const { return static_cast<DialogNumber>(dialogIndex); }
    void ReleaseScreen() override { dialogMode = kDialogNone; }
    // The current screen's OnEvent, then the open dialog's.
    void PostEvent(EventCode code) override;
    // The screen that plays story entry `level`, or -1 when its type names none.
    SceneNumber SceneForLevel(int level) const;
    // Chooses the successor of the current screen, which has finished with exitCode.
    void OnSceneFinished(ExitCode exitCode);

    // Writes the players' save data (the hall of fame is brought up to date first).
    bool SaveGame() override;
    // The host's players, or null without a host.
    ProfileStore* Profiles() const override;
    PlayerRecord* CurrentPlayer() const override;
    const LkStory* CurrentStoryEntry() const override;

    AppBase& Loop() override { return *this; }
    SceneNumber CurrentSceneNumber() const override { return currentScene; }
    // The screen or dialog in slot n, made the first time it is asked for and kept for the whole run.
    GameScene* Scene(SceneNumber n) const override;
    GuiDialog* Dialog(DialogNumber n) const override;
    void SkipDistributorSplashes() override { splashCounter = kDistributorSplashes; }
    // Puts a screen or dialog object into its slot in place of the one there before (which is
    // deleted); null leaves the slot empty for the rest of the run.
    void InstallScene(SceneNumber n, std::unique_ptr<GameScene> scene);
    void InstallDialog(DialogNumber n, std::unique_ptr<GuiDialog> dialog);
    // Makes a T from the arguments (after this application) and installs it in slot n.
    template <class T, class... Args>
    T* MakeScene(SceneNumber n, Args&&... args) {
        auto scene = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* made = scene.get();
        InstallScene(n, std::move(scene));
        return made;
    }
    template <class T, class... Args>
    T* MakeDialog(DialogNumber n, Args&&... args) {
        auto dialog = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* made = dialog.get();
        InstallDialog(n, std::move(dialog));
        return made;
    }

    StoryTable& Story() override { return story; }
    ShopTable& Shop() override { return shop; }
    LayoutTable& Layouts() override { return layouts; }
    LkLayout* Board() const override { return board.get(); }

    SceneNumber currentScene = SceneNumber::kNone;
    std::unique_ptr<LkLayout> board;  // the board shared by the swap screens, for the whole run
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
    // The screen or dialog the game keeps in slot n, or null for a slot it leaves empty.
    std::unique_ptr<GameScene> MakeStandardScene(SceneNumber n);
    std::unique_ptr<GuiDialog> MakeStandardDialog(DialogNumber n);

    // Filled on demand: a slot is made (or emptied by InstallScene) once and then kept.
    // Dialogs first: the screens go before them when the application ends.
    mutable std::unique_ptr<GuiDialog> dialogs[kDialogSlotCount];
    mutable std::unique_ptr<GameScene> scenes[kSceneSlotCount];
    mutable bool sceneMade[kSceneSlotCount] = {};
    mutable bool dialogMade[kDialogSlotCount] = {};

    void ShowDistributorOrTitle();
    void EndOfLevel();
    void ReportUnknownLevel(int level);
    void GoToMapReturning();
};

// The application as the game application, or null when the running application is another one.
GameApp* TheGame();
