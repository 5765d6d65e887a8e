// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's logo on white for 5 seconds, with the title music, between a fade from black and a fade
// to black.

#include "flow/GameScene.h"

class TitleSplashScene : public GameScene {
public:
    static constexpr float kShowMs = 5000.0f;

    explicit TitleSplashScene(GameContext* game) : GameScene(game) {}
    bool Load() override;
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;
};
