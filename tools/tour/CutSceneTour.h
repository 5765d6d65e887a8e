// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The cut-scenes' stops of the picture tour: the intro and the ending played by the game from their
// start with the fixed clock, photographed at the instants that show each picture, the storm and the
// rain (introN.png, endingN.png in the tour's folder).

#include "flow/EventCodes.h"

#include <string>
#include <vector>

class GameApp;

class CutSceneTour {
public:
    struct Shot {
        const char* name;  // the picture's file name without ".png"
        const char* what;
        float atMs;  // taken in the frame in which the timeline passes this instant
    };
    struct Stop {
        SceneNumber scene;
        const char* title;
        std::vector<Shot> shots;
    };
    static const std::vector<Stop>& Stops();
    static std::string PictureFile(const std::string& folder, const Shot& shot);

    CutSceneTour(GameApp& game, const std::string& folder) : game(game), folder(folder) {}

    // Plays the cut-scene up to its last shot and prints a line per picture. False when a picture
    // could not be taken or the screen ended before it.
    bool Visit(const Stop& stop);

private:
    GameApp& game;
    std::string folder;
};
