// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SwapTour.h"

#include "app/CommandLine.h"
#include "board/AutoPlayer.h"
#include "board/LkLayout.h"
#include "flow/EventCodes.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "screens/SwapScene.h"
#include "shell/GameApp.h"
#include "storydriver/LayoutPicker.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// Plays a handful of swap boards and leaves a picture of each in the tour folder. Each row of the
// table is one stop; Visit picks the layout, switches the game to the screen, waits for the board
// to start, lets an AutoPlayer make moves and then captures one frame. The chosen layout travels
// through the global gOptions.layout, so it is set before the scene changes. A stop that has no
// layout or no screen is reported and passed over as a success.
const SwapTour::Stop kStops[SwapTour::kStopCount] = {
    {"swap1", "normal", SceneAfter(SceneNumber::kSwapFirst, 0), GameMode::kNormal},
    {"swap2", "puzzle", SceneAfter(SceneNumber::kSwapFirst, 1), GameMode::kPuzzle},
    {"swap3", "dig", SceneAfter(SceneNumber::kSwapFirst, 2), GameMode::kDig},
    {"swap4", "move count", SceneAfter(SceneNumber::kSwapFirst, 3), GameMode::kMoveCount},
    {"swap5", "cage", SceneAfter(SceneNumber::kSwapFirst, 4), GameMode::kCage},
    // The board of the third story level, whose floor reaches its last row.
    {"swap6", "story level 3", SceneNumber::kNone, GameMode::kNormal, 2},
};
// Upper bound on the passes spent waiting for the board, so a level that never starts ends in a
// failure line instead of an endless loop.
constexpr int kStartLimitFrames = 600;
constexpr int kPlayFrames = 400;  // a few moves, the new pieces settled
constexpr int kMovesWanted = 3;

}  // namespace

const SwapTour::Stop& SwapTour::StopAt(int index) { return kStops[index]; }

std::string SwapTour::PictureFile(const std::string& folder, const Stop& stop) {
    return folder + "/" + stop.name + ".png";
}

void SwapTour::SetUpPlayer(ProfileStore& profiles) {
    PlayerRecord& anna = profiles.players[0];
    std::strcpy(anna.name, "Anna");
    anna.storyLevel = 4;
    anna.score = 12850;
    anna.money = 340;
    anna.timedMode = 1;
    anna.showTutorials = 0;
    profiles.currentPlayer = 0;
}

bool SwapTour::Visit(const Stop& stop) {
    const std::string shot = PictureFile(folder, stop);
    std::error_code ignored;
    // An old picture must go first, because the success test at the end merely asks whether the
    // file exists.
    std::filesystem::remove(shot, ignored);
    SceneNumber scene = stop.scene;
    gOptions.layout = PickLayout(game.Layouts(), stop.gameMode, LayoutPick::First);
    // Zero means no story level, so level 0 cannot be a stop. For swap6 the value 2 replaces both
    // the scene, kNone in its row, and the layout picked above; a missing entry gives -1 and the
    // stop is skipped.
    if (stop.storyLevel) {
        const LkStory* entry = game.Story().Entry(stop.storyLevel);
        scene = game.SceneForLevel(stop.storyLevel);
        gOptions.layout = entry ? entry->layout : -1;
    }
    if (gOptions.layout < 0) {
        std::printf("%s (%s): no layout of game mode %d\n", stop.name, stop.what, CodeValue(stop.gameMode));
        return true;
    }
    // The seed depends on the game mode alone, so swap1 and swap6, both kNormal, share one.
    if (game.Board()) game.Board()->Rules().Random().Seed(static_cast<uint32_t>(3 + CodeValue(stop.gameMode)));
    game.SetScene(scene);
    auto* swap = dynamic_cast<SwapScene*>(game.Scene(scene));
    if (!swap || !game.Board()) {
        std::printf("%s (%s): not built yet\n", stop.name, stop.what);
        return true;
    }
    for (int frame = 0; frame < kStartLimitFrames && !swap->BoardStarted() && game.PassAllowed(); ++frame)
        game.RunPass();
    if (!swap->BoardStarted()) {
        std::printf("%s (%s): FAILED, the board never started\n", stop.name, stop.what);
        return false;
    }
    AutoPlayer player(*game.Board());
    for (int frame = 0; frame < kPlayFrames && game.PassAllowed(); ++frame) {
        // Steps wait until no dialog is open and the board is idle. After the third move the
        // passes go on, which lets the pieces settle before the picture.
        if (player.MovesMade() < kMovesWanted && game.dialogMode == kDialogNone && !game.Board()->Busy()) player.Step();
        game.RunPass();
    }
    // The request has to precede the pass that fulfils it.
    game.captureNextFrame = shot;
    game.RunPass();
    const bool saved = std::filesystem::exists(shot);
    std::printf("%s (%s, layout %d, %d moves): %s\n", stop.name, stop.what, gOptions.layout, player.MovesMade(),
        saved ? shot.c_str() : "FAILED, no picture");
    std::fflush(stdout);
    return saved;
}
