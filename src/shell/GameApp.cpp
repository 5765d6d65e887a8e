// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "shell/GameApp.h"

#include "app/CommandLine.h"
#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/KeyCodes.h"
#include "app/PackArchive.h"
#include "app/PlatformContext.h"
#include "app/SoundManager.h"
#include "board/LkLayout.h"
#include "dialogs/AchievementNotice.h"
#include "dialogs/HiddenRecapDialog.h"
#include "dialogs/MessageBoxDialog.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/PauseDialog.h"
#include "dialogs/PlayersDialog.h"
#include "dialogs/SwapRecapDialog.h"
#include "dialogs/TrophiesDialog.h"
#include "dialogs/TutorialDialog.h"
#include "game/GameSoundTable.h"
#include "game/ProfileStore.h"
#include "platform/Platform.h"
#include "scene/DrawLayer.h"
#include "scene/LkScene.h"
#include "screens/DistributorSplashScene.h"
#include "screens/EndingScene.h"
#include "screens/HiddenScene.h"
#include "screens/IntroScene.h"
#include "screens/MapScene.h"
#include "screens/SwapScene.h"
#include "screens/TitleSplashScene.h"
#include "shell/GameHost.h"

#include <irrlicht.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

void Alert(const char* format, int value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    platform::ShowMessage(text, "Alert", false);
}

bool InRange(int n, int count) { return n >= 0 && n < count; }

}  // namespace

GameApp* TheGame() { return gHost ? dynamic_cast<GameApp*>(gHost->app.get()) : nullptr; }

std::unique_ptr<EngineApp> CreateApplication(GameHost* host) { return std::make_unique<GameApp>(host); }

GameApp::GameApp(GameHost* owner) : EngineApp(owner), board(std::make_unique<LkLayout>()) {
    clearColor = 0xFF000000u;
    currentScene = SceneNumber::kNone;
    dialogIndex = SlotOf(DialogNumber::kNone);
}

GameApp::~GameApp() = default;

std::unique_ptr<GameScene> GameApp::MakeStandardScene(SceneNumber n) {
    static const char* const kSwapFiles[] = {"swap1.xml", "swap2.xml", "swap3.xml", "swap4.xml", "swap5.xml"};
    static const char* const kHiddenFiles[] = {"hidden1.xml", "hidden2.xml", "hidden3.xml", "hidden4.xml"};
    static const char* const kDistributorFiles[] = {
        "splashdistri.xml", "splashdistri2.xml", "splashdistri3.xml", "splashdistri4.xml"};
    if (IsSwapScene(n))
        return std::make_unique<SwapScene>(this, kSwapFiles[SlotOf(n) - SlotOf(SceneNumber::kSwapFirst)]);
    if (IsHiddenScene(n))
        return std::make_unique<HiddenScene>(this, kHiddenFiles[SlotOf(n) - SlotOf(SceneNumber::kHiddenFirst)]);
    if (IsDistributorScene(n))
        return std::make_unique<DistributorSplashScene>(
            this, kDistributorFiles[SlotOf(n) - SlotOf(SceneNumber::kDistributorFirst)]);
    switch (n) {
    case SceneNumber::kTitleSplash: return std::make_unique<TitleSplashScene>(this);
    case SceneNumber::kIntro: return std::make_unique<IntroScene>(this);
    case SceneNumber::kEnding: return std::make_unique<EndingScene>(this);
    case SceneNumber::kMap: return std::make_unique<MapScene>(this);
    default: return nullptr;
    }
}

std::unique_ptr<GuiDialog> GameApp::MakeStandardDialog(DialogNumber n) {
    switch (n) {
    case DialogNumber::kPause: return std::make_unique<PauseDialog>(this);
    case DialogNumber::kOptions: return std::make_unique<OptionsDialog>(this);
    case DialogNumber::kNewPlayer: return std::make_unique<NewPlayerDialog>(this);
    case DialogNumber::kPlayers: return std::make_unique<PlayersDialog>(this);
    case DialogNumber::kSwapRecap: return std::make_unique<SwapRecapDialog>(this);
    case DialogNumber::kHiddenRecap: return std::make_unique<HiddenRecapDialog>(this);
    case DialogNumber::kAchievement: return std::make_unique<AchievementNotice>(this);
    case DialogNumber::kTutorial: return std::make_unique<TutorialDialog>(this);
    case DialogNumber::kTrophies: return std::make_unique<TrophiesDialog>(this);
    case DialogNumber::kMessageBox: return std::make_unique<MessageBoxDialog>(this);
    default: return nullptr;
    }
}

