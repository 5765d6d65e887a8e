// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A distributor's picture shown at start-up for 3 seconds between a fade from black and a fade to black.

#include "flow/GameScene.h"

#include <string>

class DistributorSplashScene : public GameScene {
public:
    static constexpr float kShowMs = 3000.0f;

    DistributorSplashScene(GameContext* game, const char* sceneFile) : GameScene(game), sceneFile(sceneFile) {}
    bool Load() override;
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;
    // The pause menu's answers: quit, on to the title, or the options.
    void OnEvent(EventCode code) override;

private:
    std::string sceneFile;
};
