// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The hidden-object stops of the picture tour: each of the twelve pictures entered as its story level
// would enter it, photographed with its panel and list once the search has started (hiddenN_L.png),
// then played to its recap by clicking every listed object inside its shape, as a player would. The
// first picture of each file is also photographed with three names found and a wrong click's cross
// (hiddenN_0_found.png) and with "All found!" (hiddenN_0_allfound.png).

#include <string>

class GameApp;

class PictureTour {
public:
    static constexpr int kFiles = 4;
    static constexpr int kPicturesPerFile = 3;

    // moment: "" for the list, "_found" or "_allfound".
    static std::string PictureFile(const std::string& folder, int file, int picture, const char* moment = "");

    PictureTour(GameApp& game, const std::string& folder) : game(game), folder(folder) {}

    // Visits picture `picture` of hidden<file>.xml and prints its line. False when it could not be
    // entered, photographed or played to its recap.
    bool Visit(int file, int picture);

private:
    void Pass(int frames = 1);
    void ClickAt(float x, float y);
    void Photograph(const std::string& shot);

    GameApp& game;
    std::string folder;
};
