// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "storydriver/StoryDriver.h"

#include "board/LkLayout.h"
#include "dialogs/GuiDialog.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "game/StoryTable.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "screens/HiddenScene.h"
#include "screens/MapScene.h"
#include "screens/SwapScene.h"
#include "shell/GameApp.h"
#include "storydriver/StoryChoices.h"

#include <string>

namespace {

constexpr int kButtonPause = 60;     // after a button: slides and fades settle
constexpr int kObjectPause = 12;     // between two finds
constexpr int kStoryPagePause = 30;  // the magician's page is read
constexpr int kDialogSettle = 600;   // a dialog has opened and its counters have run up
constexpr int kNoticeLimit = 1500;   // a notice that has not gone by itself is closed
// A match-3 level the auto-player has not won in this much game time is given up: a challenge is
// skipped with its own button (the game offers it again after the story); a normal level, which has
// no such button, is left through the pause menu's way to the map, and the story moves on by one
// level as the "-level" option would, so that the loop goes on through every screen. After the
// story, a level given up ends the story there: back on the map the driver starts a new game and
// shows the ending, as winning the last level does.
constexpr int kGiveUpFrames = 75 * 60 * 4;

// The buttons that go on, in the order they are tried: OK, the normal game, resume.
const char* const kGoOnButtons[] = {"btnok", "btnnormal", "btnresume"};

}  // namespace

StoryDriver::StoryDriver(GameApp& game) : game(game) {}

StoryDriver::~StoryDriver() = default;

std::string StoryDriver::Where() const {
    std::string where = "screen " + std::to_string(SlotOf(game.currentScene));
    if (const GameScene* scene = game.Scene(game.currentScene)) where += " step " + std::to_string(scene->GetStep());
    if (game.dialogMode != kDialogNone)
        where += ", dialog " + std::to_string(game.dialogIndex) + " mode " + std::to_string(game.dialogMode);
    if (const PlayerRecord* anna = game.CurrentPlayer())
        where += ", story level " + std::to_string(anna->storyLevel) + ", money " + std::to_string(anna->money);
    return where;
}

void StoryDriver::Track() {
    const GameScene* scene = game.Scene(game.currentScene);
    const int step = scene ? scene->GetStep() : -1;
    if (game.currentScene != lastScene) {
        if (game.currentScene >= SceneNumber::kSwapFirst && game.currentScene <= SceneNumber::kHiddenLast)
            ++levelsStarted;
        if (game.currentScene == SceneNumber::kEnding) ++storiesEnded;
        buyingSlot = 0;
        if (game.currentScene == SceneNumber::kMap && endStoryOnMap) {
            endStoryOnMap = false;
            if (PlayerRecord* anna = game.CurrentPlayer()) anna->NewGame();
            game.SetScene(SceneNumber::kEnding);
            ++storiesEnded;
        }
    }
    const int storyLevel = game.CurrentPlayer() ? game.CurrentPlayer()->storyLevel : -1;
    levelFrames = game.currentScene != lastScene || storyLevel != lastStoryLevel ? 0 : levelFrames + 1;
    lastStoryLevel = storyLevel;
    const int dialog = game.dialogMode != kDialogNone ? game.dialogIndex : -1;
    const bool moved =
        game.currentScene != lastScene || step != lastStep || dialog != lastDialog || MovesMade() != lastMoves;
    lastMoves = MovesMade();
    lastScene = game.currentScene;
    lastStep = step;
    lastDialog = dialog;
    framesInState = moved ? 0 : framesInState + 1;
    if (framesInState == kStuckFrames) ++stalls;
}

void StoryDriver::BeforeFrame() {
    Track();

    // The release of a click comes with the next frame's other input.
    if (const Pointer::Step step = pointer.Next(); step == Pointer::Step::Waiting || step == Pointer::Step::Pressed)
        return;
    // The board's player works in every frame of its move, but leaves the pointer alone after a
    // click of the driver's own until its wait is over.
    const bool swapLevel = game.currentScene >= SceneNumber::kSwapFirst && game.currentScene <= SceneNumber::kSwapLast;
    if (swapLevel && waitFrames == 0 && game.dialogMode == kDialogNone && GiveUpOnLongLevel()) return;
    if (swapLevel && (waitFrames == 0 || (player && player->Moving()))) OnSwapLevel();
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    if (game.dialogMode != kDialogNone) {
        AnswerDialog();
        return;
    }
    if (game.currentScene == SceneNumber::kMap) OnMap();
    else if (game.currentScene >= SceneNumber::kHiddenFirst && game.currentScene <= SceneNumber::kHiddenLast)
        OnHiddenPicture();
}

