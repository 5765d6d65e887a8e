// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "LevelData.h"

#include "app/EngineGlobals.h"
#include "app/PackArchive.h"
#include "scene/LkLanguage.h"

#include <irrlicht.h>

#include <filesystem>

LevelData::~LevelData() {
    if (!engineStarted || !gDevice) return;
    gDevice->drop();
    gDevice = nullptr;
    gDriver = nullptr;
}

bool LevelData::Load(const std::string& gameFolder, std::string& problem) {
    std::error_code error;
    std::filesystem::current_path(gameFolder, error);
    if (error) {
        problem = "cannot enter " + gameFolder;
        return false;
    }
    // The loaders read through the engine's file system; a null device gives one without a window.
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    gDevice = irr::createDeviceEx(params);
    if (!gDevice) {
        problem = "cannot start the engine's null device";
        return false;
    }
    gDriver = gDevice->getVideoDriver();
    engineStarted = true;
    MountArchive();

    // The same order as the game's start-up: the texts first, since the story resolves its codes.
    LoadLanguage("data/lang.xml");
    if (!story.LoadStory("data/story.xml")) {
        problem = "data/story.xml cannot be read";
        return false;
    }
    shop.LoadShop("data/shop.xml");
    if (!layouts.LoadBinary("data/layouts.bin")) {
        problem = "data/layouts.bin cannot be read";
        return false;
    }
    return true;
}
