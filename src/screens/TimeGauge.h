// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The time gauge of a match-3 level and the board's clock: a glass with its liquid, bubbles and two
// decorations at the right of the board. In timed play the liquid drains as the level's time runs,
// the warning sounds once 80 % of it has gone and the board learns when it has run out; in relaxed play
// the gauge is hidden, time never runs out, but the time left is still reported to the statistics.

#include "board/rules/Board.h"

#include <cstdint>

class LkLevelElement;
class LkScene;
struct LevelStats;

class TimeGauge : public BoardClock {
public:
    static constexpr float kWarningShare = 0.8f;
    static constexpr float kWarningVolume = 0.5f;
    static constexpr float kBubbleLifeMs = 700.0f;
    // The liquid's picture: a column of the texture, 236 pixels high below its top at y 82.
    static constexpr int kLiquidLeft = 403, kLiquidRight = 464, kLiquidTop = 82, kLiquidBottom = 318;
    static constexpr float kLiquidHeight = 236.0f;

    // A level starts: the gauge's elements in the scene's current level, the clock at 0. stats receives
    // the time left; both must outlive the level.
    void SetUp(LkScene* scene, float totalTimeMs, bool timedPlay, LevelStats* stats);
    // The elements went with their level.
    void Forget();

    // Every frame: the gauge shown in timed play and hidden in relaxed play, the warning kept sounding
    // while it is shown and due, stopped while it is hidden.
    void ShowForPlay();
    // BoardClock: the frame's time; true in the frame in which timed play runs out.
    bool Advance(float dtMs) override;
    // Draws the fraction f (1 full, 0 empty) of the time that is left.
    void Draw(float fraction);

    // The player's choice, read every frame: the two kinds of play keep their own elapsed time.
    void SetTimed(bool timedPlay) { timed = timedPlay; }
    bool Timed() const { return timed; }
    bool Warning() const { return warning; }
    float ElapsedMs() const { return timed ? timedElapsedMs : relaxedElapsedMs; }
    float TotalMs() const { return totalMs; }
    LkLevelElement* Glass() const { return glass; }
    LkLevelElement* Liquid() const { return liquid; }
    LkLevelElement* Bubbles() const { return bubbles; }

private:
    LevelStats* stats = nullptr;
    float totalMs = 0.0f;
    float timedElapsedMs = 0.0f;
    float relaxedElapsedMs = 0.0f;
    bool timed = true;
    bool warning = false;
    bool ranOut = false;
    LkLevelElement* glass = nullptr;
    LkLevelElement* liquid = nullptr;
    LkLevelElement* bubbles = nullptr;
    LkLevelElement* up = nullptr;
    LkLevelElement* down = nullptr;
};