GameScene* GameApp::Scene(SceneNumber n) const {
    const int slot = SlotOf(n);
    if (!InRange(slot, kSceneSlotCount)) return nullptr;
    if (!sceneMade[slot]) {
        scenes[slot] = const_cast<GameApp*>(this)->MakeStandardScene(n);
        sceneMade[slot] = true;
    }
    return scenes[slot].get();
}

GuiDialog* GameApp::Dialog(DialogNumber n) const {
    const int slot = SlotOf(n);
    if (!InRange(slot, kDialogSlotCount)) return nullptr;
    if (!dialogMade[slot]) {
        dialogs[slot] = const_cast<GameApp*>(this)->MakeStandardDialog(n);
        dialogMade[slot] = true;
    }
    return dialogs[slot].get();
}

void GameApp::InstallScene(SceneNumber n, std::unique_ptr<GameScene> scene) {
    const int slot = SlotOf(n);
    if (!InRange(slot, kSceneSlotCount)) return;
    scenes[slot] = std::move(scene);
    sceneMade[slot] = true;
}

void GameApp::InstallDialog(DialogNumber n, std::unique_ptr<GuiDialog> dialog) {
    const int slot = SlotOf(n);
    if (!InRange(slot, kDialogSlotCount)) return;
    dialogs[slot] = std::move(dialog);
    dialogMade[slot] = true;
}

ProfileStore* GameApp::Profiles() const { return host ? &host->profiles : nullptr; }

PlayerRecord* GameApp::CurrentPlayer() const {
    ProfileStore* profiles = Profiles();
    return profiles ? profiles->CurrentRecord() : nullptr;
}

const LkStory* GameApp::CurrentStoryEntry() const {
    const PlayerRecord* player = CurrentPlayer();
    return story.Entry(player ? player->storyLevel : 0);
}

bool GameApp::SaveGame() { return host && host->SaveProfiles(); }

void GameApp::Init() {
    EngineApp::Init();
    if (!running) return;  // the global scene data or the texts are missing: the program ends

    const bool storyRead = story.LoadStory(StoryTable::kFile);
    const bool shopRead = shop.LoadShop(ShopTable::kFile);

    if (PlayerRecord* player = CurrentPlayer()) {
        if (gOptions.world >= 0) player->world = gOptions.world;
        if (gOptions.level >= 0) player->storyLevel = gOptions.level;
    }
    // A save of a longer story, a damaged one or a level past the story on the command line goes on
    // from the after-story entry.
    if (ProfileStore* profiles = Profiles()) profiles->FitToStory(story);

    RegisterGameSounds();

    if (!layouts.LoadBinary("data/layouts.bin")) {
        // Missing, or shorter than the whole table.
        QuitWithError("Failed loading the board layouts (data/layouts.bin)");
        if (gDevice) gDevice->closeDevice();
        return;
    }
    // The tables are checked once, here: a level or an item the game cannot play or sell would
    // otherwise strand the player on the map.
    std::vector<std::string> problems;
    if (!storyRead) problems.push_back(std::string("Failed loading the story (") + StoryTable::kFile + ")");
    else problems = story.Problems();
    if (!shopRead) problems.push_back(std::string("Failed loading the shop (") + ShopTable::kFile + ")");
    else
        for (const std::string& problem : shop.Problems()) problems.push_back(problem);
    if (!problems.empty()) {
        std::string text = "The game data cannot be played: " + problems.front();
        if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more)";
        QuitWithError(text);
        if (gDevice) gDevice->closeDevice();
        return;
    }

    dialogNotified = false;
    SetScene(SceneNumber::kDistributorFirst);
}

