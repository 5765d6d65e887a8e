// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/GameApp.h"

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
#include "game/GameHost.h"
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

#include <irrlicht.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// format must hold exactly one int conversion such as %d. A longer message is cut to 95 characters
// and still terminated.
void Alert(const char* format, int value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    platform::ShowMessage(text, "Alert", false);
}

bool InRange(int n, int count) { return n >= 0 && n < count; }

}  // namespace

// The cast gives null for a null gApp as well as for another application class, so callers have to
// test the result.
GameApp* TheGame() { return dynamic_cast<GameApp*>(gApp); }

// BareApp.cpp defines this function too, so a build can link only one of the two. GameHost deletes
// the object returned.
EngineApp* CreateApplication(GameHost* host) { return new GameApp(host); }

GameApp::GameApp(GameHost* owner) : EngineApp(owner), board(std::make_unique<LkLayout>()) {
    clearColor = 0xFF000000u;
    currentScene = 0;
    dialogIndex = -1;

    scenes[kSceneTitleSplash] = new TitleSplashScene(this);
    scenes[kSceneIntro] = new IntroScene(this);
    scenes[kSceneEnding] = new EndingScene(this);
    scenes[kSceneMap] = new MapScene(this);
    static const char* const kSwapFiles[] = {"swap1.xml", "swap2.xml", "swap3.xml", "swap4.xml", "swap5.xml"};
    for (int n = kSceneSwapFirst; n <= kSceneSwapLast; ++n)
        scenes[n] = new SwapScene(this, kSwapFiles[n - kSceneSwapFirst]);
    scenes[13] = new DistributorSplashScene(this, "splashdistri.xml");
    scenes[14] = new DistributorSplashScene(this, "splashdistri2.xml");
    scenes[15] = new DistributorSplashScene(this, "splashdistri3.xml");
    scenes[16] = new DistributorSplashScene(this, "splashdistri4.xml");
    scenes[8] = new HiddenScene(this, "hidden1.xml");
    scenes[9] = new HiddenScene(this, "hidden2.xml");
    scenes[10] = new HiddenScene(this, "hidden3.xml");
    scenes[11] = new HiddenScene(this, "hidden4.xml");

    dialogs[kDialogPause] = new PauseDialog(this);
    dialogs[kDialogOptions] = new OptionsDialog(this);
    dialogs[kDialogNewPlayer] = new NewPlayerDialog(this);
    dialogs[kDialogPlayers] = new PlayersDialog(this);
    dialogs[kDialogSwapRecap] = new SwapRecapDialog(this);
    dialogs[kDialogHiddenRecap] = new HiddenRecapDialog(this);
    dialogs[kDialogAchievement] = new AchievementNotice(this);
    dialogs[kDialogTutorial] = new TutorialDialog(this);
    dialogs[kDialogTrophies] = new TrophiesDialog(this);
    dialogs[kDialogMessageBox] = new MessageBoxDialog(this);
}

GameApp::~GameApp() {
    // Each slot is cleared after its delete, so a later destructor that looks it up gets null and
    // not a dangling pointer.
    for (GameScene*& scene : scenes) {
        delete scene;
        scene = nullptr;
    }
    for (GuiDialog*& dialog : dialogs) {
        delete dialog;
        dialog = nullptr;
    }
}

GameScene* GameApp::Scene(int n) const { return InRange(n, kSceneSlotCount) ? scenes[n] : nullptr; }

GuiDialog* GameApp::Dialog(int n) const { return InRange(n, kDialogSlotCount) ? dialogs[n] : nullptr; }

void GameApp::InstallScene(int n, GameScene* scene) {
    // Ownership passes even when n is out of range: the object is deleted here and the caller must
    // not use it afterwards.
    if (!InRange(n, kSceneSlotCount)) {
        delete scene;
        return;
    }
    // The old object goes first, so the caller must not pass the one already in this slot. The new
    // screen is neither loaded nor entered here.
    delete scenes[n];
    scenes[n] = scene;
}

