// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the swap screen adds to the board's rules for the goal of a level: the magician's challenge box
// with its counters, the time gauge (the board's clock), the message boxes when time, moves or the
// puzzle run out, the bookkeeping of a won level (play time, story advance) and the end-of-level
// sequence that empties the board, shows "levelcomplete" and then asks for the recap.

#include "board/rules/BoardEvent.h"
#include "flow/MessageBoxRequest.h"
#include "screens/SpeechBox.h"
#include "screens/TimeGauge.h"

#include <cstdint>
#include <memory>
#include <string>

class GameContext;
class GameScene;
class LkLayout;
class LkScene;
struct LevelStats;

class LevelGoals {
public:
    static constexpr float kChallengeScale = 0.6f;
    static constexpr float kBannerAtMs = 500.0f;
    static constexpr float kRecapAtMs = 7500.0f;
    static constexpr float kPieceFadeDelayMs = 30.0f;  // per squared cell of distance from the centre

    // scene is the screen that plays the board: its step becomes 1 when the recap is due.
    LevelGoals(GameContext* game, GameScene* scene) : game(game), scene(scene) {}

    // After the board's set-up: the challenge texts, the gauge in its clock role.
    void SetUp(LkScene* world, LkLayout* board, float totalTimeMs, LevelStats* stats, int64_t now);
    // The previous visit's elements went with their level.
    void Forget();
    // Every frame while the board is being played (after its update): the challenge box and the gauge.
    void Update(float dtMs);
    // Every frame once the level is complete, instead of the board's update.
    void UpdateEndOfLevel(float dtMs);

    // The board's reports.
    void ChallengeChanged();
    void EndFlagSet(BoardEndFlag flag, int64_t now);

    SpeechBox* ChallengeBox() const { return challenge.get(); }
    TimeGauge& Gauge() { return gauge; }
    float EndClockMs() const { return endClockMs; }
    int EndStage() const { return endStage; }
    LkLevelElement* Banner() const { return banner; }

    // The challenge line for a count, its language text used as the format of one number ("%d").
    static std::string CountLine(const char* code, int32_t count);

private:
    // The top of the board frame's highest bar (design space), or the screen's bottom without a board.
    float BoardFrameTop() const;
    void ShowMessage(const char* code, int mode);
    void EmptyTheBoard();
    void ShowBanner();

    GameContext* game = nullptr;
    GameScene* scene = nullptr;
    LkLayout* board = nullptr;
    LevelStats* stats = nullptr;
    std::unique_ptr<SpeechBox> challenge;
    TimeGauge gauge;
    MessageBoxRequest request;  // read by the message box when it opens
    int endStage = 0;           // 0 first frame, 1 board emptying, 2 banner shown
    float endClockMs = 0.0f;
    float musicVolume = 1.0f;
    LkLevelElement* banner = nullptr;
};
