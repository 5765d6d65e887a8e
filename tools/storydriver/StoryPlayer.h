// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Plays the game as a player would, one frame at a time, through the platform's injected input: it
// names a new player, skips the cut-scenes, listens to the magician, buys on the map what the money
// allows, plays the match-3 levels with the board's auto-player and the hidden-object levels by
// clicking inside each listed object, answers the recaps and the game's message boxes, and replays a
// lost level as the game asks. The same player drives the headless runner and the real window: the
// caller gives the function that runs one pass of the frame loop.
//
// While it plays it watches what the player sees: texts reading "undefined" and pictures whose image
// is not there, on the screen and in the dialog over it.

#include "board/rules/MoveFinder.h"
#include "flow/EventCodes.h"
#include "loop/InputInjector.h"
#include "scene/Vec2.h"
#include "storydriver/Pointer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AutoPlayer;
class GameApp;
class LkScene;
struct LayoutRecord;
struct PlayerRecord;

class StoryPlayer {
public:
    struct Settings {
        std::string name = "Anna";
        bool timed = true;                   // the game mode chosen when the player is named
        std::set<int> skipLevels;            // story levels whose challenge is skipped on the first visit
        int maxAttempts = 6;                 // visits of one level before the run gives up on it
        int64_t maxFramesPerVisit = 400000;  // nearly two hours of play at 60 frames a second
        // A puzzle (nothing refills) is played from a proof: the moves that empty the board set up
        // from this layout with its random source seeded so, played at this frame time, pressing only
        // the cells the screen's controls leave free ([column][row]). Without it the auto-player
        // plays them.
        std::function<std::vector<BoardMove>(const LayoutRecord&, int layout, uint32_t seed, float frameMs,
            const bool (*pressable)[BoardGeometry::kRows])>
            solvePuzzle;
    };

    // pass: one pass of the frame loop; false once the loop has ended.
    StoryPlayer(GameApp& app, std::function<bool()> pass, Settings settings);
    StoryPlayer(GameApp& app, std::function<bool()> pass) : StoryPlayer(app, std::move(pass), Settings{}) {}
    ~StoryPlayer();

    // This frame's input, then the pass. False once the loop has ended or the run has failed.
    bool Frame();
    // Frames until done() holds; false when the loop ended, the run failed or maxFrames passed.
    bool RunUntil(const std::function<bool()>& done, int64_t maxFrames);

    // Quit through the pause menu at the next moment a level screen can open it.
    void QuitAtNextLevel() { quitRequested = true; }

    // The first fault met (a level lost too often, a visit that never ends, a screen that
    // shows a missing text or picture); empty while none.
    const std::string& Failure() const { return failure; }
    // Every missing text or picture seen, once each (what they were and where).
    const std::vector<std::string>& Problems() const { return problems; }
    // Called when the current screen changes (from, to), after the pass that changed it.
    std::function<void(int, int)> onScreenChange;

    int64_t Frames() const { return frames; }
    // Frames spent on the screen left at the last change.
    int64_t LastVisitFrames() const { return lastVisitFrames; }
    int Visits(int storyLevel) const;
    int LevelsPlayed() const { return levelsPlayed; }
    int Purchases() const { return purchases; }
    int Skips() const { return skips; }
    int Replays() const { return replays; }

private:
    void Decide();
    void Dialog();
    void Screen();
    void Map();
    void Swap();
    // Notes the puzzle about to be set up, whose board is seeded as its proof's.
    void PreparePuzzle();
    // Finds the proof's moves once the board stands on the screen (its controls cover some cells).
    void SolvePuzzle();
    // One input step of the proof's next move; false when there is none to play.
    bool PuzzleStep();
    void Hidden();
    void Cut();
    // Points at the element, then presses and releases the left button on it.
    bool ClickElement(LkScene& scene, const std::string& name);
    void Watch();
    void Fail(const std::string& why);
    // What the level on screen `shown` is doing, for a failure message.
    std::string Progress(SceneNumber shown) const;
    PlayerRecord* Player() const;
    std::string LevelName(int storyLevel) const;
    void ScreenChanged(SceneNumber from, SceneNumber to);

    GameApp& app;
    std::function<bool()> pass;
    Settings settings;
    std::unique_ptr<AutoPlayer> autoPlayer;
    std::string failure;
    std::string lastProgress;  // how the last level visit stood when it ended
    std::vector<std::string> problems;
    std::set<std::string> problemsSeen;

    InputInjector input;
    Pointer pointer;       // the click in progress
    int idleFrames = 0;    // frames to let pass before the next input
    size_t nameTyped = 0;  // characters of the name typed into the name entry
    int keyDown = -1;      // the key to release at the next frame

    int64_t frames = 0;
    int64_t visitFrames = 0;
    int64_t lastVisitFrames = 0;
    SceneNumber screen = SceneNumber::kNone;
    float screenElapsedMs = 0.0f;  // the current screen's timeline at the last frame
    int dialog = -1;
    int visitLevel = -1;
    int lastVisitLevel = -1, lastVisitLayout = -1, visitsInARow = 0;
    bool skipAsked = false;
    bool quitRequested = false;
    bool quitAsked = false;
    std::vector<int> visits;                     // per story level
    const LayoutRecord* puzzleRecord = nullptr;  // the puzzle to solve, until it is solved
    int puzzleLayout = -1;
    static constexpr int kBottomPanels = 3;  // menu, skip and restart
    Vec2 panelsAt[kBottomPanels];            // where the bottom panels stood at the last frame
    std::vector<BoardMove> puzzleMoves;
    size_t puzzleMove = 0;
    uint32_t puzzleSeed = 0;
    int puzzlePhase = 0;  // 0 ready, 1 to 4 the presses and releases, 5 settling
    int puzzleSettle = 0;
    int levelsPlayed = 0, purchases = 0, skips = 0, replays = 0;
};