void GameApp::InstallDialog(int n, GuiDialog* dialog) {
    if (!InRange(n, kDialogSlotCount)) {
        delete dialog;
        return;
    }
    delete dialogs[n];
    dialogs[n] = dialog;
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
    SetScene(13);
}

void GameApp::UpdateInput() {
    EngineApp::UpdateInput();
    // The title splash and the intro have no pause menu. A screen may want Escape first (to drop a
    // selection, to skip a cut-scene); P and the pause key (the pad's Start) always open it.
    // M silences every sound and brings it back, wherever no name is being typed.
    if (!(dialogMode != kDialogNone && dialogIndex == kDialogNewPlayer) && TakeKeyPress(kKeyM) && gPlatformContext) {
        gPlatformContext->config.muted = gPlatformContext->config.muted ? 0 : 1;
        if (gSoundManager) gSoundManager->SetMuted(gPlatformContext->config.muted != 0);
    }
    if (dialogMode != kDialogNone) return;
    const GameScene* scene = Scene(currentScene);
    const bool escape = !(scene && scene->TakesEscape()) && ConsumeKey(kKeyEscape);
    const bool pause = TakeKeyPress(kKeyPause) || TakeKeyPress(kKeyP);
    if ((escape || pause) && currentScene > kSceneIntro) ShowDialog(kDialogPause, kDialogModal, 0);
}

