// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The swap screens' stops of the picture tour: each of the five match-3 screens played by the game with
// the fixed clock on a layout of its own game mode (swap1 normal ... swap5 cage), a few moves into the
// level with its heads-up panels, the time gauge and the magician's challenge box (swapN.png).

#include "board/rules/BoardCodes.h"
#include "flow/EventCodes.h"

#include <string>

class GameApp;
class ProfileStore;

class SwapTour {
public:
    struct Stop {
        const char* name;  // the picture's file name without ".png"
        const char* what;
        SceneNumber scene;   // the swap screen, 3 to 7
        GameMode gameMode;   // a layout of this game mode is played
        int storyLevel = 0;  // when set, that story level's own screen and layout are played instead
    };
    static constexpr int kStopCount = 6;
    static const Stop& StopAt(int index);
    static std::string PictureFile(const std::string& folder, const Stop& stop);
    // Anna in timed play at a swap level of the story, tutorials off.
    static void SetUpPlayer(ProfileStore& profiles);

    explicit SwapTour(GameApp& game, const std::string& folder) : game(game), folder(folder) {}
    // Switches to the stop's screen, lets the auto-player make a few moves, takes the picture and prints
    // a line. False when the board never started or no picture was written.
    bool Visit(const Stop& stop);

private:
    GameApp& game;
    std::string folder;
};
