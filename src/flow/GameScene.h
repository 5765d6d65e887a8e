// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The base of every screen and dialog: the contract through which the game application loads, enters,
// updates and notifies it, a millisecond timeline, a small state number, button helpers that look up
// elements of the current level by name, and one delayed tutorial popup per player and tutorial.
// The game application keeps one object per screen and per dialog for the whole run; a visit starts
// with Load and Enter, so everything a visit needs is set up there.

#include "flow/DialogArgument.h"
#include "flow/EventCodes.h"
#include "game/TutorialBit.h"

#include <cstdint>
#include <string>

class GameContext;
class LkScene;

class GameScene {
public:
    static constexpr uint32_t kOpaqueBlack = 0xFF000000u;
    static constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
    static constexpr float kFadeSpeed = 300.0f;  // alpha units per second: a full fade takes 0.85 s

    explicit GameScene(GameContext* game) : game(game) {}
    virtual ~GameScene() = default;
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Clears finished, the timeline and the exit code. Screens override it to read their scene file
    // (LoadSceneFile); false when that file cannot be loaded.
    virtual bool Load();
    // Screens get an empty argument; dialogs get what their opener passed (a request, a record, a number).
    virtual void Enter(const DialogArgument& argument) = 0;
    // Advances the timeline and the tutorial delay; derived screens call it first.
    virtual void Update(float dtMs);
    virtual void DrawOverlay(float /*dtMs*/) {}
    virtual void OnEvent(EventCode /*code*/) {}
    virtual void Finish() { finished = true; }
    // The named element of the current level is under the mouse (only elements with a body can be).
    virtual bool IsMouseOver(const std::string& name);
    // The named element's click flag, cleared on reading, so each click is seen once. The button
    // behavior plays its own sounds, so playSound is not used here.
    virtual bool ConsumeClick(const std::string& name, bool playSound);
    // The map is told after Enter that it is entered on the way back from a level; other screens ignore it.
    virtual void SetReturning(bool /*returning*/) {}
    // A level is being played and leaving now would give it up (the pause asks first).
    virtual bool LevelInPlay() const { return false; }

    int GetStep() const { return step; }
    void SetStep(int value) { step = value; }
    // True exactly in the frame in which the timeline passes t.
    bool CrossedTime(float t) const { return previousElapsedMs <= t && t < elapsedMs; }
    // The left button was released this frame over the element; "guiclick" when playSound is set.
    bool WasClicked(const std::string& name, bool playSound);
    // The screen reads Escape itself this frame, before the game would open the pause menu with it.
    virtual bool TakesEscape() const { return false; }
    // Dialogs: the keys' focus pressed the named control this frame (taken once).
    virtual bool TakeFocusPress(const std::string& /*name*/) { return false; }
    // The left button is held over the element.
    bool IsHeldOver(const std::string& name);
    // Opens tutorial popup `bit` after delayMs, once per player: nothing when a tutorial already waits,
    // when the player switched tutorials off or has seen every bit of it.
    void ScheduleTutorial(TutorialBit bit, float delayMs);

    // The screens' fade: in Enter the back buffer's clear colour is set and a black overlay put up,
    // which Update lifts with StepFadeIn while it returns true; leaving, StepFadeOut lays it down again
    // and returns false once the screen is black.
    void BeginScreenFade(uint32_t clearColour = kOpaqueBlack, float speed = kFadeSpeed);
    bool StepFadeIn(float dtMs);
    bool StepFadeOut(float dtMs);

    GameContext* Game() const { return game; }
    LkScene* ScreenWorld() const;
    LkScene* DialogWorld() const;

    int step = 0;
    bool finished = false;
    float elapsedMs = 0.0f;
    float previousElapsedMs = 0.0f;
    ExitCode exitCode = ExitCode::kContinue;
    bool tutorialPending = false;
    float tutorialDelayMs = 0.0f;
    TutorialBit tutorialBit = TutorialBit::kNone;

protected:
    // Reads the scene file into the screen world and one of its levels with the screen borders.
    bool LoadSceneFile(const char* file, int level = 0);

    GameContext* game = nullptr;
};