void StoryDriver::ClickWorld(const LkScene& world, Vec2 at, int waitAfter) {
    pointer.ClickAt(InputInjector::WorldToWindow(world, at));
    waitFrames = waitAfter;
}

bool StoryDriver::ClickElement(LkScene* world, const char* name, int waitAfter) {
    LkLevelElement* element = world ? world->FindLevelElement(name) : nullptr;
    if (!element || !element->visible) return false;
    ClickWorld(*world, element->GetWorldPosition(), waitAfter);
    return true;
}

void StoryDriver::OnMap() {
    auto* map = static_cast<MapScene*>(game.Scene(SceneNumber::kMap));
    switch (map->GetStep()) {
    case MapScene::kStepWelcomeButtons: ClickElement(game.screenWorld, "btnplay", kButtonPause); break;
    case MapScene::kStepStoryTelling: ClickWorld(*game.screenWorld, kStoryPageClick, kStoryPagePause); break;
    case MapScene::kStepShop:
        if (!BuyWhatTheMoneyAllows()) ClickElement(game.screenWorld, "btnplay", kButtonPause);
        break;
    default: break;
    }
}

bool StoryDriver::BuyWhatTheMoneyAllows() {
    auto* map = static_cast<MapScene*>(game.Scene(SceneNumber::kMap));
    const PlayerRecord* anna = game.CurrentPlayer();
    if (!anna) return false;
    if (buyingSlot && map->TooltipSlot() == buyingSlot) {
        buyingSlot = 0;
        ++purchases;
        return ClickElement(game.screenWorld, "btnbuy", kButtonPause);
    }
    buyingSlot = 0;
    for (int slot = 1; slot <= MapScene::kShopSlotsPerPage; ++slot) {
        if (!AffordableShopItem(game.Shop(), *anna, slot)) continue;
        const std::string name = "shopitem" + std::to_string(slot);
        if (!ClickElement(game.screenWorld, name.c_str(), kButtonPause)) continue;
        buyingSlot = slot;
        return true;
    }
    return false;
}

void StoryDriver::OnHiddenPicture() {
    auto* picture = static_cast<HiddenScene*>(game.Scene(game.currentScene));
    if (Vec2 at; PictureTakesClicks(*picture) && NextObjectPoint(*picture, at))
        ClickWorld(*game.screenWorld, at, kObjectPause);
}

void StoryDriver::OnSwapLevel() {
    LkLayout* board = game.Board();
    auto* swap = static_cast<SwapScene*>(game.Scene(game.currentScene));
    if (!board || !swap || !swap->BoardStarted()) return;
    if (!player) player = std::make_unique<AutoPlayer>(*board);
    if (game.dialogMode == kDialogNone && swap->GetStep() == SwapScene::kStepPlaying && !board->Busy()) player->Step();
}

bool StoryDriver::GiveUpOnLongLevel() {
    auto* swap = static_cast<SwapScene*>(game.Scene(game.currentScene));
    if (levelFrames < kGiveUpFrames || swap->GetStep() != SwapScene::kStepPlaying || swap->BoardBusy() ||
        (player && player->Moving()))
        return false;
    // The question that follows is answered "yes" by its OK.
    const PlayerRecord* anna = game.CurrentPlayer();
    const bool afterStory = anna && game.Story().IsAfterStory(anna->storyLevel);
    const bool challenge = swap->GameMode() != 0 && !afterStory;
    if (ClickElement(game.screenWorld, challenge ? "btnskip" : "btnmenu", kButtonPause)) {
        ++skips;
        leavingByMenu = !challenge;
        levelFrames = 0;
        return true;
    }
    return false;
}

void StoryDriver::AnswerDialog() {
    if (game.dialogMode == kDialogNotice && framesInState < kNoticeLimit) return;
    if (framesInState < kDialogSettle) return;
    if (leavingByMenu && game.OpenDialog() == DialogNumber::kPause) {
        if (ClickElement(game.dialogWorld, "btnmainmenu", kButtonPause)) {
            leavingByMenu = false;
            if (PlayerRecord* anna = game.CurrentPlayer()) {
                if (game.Story().IsAfterStory(anna->storyLevel)) endStoryOnMap = true;
                else ++anna->storyLevel;
            }
        }
        return;
    }
    for (const char* name : kGoOnButtons)
        if (ClickElement(game.dialogWorld, name, kButtonPause)) return;
}
