// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The tour's backdrop: a screen that loads nothing and clears to one plain colour, so that every
// picture shows the dialog alone and the panel stands out from what is behind it. It also stands in
// for the level screen that opens a recap, with the statistics of a typical finished level.

#include "flow/GameScene.h"
#include "flow/RecapSource.h"

#include <cstdint>

class GameApp;

class TourScreen : public GameScene, public RecapSource {
public:
    static constexpr uint32_t kBackground = 0xFF2E4A5Cu;  // opaque slate blue

    explicit TourScreen(GameContext* game) : GameScene(game) {}

    // Empties the screen world: whatever the start of the game put there goes.
    bool Load() override;
    void Enter(const DialogArgument& argument) override;

    const LevelStats& RecapStats() const override { return stats; }
    int RecapGameMode() const override { return gameMode; }

    LevelStats stats;
    int gameMode = 0;
};

// Up to `frames` passes of the game's frame loop, fewer when the loop would have ended.
void RunFrames(GameApp& game, int frames = 1);
