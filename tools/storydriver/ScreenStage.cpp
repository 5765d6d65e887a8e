// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "storydriver/ScreenStage.h"

#include "storydriver/LayoutPicker.h"

#include "app/CommandLine.h"
#include "board/LkLayout.h"
#include "board/rules/BoardCodes.h"
#include "flow/EventCodes.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "screens/HiddenScene.h"
#include "screens/MapScene.h"
#include "screens/SwapScene.h"
#include "shell/GameApp.h"

namespace {

constexpr int kSettleLimit = 6000;  // passes until a screen has reached the state held
constexpr int kSettlePasses = 300;  // then the arrow and the dialog's opening have come to rest
constexpr int kMapStoryLevel = 3;   // a player some way into the story: the shop has items
constexpr int kMovesBeforeHeld = 3;
constexpr uint32_t kBoardSeed = 17;
constexpr float kScriptedMoveMs = 500.0f;  // the scripted player's pace: two swaps a second
constexpr float kClickPasses = 4.0f;       // a move's presses and releases

const char* const kNames[] = {"board", "map", "picture", "pause", "idleboard", "swaps"};
constexpr int kStageCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

int FirstLevelOn(GameApp& game, SceneNumber first, SceneNumber last) {
    for (int level = 0; level < game.Story().Count(); ++level)
        if (const SceneNumber scene = game.SceneForLevel(level); scene >= first && scene <= last) return level;
    return -1;
}

}  // namespace

bool ScreenStage::Parse(const std::string& name, StageScreen& screen) {
    for (int i = 0; i < kStageCount; ++i)
        if (name == kNames[i]) {
            screen = static_cast<StageScreen>(i);
            return true;
        }
    return false;
}

const char* ScreenStage::Name(StageScreen screen) { return kNames[static_cast<int>(screen)]; }

void ScreenStage::PreparePlayer(ProfileStore& profiles) {
    profiles.SelectPlayer(0, "Anna");
    PlayerRecord& anna = profiles.players[0];
    anna.showTutorials = 0;  // a popup would freeze the screen
    anna.timedMode = 0;      // the board plays on for as long as it is held
    anna.money = 500;
}

bool ScreenStage::RunUntil(bool (*done)(ScreenStage&)) {
    for (int pass = 0; pass < kSettleLimit && game.PassAllowed(); ++pass) {
        if (done(*this)) return true;
        Input();
        game.RunPass();
    }
    return done(*this);
}

void ScreenStage::Input() {
    if (!player || game.currentScene < SceneNumber::kSwapFirst || game.currentScene > SceneNumber::kSwapLast) return;
    // A won board starts again: the recap is put away and the screen entered anew.
    if (game.dialogMode != kDialogNone && game.OpenDialog() == DialogNumber::kSwapRecap) {
        game.dialogMode = kDialogNone;
        game.SetScene(game.currentScene);
        return;
    }
    auto* swap = static_cast<SwapScene*>(game.Scene(game.currentScene));
    if (game.dialogMode != kDialogNone || !swap->BoardStarted()) return;
    // Paced, a move (its presses and releases, a pass each) starts once the last one is that long
    // past: the few passes of the clicks themselves are taken from the wait.
    sinceMoveMs += game.FrameStepMs();
    if (paced && waiting && sinceMoveMs < kScriptedMoveMs - kClickPasses * game.FrameStepMs()) return;
    waiting = false;
    if (game.Board()->Busy()) return;
    const int before = player->MovesMade();
    player->Step();
    if (player->MovesMade() != before) {
        sinceMoveMs = 0.0f;
        waiting = true;
    }
}

bool ScreenStage::Reach() {
    PlayerRecord* anna = game.CurrentPlayer();
    if (!anna) return false;
    switch (screen) {
    case StageScreen::Board:
    case StageScreen::IdleBoard:
    case StageScreen::Swaps: {
        anna->storyLevel = FirstLevelOn(game, SceneNumber::kSwapFirst, SceneNumber::kSwapFirst);
        gOptions.layout = PickLayout(game.Layouts(), GameMode::kNormal, LayoutPick::Busiest);
        gOptions.gameMode = 0;
        if (anna->storyLevel < 0 || gOptions.layout < 0 || !game.Board()) return false;
        game.Board()->Rules().Random().Seed(kBoardSeed);
        game.SetScene(game.SceneForLevel(anna->storyLevel));
        player = std::make_unique<AutoPlayer>(*game.Board());
        if (!RunUntil([](ScreenStage& stage) { return stage.Moves() >= kMovesBeforeHeld; })) return false;
        paced = screen == StageScreen::Swaps;
        if (screen != StageScreen::IdleBoard) return true;
        // Nobody plays on: the last moves' cascades, pieces and score texts come to rest first, so
        // that only what an idle board shows is held.
        player.reset();
        if (!RunUntil([](ScreenStage& stage) { return !stage.game.Board()->Busy(); })) return false;
        for (int pass = 0; pass < kSettlePasses && game.PassAllowed(); ++pass) game.RunPass();
        return true;
    }
    case StageScreen::Map:
    case StageScreen::PauseMenu: {
        anna->storyLevel = kMapStoryLevel;
        game.SetScene(SceneNumber::kMap);
        if (!RunUntil([](ScreenStage& stage) {
                return stage.game.Scene(SceneNumber::kMap)->GetStep() == MapScene::kStepWelcomeButtons;
            }))
            return false;
        for (int pass = 0; pass < kSettlePasses && game.PassAllowed(); ++pass) game.RunPass();
        if (screen == StageScreen::Map) return true;
        game.ShowDialog(DialogNumber::kPause, kDialogModal, 0);
        for (int pass = 0; pass < kSettlePasses && game.PassAllowed(); ++pass) game.RunPass();
        return game.OpenDialog() == DialogNumber::kPause && game.dialogMode != kDialogNone;
    }
    case StageScreen::Picture: {
        anna->storyLevel = FirstLevelOn(game, SceneNumber::kHiddenFirst, SceneNumber::kHiddenLast);
        if (anna->storyLevel < 0) return false;
        game.SetScene(game.SceneForLevel(anna->storyLevel));
        return RunUntil([](ScreenStage& stage) {
            const GameScene* picture = stage.game.Scene(stage.game.currentScene);
            return picture && picture->elapsedMs > HiddenScene::kClicksFromMs + 1500.0f;
        });
    }
    }
    return false;
}
