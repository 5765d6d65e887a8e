// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One screen of the game in play, set up and held for measuring: a busy match-3 board (the normal
// layout with the most obstacles, played by the auto-player so that matches cascade), the world map
// waiting for "play", a hidden-object picture being searched, or the pause menu open over the map.
// Shared by the frame benchmarks and the soak's hold mode, which the measuring script runs in the
// real window.

#include "board/AutoPlayer.h"

#include <memory>
#include <string>

class GameApp;
class ProfileStore;

enum class StageScreen { Board, Map, Picture, PauseMenu, IdleBoard, Swaps };

class ScreenStage {
public:
    // "board", "map", "picture", "pause", "idleboard" (the busy board left alone once reached: its hint
    // and shine wave come and go) or "swaps" (the same board played by a player who swaps at most twice
    // a second, each move once the board has come to rest); false for any other name.
    static bool Parse(const std::string& name, StageScreen& screen);
    static const char* Name(StageScreen screen);

    ScreenStage(GameApp& game, StageScreen screen) : game(game), screen(screen) {}

    // The player the stages are played by; before the game begins its run.
    static void PreparePlayer(ProfileStore& profiles);
    // Opens the screen and runs passes until it has reached the state held; false when it did not.
    bool Reach();
    // The input of the pass about to run (the auto-player's, on the board).
    void Input();
    int Moves() const { return player ? player->MovesMade() : 0; }

private:
    bool RunUntil(bool (*done)(ScreenStage&));

    GameApp& game;
    StageScreen screen;
    std::unique_ptr<AutoPlayer> player;
    bool paced = false;  // the player moves at the scripted pace, not as soon as the board is quiet
    bool waiting = false;
    float sinceMoveMs = 0.0f;  // since the last move was made
};