void GameApp::UpdateInput() {
    EngineApp::UpdateInput();
    // The title splash and the intro have no pause menu. A screen may want Escape first (to drop a
    // selection, to skip a cut-scene); P and the pause key (the pad's Start) always open it.
    // M silences every sound and brings it back, wherever no name is being typed.
    if (!(dialogMode != kDialogNone && dialogIndex == SlotOf(DialogNumber::kNewPlayer)) && TakeKeyPress(kKeyM) &&
        gPlatformContext) {
        gPlatformContext->config.muted = gPlatformContext->config.muted ? 0 : 1;
        if (gSoundManager) gSoundManager->SetMuted(gPlatformContext->config.muted != 0);
    }
    if (dialogMode != kDialogNone) return;
    const GameScene* scene = Scene(currentScene);
    const bool escape = !(scene && scene->TakesEscape()) && ConsumeKey(kKeyEscape);
    const bool pause = TakeKeyPress(kKeyPause) || TakeKeyPress(kKeyP);
    if ((escape || pause) && currentScene > SceneNumber::kIntro) ShowDialog(DialogNumber::kPause, kDialogModal, 0);
}

void GameApp::UpdateFrame() {
    UpdateInput();

    // Asked again after the first event: a screen may close the dialog on hearing of it.
    auto modal = [this] { return dialogMode == kDialogModal || dialogMode == kDialogOverLive; };
    if (modal() && !dialogNotified) {
        PostEvent(EventCode::kModalOpened);
        dialogNotified = true;
    }
    if (!modal() && dialogNotified) {
        PostEvent(EventCode::kModalClosed);
        dialogNotified = false;
    }
    // The dialogs' pictures are held only while a dialog shows: a large panel atlas would otherwise
    // stay beside every later screen's own pictures.
    if (dialogShown && dialogMode == kDialogNone && gImageManager && gImageManager->ReleaseDeclared() > 0)
        framesToMemoryReturn = kFramesBeforeMemoryReturn;
    dialogShown = dialogMode != kDialogNone;
    // The last frame drawn holds on to the textures it showed until the next one is drawn.
    if (framesToMemoryReturn > 0 && --framesToMemoryReturn == 0) platform::ReturnFreedMemory();

    const float dtMs = FrameStepMs();
    if (dialogMode != kDialogModal && Scene(currentScene)) {
        if (Scene(currentScene)->finished) OnSceneFinished(Scene(currentScene)->exitCode);
        // The screen that is current now: a switch gives the new screen its first update this frame.
        if (GameScene* scene = Scene(currentScene)) scene->Update(dtMs);
    }

    if (dialogMode != kDialogNone)
        if (GuiDialog* dialog = Dialog(OpenDialog())) dialog->Update(dtMs);
}

void GameApp::DrawFrame() {
    EngineApp::DrawFrame();
    if (dialogMode != kDialogModal)
        if (GameScene* scene = Scene(currentScene)) scene->DrawOverlay(FrameStepMs());
}

void GameApp::OnDeactivate() {
    EngineApp::OnDeactivate();
    PostEvent(EventCode::kDeactivated);
}

void GameApp::OnActivate() {
    EngineApp::OnActivate();
    PostEvent(EventCode::kActivated);
}

void GameApp::SetScene(SceneNumber n) {
    currentScene = n;
    GameScene* scene = Scene(n);
    if (!scene) {
        Alert("Scene #%d not implemented !!", SlotOf(n));
        Quit();
        return;
    }
    // The frame on screen holds on to the last screen's textures until the next one is drawn: let them
    // go first, so that the two screens' pictures are never held together.
    if (!DrawLayer::Get().Recording()) DrawLayer::Get().Discard();
    if (!scene->Load()) QuitWithError("Scene not loaded !");  // the scene's file was named just before
    framesToMemoryReturn = kFramesBeforeMemoryReturn;         // the last screen's pictures are gone
    scene->Enter(0);
}

bool GameApp::ShowDialog(DialogNumber n, int mode, const DialogArgument& argument) {
    if (dialogMode != kDialogNone) return false;
    GuiDialog* dialog = Dialog(n);
    if (!dialog) {
        // Refused outright: a mode left set with nothing to close it would freeze every later dialog.
        std::fprintf(stderr, "Gui #%d not implemented !!\n", SlotOf(n));
        return false;
    }
    dialogWorld->LoadLevel(SlotOf(n), "global.xml", false);
    dialogMode = mode;
    dialogIndex = SlotOf(n);
    dialog->focus.Reset(dialogWorld);
    dialog->Enter(argument);
    return true;
}