void GameApp::UpdateFrame() {
    UpdateInput();

    // Asked again after the first event: a screen may close the dialog on hearing of it.
    auto modal = [this] { return dialogMode == kDialogModal || dialogMode == kDialogOverLive; };
    if (modal() && !dialogNotified) {
        PostEvent(kEventModalOpened);
        dialogNotified = true;
    }
    if (!modal() && dialogNotified) {
        PostEvent(kEventModalClosed);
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
        if (GuiDialog* dialog = Dialog(dialogIndex)) dialog->Update(dtMs);
}

void GameApp::DrawFrame() {
    // The base class draws first so that the screen's overlay lands on top.
    EngineApp::DrawFrame();
    if (dialogMode != kDialogModal)
        if (GameScene* scene = Scene(currentScene)) scene->DrawOverlay(FrameStepMs());
}

void GameApp::OnDeactivate() {
    EngineApp::OnDeactivate();
    PostEvent(kEventDeactivated);
}

void GameApp::OnActivate() {
    EngineApp::OnActivate();
    PostEvent(kEventActivated);
}

void GameApp::SetScene(int n) {
    currentScene = n;
    GameScene* scene = Scene(n);
    if (!scene) {
        Alert("Scene #%d not implemented !!", n);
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

bool GameApp::ShowDialog(int n, int mode, intptr_t argument) {
    if (dialogMode != kDialogNone) return false;
    GuiDialog* dialog = Dialog(n);
    if (!dialog) {
        // Refused outright: a mode left set with nothing to close it would freeze every later dialog.
        std::fprintf(stderr, "Gui #%d not implemented !!\n", n);
        return false;
    }
    dialogWorld->LoadLevel(n, "global.xml", false);
    dialogMode = mode;
    dialogIndex = n;
    dialog->focus.Reset(dialogWorld);
    dialog->Enter(argument);
    return true;
}

void GameApp::PostEvent(int code) {
    if (GameScene* scene = Scene(currentScene)) scene->OnEvent(code);
    // dialogMode is read only after the screen's handler has run, so a dialog closed in that
    // handler no longer gets the event.
    if (dialogMode != kDialogNone && dialogIndex != -1)
        if (GuiDialog* dialog = Dialog(dialogIndex)) dialog->OnEvent(code);
}

int GameApp::SceneForLevel(int level) const {
    static const struct {
        const char* type;
        int scene;
    } kTypes[] = {
        {"swap1", 3},
        {"swap2", 4},
        {"swap3", 5},
        {"swap4", 6},
        {"swap5", 7},
        {"hidden1", 8},
        {"hidden2", 9},
        {"hidden3", 10},
        {"hidden4", 11},
    };
    const LkStory* entry = story.Entry(level);
    if (!entry) return -1;
    for (const auto& type : kTypes)
        if (entry->levelType == type.type) return type.scene;
    return -1;
}

// Said once, then back to the map: the finished screen would otherwise ask again every frame.
void GameApp::ReportUnknownLevel(int level) {
    Alert("Could not indentify scene type for level %d", level);
    SetScene(kSceneMap);
}

void GameApp::GoToMapReturning() {
    SetScene(kSceneMap);
    // Set after SetScene, so the map has already been loaded and entered when the flag arrives.
    if (GameScene* map = Scene(kSceneMap)) map->SetReturning(true);
}

void GameApp::OnSceneFinished(int exitCode) {
    // Saved before the successor is chosen, so the save is attempted even when the exit code quits
    // the program.
    SaveGame();
    // These three codes mean the same on every screen; what the others do depends on the screen
    // that finished.
    switch (exitCode) {
    case kExitToMap: SetScene(kSceneMap); return;
    case kExitToIntro: SetScene(kSceneIntro); return;
    case kExitQuit: Quit(); return;
    default: break;
    }

    const PlayerRecord* player = CurrentPlayer();
    const int level = player ? player->storyLevel : 0;
    const bool next = exitCode == kExitContinue;
    const int scene = currentScene;

    if (scene == kSceneTitleSplash) {
        if (next) SetScene(!player || player->HasEmptyName() ? kSceneIntro : kSceneMap);
    } else if (scene == kSceneIntro || scene == kSceneEnding) {
        if (next) SetScene(kSceneMap);
    } else if (scene >= kSceneSwapFirst && scene <= kSceneSwapLast) {
        if (next) {
            EndOfLevel();
        } else {
            // Any other code starts a level again, chosen by the player's story level and not by
            // the screen that just finished.
            const int target = SceneForLevel(level);
            if (target == -1) ReportUnknownLevel(level);
            else SetScene(target);
        }
    } else if (scene >= kSceneHiddenFirst && scene <= kSceneHiddenLast) {
        if (next) GoToMapReturning();
    } else if (scene == kSceneMap) {
        if (next) {
            const int target = SceneForLevel(level);
            if (target == -1) ReportUnknownLevel(level);
            else SetScene(target);
        }
    } else if (scene >= kSceneDistributorFirst && scene <= kSceneDistributorLast) {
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
    // Has to come before NewGame, which sets the score to 0 and gives the player a new
    // creationTime.
    if (ProfileStore* profiles = Profiles()) profiles->UpdateHallOfFame();
    // Whoever reaches the ending keeps at least 55000 earned, spent money included.
    const double total = static_cast<double>(player->money) + static_cast<double>(player->moneySpent);
    // With 20000 held and 10000 spent the total is 30000, so 24000 + 1000 is added: money becomes
    // 45000 and the new total 55000. The sum is a double because two large int32_t values could
    // overflow.
    if (total < 54000.0) player->money += static_cast<int32_t>(54000.0 - total + 1000.0);
    // NewGame leaves money alone, so the amount just added carries over into the new game.
    player->NewGame();
    SetScene(kSceneEnding);
}

void GameApp::ShowDistributorOrTitle() {
    // Counter 0 looks for splashdistri2.jpg and opens slot kSceneDistributorFirst + 1; counter 2
    // looks for splashdistri4.jpg. The first missing picture ends the chain and leads to the
    // title.
    if (splashCounter < kDistributorSplashes) {
        char picture[40];
        std::snprintf(picture, sizeof picture, "data/splashdistri%d.jpg", splashCounter + 2);
        if (FileExists(picture)) {
            const int next = kSceneDistributorFirst + 1 + splashCounter;
            // Raised before the switch, so the next call tries the following picture.
            splashCounter += 1;
            SetScene(next);
            return;
        }
    }
    SetScene(kSceneTitleSplash);
}
