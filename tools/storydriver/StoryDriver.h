// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Plays the game as a patient player would, one frame's input at a time, through the same injected
// input as a mouse: on the map it opens the story, listens to the magician, buys what the money allows
// and presses "play"; the match-3 levels are played by the board's auto-player; on a hidden-object
// picture it clicks each listed object inside its own shape; a dialog is answered by its OK (or the
// choice that goes on) once it has settled. The cut-scenes and splashes are left to run. It keeps the
// counts the soak reports and notices when nothing has moved for a long time.

#include "board/AutoPlayer.h"
#include "flow/EventCodes.h"
#include "loop/InputInjector.h"
#include "scene/Vec2.h"
#include "storydriver/Pointer.h"

#include <cstdint>
#include <memory>
#include <string>

class GameApp;
class LkScene;

class StoryDriver {
public:
    // Frames without a change of screen, step or dialog after which the game counts as stuck.
    static constexpr int kStuckFrames = 60 * 75;

    explicit StoryDriver(GameApp& game);
    ~StoryDriver();

    // The input of the frame about to run.
    void BeforeFrame();

    int64_t LevelsStarted() const { return levelsStarted; }
    int64_t StoriesEnded() const { return storiesEnded; }
    int64_t Purchases() const { return purchases; }
    int64_t MovesMade() const { return movesBefore + (player ? player->MovesMade() : 0); }
    int64_t Stalls() const { return stalls; }
    int64_t Skips() const { return skips; }  // match-3 levels given up
    // Screen, step and dialog, for the report.
    std::string Where() const;

private:
    void Track();
    void OnMap();
    bool BuyWhatTheMoneyAllows();
    void OnHiddenPicture();
    void OnSwapLevel();
    // Gives up a match-3 level that has lasted too long; true when it clicked for it.
    bool GiveUpOnLongLevel();
    void AnswerDialog();
    // Points at the named element of the world and clicks it a few frames later; false when it is
    // not there or hidden.
    bool ClickElement(LkScene* world, const char* name, int waitAfter);
    // Clicks a point of the world's design space (through its camera) a few frames later.
    void ClickWorld(const LkScene& world, Vec2 at, int waitAfter);

    GameApp& game;
    std::unique_ptr<AutoPlayer> player;
    int64_t movesBefore = 0;

    // A click pointed at and waiting for its frame, then a pause before the next action.
    Pointer pointer;
    int waitFrames = 0;

    SceneNumber lastScene = SceneNumber::kNone;
    int lastStep = -1, lastDialog = -2;
    int64_t lastMoves = 0;
    int framesInState = 0;
    int64_t levelsStarted = 0, storiesEnded = 0, purchases = 0, stalls = 0, skips = 0;
    int lastStoryLevel = -1;
    int levelFrames = 0;
    bool endStoryOnMap = false;  // an after-story level given up: the ending comes next
    bool leavingByMenu = false;  // a normal level given up: the pause menu goes to the map
    int buyingSlot = 0;          // the shop slot whose tooltip the driver opened
};
