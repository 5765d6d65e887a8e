// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The screen around the match-3 board (screens 3 to 7, "swap1.xml" to "swap5.xml"): it slides the
// heads-up panels in, starts the shared board one second after entering, shows score, money and level,
// offers the menu, skip and restart buttons, keeps the level's play clock and statistics, and turns the
// board's end of level into the recap and the next screen. It is the board's host and the recap's
// source.

#include "app/SoundOps.h"
#include "board/BoardCursor.h"
#include "board/BoardHost.h"
#include "flow/GameScene.h"
#include "flow/MessageBoxRequest.h"
#include "flow/RecapSource.h"
#include "game/LevelPay.h"
#include "game/LevelStats.h"
#include "screens/AchievementWatch.h"
#include "screens/LevelGoals.h"

#include <cstdint>

class LkLayout;
class LkLevelElement;

class SwapScene : public GameScene, public BoardHost, public RecapSource {
public:
    // Calendar seconds; the play clock reads them (tests give their own).
    using CalendarClock = int64_t (*)();
    static constexpr float kBoardStartMs = 1000.0f;
    static constexpr float kMusicVolume = kMusicPlayVolume;
    static constexpr float kPanelSpeed = 10.0f;

    // The steps of a visit.
    enum Step { kStepPlaying = 0, kStepLevelOver = 1, kStepRecap = 2, kStepLeaving = 3 };

    SwapScene(GameContext* game, const char* sceneFile);

    bool Load() override;
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;
    void OnEvent(EventCode code) override;
    // The board's clock is this screen's gauge only while the screen plays.
    void Finish() override;

    // BoardHost.
    void AddScore(int32_t points) override;
    void AddMoney(int32_t amount) override;
    void AddMatch() override { ++stats.matches; }
    void AddTile() override { ++stats.tiles; }
    void ChallengeChanged() override { goals.ChallengeChanged(); }
    // A won level moves the story on and is paid in the same frame.
    void EndFlagSet(BoardEndFlag flag) override;
    void RequestTutorial(TutorialBit bit, float delayMs) override { ScheduleTutorial(bit, delayMs); }
    PlayerRecord* Player() override;
    // The HUD panels and their buttons shown for the game mode lie over the board's lowest row.
    bool ControlAt(float x, float y) const override;
    // Escape drops a selection first; the next one opens the pause.
    bool TakesEscape() const override;
    const BoardCursor& Cursor() const { return cursor; }

    // RecapSource.
    const LevelStats& RecapStats() const override { return stats; }
    int RecapGameMode() const override { return gameMode; }
    const LevelPay* RecapPay() const override { return pay.credited ? &pay : nullptr; }
    bool LevelInPlay() const override { return step == kStepPlaying && layoutIndex >= 0 && !pay.credited; }

    // The layout to play: after the story the deferred level under the cursor (-1 when none is left),
    // else the command line's layout when one was given, else the story entry's.
    int32_t CurrentLayoutIndex() const;
    // The board is ending the level or shows one of its messages: the buttons wait.
    bool BoardBusy() const;

    const char* SceneFile() const { return sceneFile; }
    int32_t LayoutIndex() const { return layoutIndex; }
    int32_t GameMode() const { return gameMode; }
    LkLayout* Board() const;
    LevelGoals& Goals() { return goals; }
    bool BoardStarted() const { return boardStarted; }
    int LayoutSoundsPlayed() const { return layoutSounds; }
    LkLevelElement* ScoreText() const { return scoreText; }
    LkLevelElement* MoneyText() const { return moneyText; }
    LkLevelElement* LevelText() const { return levelText; }

    static void SetCalendarClock(CalendarClock clock);
    static int64_t Now();

    LevelStats stats;
    LevelPay pay;  // what the level paid when it was won

private:
    // Refreshes the score and money panels from the player.
    void ShowScoreAndMoney();
    void BuildPanels();
    void StartMusic();
    void StartBoard();
    // The keys' cursor on the board, while the board takes input.
    void KeyboardPlay(LkLayout& board);
    void Buttons();
    void Ask(const char* code, EventCode okCode, EventCode cancelCode);
    void PausePlayClock();
    void SkipLevel();

    const char* sceneFile;
    int32_t layoutIndex = -1;  // chosen at Enter; -1: nothing left to play
    int32_t gameMode = 0;
    LevelGoals goals;
    AchievementWatch achievements;
    MessageBoxRequest request;  // read by the message box when it opens
    LkLevelElement* scoreText = nullptr;
    LkLevelElement* levelText = nullptr;
    LkLevelElement* moneyText = nullptr;
    static constexpr int kControlCount = 6;
    LkLevelElement* controls[kControlCount] = {};  // the HUD panels and buttons, shown or not
    bool boardStarted = false;
    BoardCursor cursor;
    bool rightWasDown = false;
    int layoutSounds = 0;
};
