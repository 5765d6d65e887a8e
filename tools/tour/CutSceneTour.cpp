// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "CutSceneTour.h"

#include "TourScreen.h"

#include "flow/GameScene.h"
#include "shell/GameApp.h"

#include <cstdio>
#include <filesystem>

// Plays a cut-scene on the game's own frame loop and saves a picture at each listed instant. The
// table of stops supplies scene, titles and times; a visit clears old pictures, switches the scene
// once, then runs frames from shot to shot.
const std::vector<CutSceneTour::Stop>& CutSceneTour::Stops() {
    // Shots stay in ascending time: the scene isn't restarted between them, so an earlier instant
    // would be photographed late.
    static const std::vector<Stop> stops = {
        {SceneNumber::kIntro, "intro",
            {{"intro1", "the valley before, first subtitle", 8000.0f},
                {"intro2", "the night the Heart is stolen", 26000.0f},
                {"intro-storm", "the storm's first flash", 45000.0f},
                {"intro3", "the rain and the magician's call", 60000.0f}}},
        {SceneNumber::kEnding, "ending",
            {{"ending1", "the valley restored", 8000.0f}, {"ending2", "the evening of lights", 20000.0f}}},
    };
    return stops;
}

std::string CutSceneTour::PictureFile(const std::string& folder, const Shot& shot) {
    return folder + "/" + shot.name + ".png";
}

bool CutSceneTour::Visit(const Stop& stop) {
    for (const Shot& shot : stop.shots) {
        std::error_code ignored;
        // Success is judged by the file existing, so a leftover picture would hide a failed
        // capture.
        std::filesystem::remove(PictureFile(folder, shot), ignored);
    }
    game.SetScene(stop.scene);
    GameScene* screen = game.Scene(stop.scene);
    bool good = screen != nullptr;
    for (const Shot& shot : stop.shots) {
        if (!good) break;
        const std::string file = PictureFile(folder, shot);
        // Up to the frame before the instant; the picture is of the frame that passes it.
        while (game.PassAllowed() && game.currentScene == stop.scene &&
            screen->elapsedMs + game.FrameStepMs() <= shot.atMs)
            RunFrames(game);
        // With 20 ms steps and a shot at 8000, the loop stops at 8000 and the captured frame
        // reaches 8020.
        game.captureNextFrame = file;
        RunFrames(game);
        // A picture taken after the scene has changed doesn't count.
        const bool saved = std::filesystem::exists(file) && game.currentScene == stop.scene;
        std::printf("cut-scene %d (%s): %s at %.0f ms: %s\n", SlotOf(stop.scene), stop.title, shot.what, shot.atMs,
            saved ? file.c_str() : "FAILED, no picture");
        std::fflush(stdout);
        good = saved;
    }
    return good;
}
