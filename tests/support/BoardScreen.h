// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A screen that plays one board layout, standing in for the swap screens in the board viewer and the
// board tests: loads a swap scene file, sets the game's board up from a layout and drives it every
// frame (right button cancels the selection), optionally with the auto-player at the mouse. It is the
// board's host: it keeps the score, money and level statistics the board reports.

#include "board/AutoPlayer.h"
#include "board/BoardHost.h"
#include "flow/GameScene.h"
#include "game/LevelStats.h"

#include <cstdint>
#include <memory>
#include <string>

class LkLayout;

class BoardScreen : public GameScene, public BoardHost {
public:
    struct Settings {
        std::string sceneFile = "swap1.xml";  // a path the engine's file system finds
        int32_t layout = 0;
        int32_t gameMode = -1;  // -1: the layout's own
        bool seeded = false;    // the board's random source is seeded (else the C library's)
        uint32_t seed = 1;
        bool autoplay = false;
        bool tutorials = false;  // the board's tutorial popups open (they freeze the screen)
    };

    BoardScreen(GameContext* game, const Settings& settings) : GameScene(game), settings(settings) {}

    bool Load() override;
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;

    // BoardHost.
    void AddScore(int32_t points) override { score += points; }
    void AddMoney(int32_t amount) override { money += amount; }
    void AddMatch() override { ++stats.matches; }
    void AddTile() override { ++stats.tiles; }
    void EndFlagSet(BoardEndFlag flag) override { lastEndFlag = CodeValue(flag); }
    void RequestTutorial(TutorialBit bit, float delayMs) override {
        if (settings.tutorials) ScheduleTutorial(bit, delayMs);
    }
    PlayerRecord* Player() override;

    LkLayout* Board() const;
    // The board is quiet (or has ended) and nothing on it still fades in: the moment for a picture.
    bool BoardSettled() const;
    AutoPlayer* Auto() const { return autoPlayer.get(); }
    bool BoardSetUp() const { return boardSetUp; }

    Settings settings;
    LevelStats stats;
    int64_t score = 0;
    int64_t money = 0;
    int32_t lastEndFlag = -1;
    int64_t frames = 0;

private:
    std::unique_ptr<AutoPlayer> autoPlayer;
    bool boardSetUp = false;
    bool rightWasDown = false;
};
