// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "flow/GameScene.h"

#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/PlayerRecord.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

// Keeps the clock of a visit, answers questions about named elements and carries the one waiting
// tutorial popup. Load resets the clock and exit code, Update moves the clock on each frame, and
// ScheduleTutorial leaves a request that Update counts down and opens. The worlds, mouse and fades
// are all reached through the game context, and without one the helpers report false or do
// nothing.
bool GameScene::Load() {
    finished = false;
    elapsedMs = 0.0f;
    previousElapsedMs = 0.0f;
    exitCode = ExitCode::kContinue;
    return true;
}

// Only a missing world or an unreadable scene file gives false; the outcome of LoadLevel is not
// looked at.
bool GameScene::LoadSceneFile(const char* file, int level) {
    LkScene* world = ScreenWorld();
    if (!world || !world->LoadScene(file)) return false;
    world->LoadLevel(level, file, true);
    return true;
}

// The old time must be saved before the new one is added, since CrossedTime tests the span between
// them.
void GameScene::Update(float dtMs) {
    previousElapsedMs = elapsedMs;
    elapsedMs += dtMs;
    if (!tutorialPending) return;
    tutorialDelayMs -= dtMs;
    if (tutorialDelayMs > 0.0f) return;
    tutorialDelayMs = 0.0f;
    // Cleared before the popup is asked for, so each request gets one try and is not repeated on
    // the next frame.
    tutorialPending = false;
    if (!game) return;
    game->ShowDialog(DialogNumber::kTutorial, kDialogModal, TutorialMask(tutorialBit));
    // Counted as shown even when another dialog kept the popup from opening.
    if (PlayerRecord* player = game->CurrentPlayer()) player->tutorialsShown |= TutorialMask(tutorialBit);
}

void GameScene::ScheduleTutorial(TutorialBit bit, float delayMs) {
    if (tutorialPending || !game) return;
    const PlayerRecord* player = game->CurrentPlayer();
    if (!player || !player->showTutorials) return;
    // Refuses only when no bit of the mask is new: mask 6 with 2 already shown leaves 4, so the
    // popup is still scheduled.
    if ((TutorialMask(bit) & ~player->tutorialsShown) == 0) return;
    tutorialPending = true;
    tutorialDelayMs = delayMs;
    tutorialBit = bit;
}

bool GameScene::IsMouseOver(const std::string& name) {
    LkScene* world = ScreenWorld();
    LkLevelElement* element = world ? world->FindLevelElement(name) : nullptr;
    return element && element->ContainsPoint(world->GetMousePosition());
}

bool GameScene::ConsumeClick(const std::string& name, bool /*playSound*/) {
    LkScene* world = ScreenWorld();
    return world && world->ConsumeClick(name);
}

bool GameScene::WasClicked(const std::string& name, bool playSound) {
    // A press from the keys counts wherever the mouse is, so it is asked before the mouse test.
    if (TakeFocusPress(name)) return true;  // the focus plays the click itself
    if (!game || !game->Loop().LeftClicked() || !IsMouseOver(name)) return false;
    if (playSound) PlaySound("guiclick", false, 0.5f);
    return true;
}

bool GameScene::IsHeldOver(const std::string& name) {
    return game && game->Loop().LeftButtonDown() && IsMouseOver(name);
}

void GameScene::BeginScreenFade(uint32_t clearColour, float speed) {
    if (!game) return;
    game->Loop().clearColor = clearColour;
    game->Loop().StartFade(0, speed);
}

bool GameScene::StepFadeIn(float dtMs) { return game && game->Loop().FadeFromColor(dtMs); }

bool GameScene::StepFadeOut(float dtMs) { return game && game->Loop().FadeToColor(dtMs); }

LkScene* GameScene::ScreenWorld() const { return game ? game->Loop().screenWorld : nullptr; }
LkScene* GameScene::DialogWorld() const { return game ? game->Loop().dialogWorld : nullptr; }