void GameApp::PostEvent(EventCode code) {
    if (GameScene* scene = Scene(currentScene)) scene->OnEvent(code);
    if (dialogMode != kDialogNone && dialogIndex != SlotOf(DialogNumber::kNone))
        if (GuiDialog* dialog = Dialog(OpenDialog())) dialog->OnEvent(code);
}

SceneNumber GameApp::SceneForLevel(int level) const {
    static const char* const kTypes[] = {
        "swap1",
        "swap2",
        "swap3",
        "swap4",
        "swap5",
        "hidden1",
        "hidden2",
        "hidden3",
        "hidden4",
    };
    const LkStory* entry = story.Entry(level);
    if (!entry) return SceneNumber::kNone;
    // The swap screens and the hidden-object screens that follow them, in the order of their types.
    for (int i = 0; i < static_cast<int>(std::size(kTypes)); ++i)
        if (entry->levelType == kTypes[i]) return SceneAfter(SceneNumber::kSwapFirst, i);
    return SceneNumber::kNone;
}

// Said once, then back to the map: the finished screen would otherwise ask again every frame.
void GameApp::ReportUnknownLevel(int level) {
    Alert("Could not indentify scene type for level %d", level);
    SetScene(SceneNumber::kMap);
}

void GameApp::GoToMapReturning() {
    SetScene(SceneNumber::kMap);
    if (GameScene* map = Scene(SceneNumber::kMap)) map->SetReturning(true);
}

void GameApp::OnSceneFinished(ExitCode exitCode) {
    SaveGame();
    switch (exitCode) {
    case ExitCode::kToMap: SetScene(SceneNumber::kMap); return;
    case ExitCode::kToIntro: SetScene(SceneNumber::kIntro); return;
    case ExitCode::kQuit: Quit(); return;
    default: break;
    }

    const PlayerRecord* player = CurrentPlayer();
    const int level = player ? player->storyLevel : 0;
    const bool next = exitCode == ExitCode::kContinue;
    const SceneNumber scene = currentScene;

    if (scene == SceneNumber::kTitleSplash) {
        if (next) SetScene(!player || player->HasEmptyName() ? SceneNumber::kIntro : SceneNumber::kMap);
    } else if (scene == SceneNumber::kIntro || scene == SceneNumber::kEnding) {
        if (next) SetScene(SceneNumber::kMap);
    } else if (IsSwapScene(scene)) {
        if (next) {
            EndOfLevel();
        } else {
            const SceneNumber target = SceneForLevel(level);
            if (target == SceneNumber::kNone) ReportUnknownLevel(level);
            else SetScene(target);
        }
    } else if (IsHiddenScene(scene)) {
        if (next) GoToMapReturning();
    } else if (scene == SceneNumber::kMap) {
        if (next) {
            const SceneNumber target = SceneForLevel(level);
            if (target == SceneNumber::kNone) ReportUnknownLevel(level);
            else SetScene(target);
        }
    } else if (IsDistributorScene(scene)) {
        if (next) ShowDistributorOrTitle();
    }
}

// A won match-3 level: after the story with no skipped level left, the ending and a new game;
// otherwise back to the map.
void GameApp::EndOfLevel() {
    PlayerRecord* player = CurrentPlayer();
    const int level = player ? player->storyLevel : 0;
    if (!player || !story.IsAfterStory(level) || player->deferredCount != 0) {
        GoToMapReturning();
        return;
    }
    if (ProfileStore* profiles = Profiles()) profiles->UpdateHallOfFame();
    // Whoever reaches the ending keeps at least 55000 earned, spent money included.
    const double total = static_cast<double>(player->money) + static_cast<double>(player->moneySpent);
    if (total < 54000.0) player->money += static_cast<int32_t>(54000.0 - total + 1000.0);
    player->NewGame();
    SetScene(SceneNumber::kEnding);
}

void GameApp::ShowDistributorOrTitle() {
    if (splashCounter < kDistributorSplashes) {
        char picture[40];
        std::snprintf(picture, sizeof picture, "data/splashdistri%d.jpg", splashCounter + 2);
        if (FileExists(picture)) {
            const SceneNumber next = SceneAfter(SceneNumber::kDistributorFirst, 1 + splashCounter);
            splashCounter += 1;
            SetScene(next);
            return;
        }
    }
    SetScene(SceneNumber::kTitleSplash);
}
