// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "PictureTour.h"

#include "flow/EventCodes.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "game/TutorialBit.h"
#include "loop/InputInjector.h"
#include "scene/Vec2.h"
#include "screens/HiddenScene.h"
#include "shell/GameApp.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr float kPhotoAtMs = 4000.0f;  // the panel is in and the list has faded in
constexpr float kRecapLimitMs = 15000.0f;
constexpr int kFoundBeforeShot = 3;
constexpr int kFoundShotFrames = 8;              // the strokes and the cross have faded in
constexpr Vec2 kWrongClickAt{-120.0f, -300.0f};  // on the list, between two names
constexpr float kAllFoundShotMs = 2500.0f;

}  // namespace

std::string PictureTour::PictureFile(const std::string& folder, int file, int picture, const char* moment) {
    char name[48];
    std::snprintf(name, sizeof name, "hidden%d_%d%s.png", file, picture, moment);
    return folder + "/" + name;
}

void PictureTour::Photograph(const std::string& shot) {
    std::error_code ignored;
    std::filesystem::remove(shot, ignored);
    game.captureNextFrame = shot;
    Pass();
}

// Runs no frame once PassAllowed turns false, so the loops that wait on game state test it as
// well; otherwise they would spin with the clock standing still.
void PictureTour::Pass(int frames) {
    for (int i = 0; i < frames && game.PassAllowed(); ++i) game.RunPass();
}

// A design-space point, pressed and released a frame later.
void PictureTour::ClickAt(float x, float y) {
    InputInjector input;
    const WindowPixel at = InputInjector::DesignToWindow({x, y});
    input.LeftButtonAt(at, true);
    Pass();
    input.MouseButton(true, false, at);
    Pass();
}

bool PictureTour::Visit(int file, int picture) {
    const std::string shot = PictureFile(folder, file, picture);
    std::error_code ignored;
    std::filesystem::remove(shot, ignored);
    std::printf("picture hidden%d %d: ", file, picture);

    // The first story level of this screen, pointed at this picture.
    const std::string type = "hidden" + std::to_string(file);
    int level = -1;
    for (int i = 0; i < game.Story().Count() && level < 0; ++i)
        if (game.Story().Entry(i)->levelType == type) level = i;
    PlayerRecord* player = game.CurrentPlayer();
    if (level < 0 || !player) {
        std::printf("FAILED, no story level plays %s\n", type.c_str());
        return false;
    }
    const_cast<LkStory*>(game.Story().Entry(level))->layout = picture;
    player->storyLevel = level;
    player->tutorialsShown |= TutorialMask(TutorialBit::kHiddenObjects);  // its popup would stand over the picture

    const SceneNumber screenNumber = SceneAfter(SceneNumber::kHiddenFirst, file - 1);
    game.SetScene(screenNumber);
    auto* screen = dynamic_cast<HiddenScene*>(game.Scene(screenNumber));
    if (!screen || screen->finished) {
        std::printf("FAILED, the screen did not load\n");
        return false;
    }
    while (screen->elapsedMs < kPhotoAtMs && game.PassAllowed()) Pass();
    game.captureNextFrame = shot;
    Pass();
    const bool saved = std::filesystem::exists(shot);

    int missed = 0;
    bool foundShot = true, allFoundShot = true;
    for (int slot = 0; slot < screen->ListedCount(); ++slot) {
        Vec2 at;
        if (!screen->FreePointOn(slot, at)) {
            ++missed;
            continue;
        }
        ClickAt(at.x, at.y);
        if (!screen->Object(slot).found) ++missed;
        if (slot == kFoundBeforeShot - 1 && picture == 0) {
            // Three names struck through and a wrong click's cross on the list.
            ClickAt(kWrongClickAt.x, kWrongClickAt.y);
            Pass(kFoundShotFrames);
            const std::string found = PictureFile(folder, file, picture, "_found");
            Photograph(found);
            foundShot = std::filesystem::exists(found);
        }
    }
    const float clickedAt = screen->elapsedMs;
    if (picture == 0) {
        // "All found!" grown to its size.
        while (screen->elapsedMs - clickedAt < kAllFoundShotMs && game.PassAllowed()) Pass();
        const std::string allFound = PictureFile(folder, file, picture, "_allfound");
        Photograph(allFound);
        allFoundShot = std::filesystem::exists(allFound);
    }
    while (game.OpenDialog() != DialogNumber::kHiddenRecap && screen->elapsedMs - clickedAt < kRecapLimitMs &&
        game.PassAllowed())
        Pass();
    const bool recap = game.OpenDialog() == DialogNumber::kHiddenRecap;

    std::printf("%s, %d objects listed", saved ? shot.c_str() : "FAILED, no picture", screen->ListedCount());
    if (missed) std::printf(", FAILED, %d could not be clicked", missed);
    std::printf(recap ? ", played to the recap\n" : ", FAILED, no recap\n");
    std::fflush(stdout);
    if (!foundShot || !allFoundShot) std::printf("FAILED, no picture of the finds\n");
    return saved && foundShot && allFoundShot && missed == 0 && recap &&
        screen->ListedCount() == HiddenScene::kMaxObjects;
}
