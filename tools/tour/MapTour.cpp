// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "MapTour.h"

#include "TourScreen.h"

#include "app/PlatformContext.h"
#include "flow/EventCodes.h"
#include "game/AchievementRecord.h"
#include "game/Achievements.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "screens/MapScene.h"
#include "shell/GameApp.h"

#include <irrlicht.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

const MapTour::Stop kStops[MapTour::kStopCount] = {
    {"map0", "welcome", MapScene::kStepWelcomeButtons, false, 0},
    {"map1", "story", MapScene::kStepStoryTelling, true, 0},
    {"map2", "shop, nothing restored", MapScene::kStepShop, true, 0},
    {"map3", "shop, 14 items bought", MapScene::kStepShop, true, 14},
    {"map4", "shop, everything bought", MapScene::kStepShop, true, 28},
    // The first purchase: the guide arrow and the first item's tooltip with "Buy".
    {"map5", "first purchase, the item opened", MapScene::kStepShop, true, 0, 1, 1},
    // An achievement won on the way back to the map: its notice stays clear of the shop's row.
    {"map6", "achievement notice over the shop", MapScene::kStepShop, true, 4, 3, 0, true},
};
constexpr int kStepLimitFrames = 3000;
constexpr int kSettleFrames = 150;       // two seconds: slides and fades are over
constexpr int kNoticeSettleFrames = 60;  // the notice has zoomed in and not yet begun to fade

}  // namespace

const MapTour::Stop& MapTour::StopAt(int index) { return kStops[index]; }

std::string MapTour::PictureFile(const std::string& folder, const Stop& stop) {
    return folder + "/" + stop.name + ".png";
}

void MapTour::SetUpPlayer(ProfileStore& profiles, const Stop& stop) {
    PlayerRecord& anna = profiles.players[0];
    std::strcpy(anna.name, "Anna");
    anna.storyLevel = stop.storyLevel;
    anna.money = 2400;
    for (int i = 0; i < stop.bought; ++i) {
        anna.bought[i] = 1;
        anna.satisfaction = static_cast<float>(static_cast<double>(anna.satisfaction) + MapScene::kSatisfactionPerItem);
    }
    anna.shopPage = stop.bought / 4 < MapScene::kLastShopPage ? stop.bought / 4 : MapScene::kLastShopPage;
    profiles.currentPlayer = 0;
}

void MapTour::Pass(int frames) { RunFrames(game, frames); }

// A design-space point of the map (its camera at rest) as a pixel of the window.
void MapTour::ClickAt(Vec2 at) {
    const float scale = static_cast<float>(gPlatformContext->height) / 768.0f;
    const int x = static_cast<int>(gPlatformContext->width / 2.0f + at.x * scale);
    const int y = static_cast<int>(gPlatformContext->height / 2.0f - at.y * scale);
    for (irr::EMOUSE_INPUT_EVENT kind :
        {irr::EMIE_MOUSE_MOVED, irr::EMIE_LMOUSE_PRESSED_DOWN, irr::EMIE_LMOUSE_LEFT_UP}) {
        irr::SEvent event{};
        event.EventType = irr::EET_MOUSE_INPUT_EVENT;
        event.MouseInput.Event = kind;
        event.MouseInput.X = x;
        event.MouseInput.Y = y;
        gPlatformContext->InjectEvent(event);
        Pass(kind == irr::EMIE_MOUSE_MOVED ? 5 : 1);
    }
}

bool MapTour::Visit(const Stop& stop) {
    const std::string shot = PictureFile(folder, stop);
    std::error_code ignored;
    std::filesystem::remove(shot, ignored);
    game.SetScene(SceneNumber::kMap);
    auto* map = dynamic_cast<MapScene*>(game.Scene(SceneNumber::kMap));
    if (!map) {
        std::printf("%s (%s): not built yet\n", stop.name, stop.what);
        return true;
    }
    map->SetReturning(stop.returning);
    int frames = 0;
    while (map->GetStep() != stop.step && frames < kStepLimitFrames && game.PassAllowed()) {
        // The shop is open once the player has heard the story out.
        if (map->GetStep() == MapScene::kStepStoryTelling && map->Speech()) map->Speech()->Close();
        Pass();
        ++frames;
    }
    if (map->GetStep() != stop.step) {
        std::printf("%s (%s): FAILED, step %d never came\n", stop.name, stop.what, stop.step);
        return false;
    }
    Pass(kSettleFrames);
    if (stop.openSlot) {
        LkLevelElement* slot = game.screenWorld->FindLevelElement("shopitem" + std::to_string(stop.openSlot));
        if (!slot) {
            std::printf("%s (%s): FAILED, no shop slot %d\n", stop.name, stop.what, stop.openSlot);
            return false;
        }
        ClickAt(slot->GetWorldPosition());
        Pass(kSettleFrames);
    }
    if (stop.notice) {
        static AchievementRecord achievement;
        BuildAchievement(AchievementCategory::kScore, 2, achievement);  // the third score rank
        game.ShowDialog(DialogNumber::kAchievement, kDialogNotice, &achievement);
        Pass(kNoticeSettleFrames);
    }
    game.captureNextFrame = shot;
    Pass();
    const bool saved = std::filesystem::exists(shot);
    std::printf("%s (%s): %s\n", stop.name, stop.what, saved ? shot.c_str() : "FAILED, no picture");
    std::fflush(stdout);
    return saved;
}
