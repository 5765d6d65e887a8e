// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The map's stops of the picture tour: the world map played by the game with the fixed clock, for a
// player at the welcome, hearing the story, and in the shop with none, half or all of the valley
// restored (mapN.png in the tour's folder).

#include "scene/Vec2.h"

#include <string>

class GameApp;
class ProfileStore;

class MapTour {
public:
    struct Stop {
        const char* name;  // the picture's file name without ".png"
        const char* what;
        int step;        // the map's step the picture is taken in
        bool returning;  // entered on the way back from a level (straight to the story)
        int bought;      // shop items bought, in order
        int storyLevel = 3;
        int openSlot = 0;     // the shop slot whose item is clicked open before the picture (0: none)
        bool notice = false;  // an achievement notice slides in over the shop before the picture
    };
    static constexpr int kStopCount = 7;
    static const Stop& StopAt(int index);
    static std::string PictureFile(const std::string& folder, const Stop& stop);
    // Anna at a level with a story, with the stop's purchases.
    static void SetUpPlayer(ProfileStore& profiles, const Stop& stop);

    MapTour(GameApp& game, const std::string& folder) : game(game), folder(folder) {}
    // Goes to the map, waits for the stop's step and for the slides to settle, takes the picture and
    // prints a line. False when the step never came or no picture was written.
    bool Visit(const Stop& stop);

private:
    void Pass(int frames = 1);
    void ClickAt(Vec2 at);

    GameApp& game;
    std::string folder;
};
