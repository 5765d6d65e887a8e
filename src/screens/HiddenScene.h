// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A hidden-object level (screens 8 to 11): a busy picture, a panel that slides in with up to 15 names
// of objects to find, money for each find and penalties for clicking about at random, a hint that
// recharges over a minute and points at the next object, and when everything is found the banner and
// the recap (dialog 5), which reads this screen's statistics.

#include "flow/GameScene.h"
#include "flow/RecapSource.h"
#include "game/LevelStats.h"
#include "scene/Vec2.h"
#include "screens/AchievementWatch.h"
#include "screens/HiddenObject.h"
#include "screens/KeyPointer.h"

#include <cstdint>
#include <functional>
#include <string>

class LkLevelElement;

class HiddenScene : public GameScene, public RecapSource {
public:
    static constexpr int kMaxObjects = 15;
    static constexpr int kListColumns = 5;
    static constexpr int kPictureCount = 3;     // levels 0, 1 and 2 of each file
    static constexpr int kCandidateLayerA = 1;  // objects stand on layers 1 and 3
    static constexpr int kCandidateLayerB = 3;
    static constexpr float kPanelShownY = -300.0f;  // the panel's centre once it has slid in
    static constexpr float kSearchStartMs = 1000.0f;
    static constexpr float kClicksFromMs = 2000.0f;
    static constexpr float kHintChargeMs = 60000.0f;
    static constexpr float kHintFillHeight = 82.0f;  // the fill square of the hint's texture
    static constexpr int kWrongClicksAllowed = 3;    // one more costs money
    static constexpr int kPenaltyLimit = 5;
    static constexpr int kPenaltyMoney = 10;
    static constexpr int kDefaultReward = 10;
    static constexpr int kHintSparkles = 30;
    static constexpr float kBannerMs = 500.0f;  // after the last find: banner and fanfare
    static constexpr float kRecapMs = 7500.0f;  // then the recap

    enum Step { kSearching = 0, kComplete = 1, kOpenRecap = 2, kRecapShowing = 3, kLeaving = 4 };

    struct HintButton {
        float timeLeftMs = kHintChargeMs;
        bool charged = false;
        float effectMsLeft = 0.0f;  // > 0 while the fire and the sparkles are on their way
        int haloId = -1;
        int target = -1;  // list slot of the first object not found, -1 when none
    };

    HiddenScene(GameContext* game, const char* sceneFile) : GameScene(game), sceneFile(sceneFile) {}

    // The screen's file and the picture named by the current story entry's layout (0 to 2); any other
    // number is reported and the screen is not loaded.
    bool Load() override;
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;
    void OnEvent(EventCode code) override;

    const LevelStats& RecapStats() const override { return stats; }
    const LevelPay* RecapPay() const override { return pay.credited ? &pay : nullptr; }
    bool LevelInPlay() const override { return searching && !pay.credited; }

    // Adds n (negative for a penalty) to the player's money and shows it.
    void AddMoney(int n);

    // The calendar in seconds, which the play clock and the draw of the list are based on; tests
    // drive it with their own clock.
    void SetCalendar(std::function<int64_t()> now) { calendar = std::move(now); }

    // A point (whole pixels of the design space) inside the shape of the object of this list slot, as
    // it stands now, that no other object still to be found covers: where a click finds this one.
    // False when its whole shape is covered or the slot has no object.
    bool FreePointOn(int slot, Vec2& point) const;

    const HiddenObject& Object(int slot) const { return objects[slot]; }
    int ListedCount() const { return listed; }
    const HintButton& Hint() const { return hint; }
    int WrongClicksInRow() const { return wrongClicksInRow; }
    int PenaltiesGiven() const { return penaltiesGiven; }
    // The small crosses shown for wrong clicks that cost nothing, in this level.
    int WrongClickSigns() const { return wrongClickSigns; }
    int RewardPerObject() const { return rewardPerObject; }
    bool ClockRunning() const { return clockRunning; }

private:
    KeyPointer keyPointer;  // the pointer moved by the keys and the pad
    int64_t Now() const;
    LkLevelElement* ById(int id) const;
    void StartSearch();
    void HandleClicks(float dtMs);
    void UpdateTooltip();
    void UpdateHint(float dtMs);
    void ChargeHint(LkLevelElement* hintElement);
    void UseHint();
    void FindObject(int slot);
    void StrikeThrough(LkLevelElement* text);
    void PayCoins(Vec2 from);
    void GivePenalty();
    void ShowWrongClick();
    void UpdateComplete(float dtMs);
    int FirstNotFound() const;
    // The play clock stops while a dialog is over the level, while the window is inactive and once
    // the level is complete; it runs again when none of these holds.
    void StopClock();
    void StartClockIfFree();

    std::string sceneFile;
    LevelStats stats;
    LevelPay pay;  // the recap's bonuses, paid when the last object is found
    HiddenObject objects[kMaxObjects];
    HintButton hint;
    int listed = 0;
    int rewardPerObject = kDefaultReward;
    int wrongClicksInRow = 0;
    int penaltiesGiven = 0;
    int wrongClickSigns = 0;
    bool tooltipShown = false;
    int tooltipImageId = -1, tooltipTextId = -1;
    int moneyTextId = -1;
    bool searching = false;
    bool clockRunning = false;
    bool dialogOver = false, inactive = false;
    float completeMs = 0.0f;
    float savedMusicVolume = -1.0f;
    AchievementWatch achievements;
    std::function<int64_t()> calendar;
};
