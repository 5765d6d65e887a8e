// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Owns the application and the players' save data for the whole run.

#include "game/ProfileStore.h"

#include <memory>

class PlatformContext;
class EngineApp;

class GameHost {
public:
    explicit GameHost(PlatformContext* platform);
    ~GameHost();  // ends the application, then writes the save game
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Loads the save game, then runs the application until the quit flag is set.
    void Run();
    // Removes what an interrupted save left behind and reads the save game (Run's first step).
    void LoadProfiles();
    // Writes the save game unless saving is off for this run; the player is told of the first failure.
    bool SaveProfiles();

    PlatformContext* platform = nullptr;
    std::unique_ptr<EngineApp> app;
    ProfileStore profiles;
    bool saveGameLoaded = false;  // a run that never started keeps the save file as it was
    // A save file that exists but could not be read is kept as it is: nothing is saved over it this run.
    bool savingDisabled = false;
    bool saveFailureTold = false;
};

// The host, published while it exists. A global because the save written when the display connection
// is lost runs from a C callback that takes no argument; TheGame() finds the application through it too.
extern GameHost* gHost;

// The most derived application class of this build.
std::unique_ptr<EngineApp> CreateApplication(GameHost* host);
