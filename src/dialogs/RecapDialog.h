// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the two level recaps share: the screen they were opened for and the statistics it reports, a
// clock of their own, the title and the labels of the rows, and the value lines that pop up one after
// the other (the value fading in, a glow copy growing and turning away, a burst of sparkles, a sound),
// ending with a thump of the dialog's camera.

#include "dialogs/GuiDialog.h"
#include "game/LevelPay.h"
#include "game/LevelStats.h"

#include <cstdint>

class LkLevelElement;
class RecapSource;

class RecapDialog : public GuiDialog {
public:
    // The counting-up is over: the player may leave with "btnok".
    static constexpr int kStepAnswer = 3;
    static constexpr float kFirstRowY = 120.0f;
    static constexpr float kRowHeight = 32.0f;
    static constexpr float kLabelX = -145.0f;
    static constexpr float kValueX = 120.0f;
    static constexpr float kValueBesideIconX = 90.0f;
    // One colour scheme for both recaps: plain figures, what a level adds, what it costs, and the
    // level's own score and gold.
    static constexpr uint32_t kFigureColour = 0xFFFFFF00u;      // yellow
    static constexpr uint32_t kGainColour = 0xFF64FF00u;        // green
    static constexpr uint32_t kLossColour = 0xFFFF6400u;        // orange
    static constexpr uint32_t kEmphasisedColour = 0xFFFFB4FFu;  // pink

    explicit RecapDialog(GameContext* game) : GuiDialog(game) {}

    // The statistics read at the first frame of the counting-up.
    const LevelStats& Stats() const { return stats; }
    int GameMode() const { return gameMode; }
    float ClockMs() const { return clockMs; }

protected:
    // The source given by the opener (RecapArgument; the current screen when none was given)
    // and its game mode; the
    // clock and the line counter start again.
    void TakeScreen(const DialogArgument& argument);
    // Reads the screen's statistics as they are now (zeros when the screen reports none) and what the
    // level paid: the screen's credited pay, or `unpaid` worked out from the statistics, still to credit.
    void ReadStats(LevelPay (*unpaid)(const LevelStats&, int gameMode));
    // Puts a pay the screen has not credited on the current player's record.
    void CreditPay();
    // "congratulations" at the top and one label per row; a null code leaves its row empty.
    void AddTitleAndLabels(const char* const* labelCodes, int rowCount);
    // A value line in its row; beside the money icon it stands left of it. last: "guilong" instead of
    // "guicourt", the camera thumps and "explo1" sounds.
    LkLevelElement* ShowValue(int row, const wchar_t* text, uint32_t colour, bool besideIcon, bool last);
    // Three decaying beats of the dialog world's camera.
    void PulseCamera();
    // Step kStepAnswer: "btnok" closes the recap with code.
    void AnswerOnOk(EventCode code);
    // The gold the level brought, with the money icon right of it: the last line.
    void ShowMoney(int row, int32_t amount);
    // A signed amount as a gain ("+n", green) or a loss ("-n", orange).
    void ShowAmount(int row, int32_t amount);

    const RecapSource* source = nullptr;
    LevelStats stats;
    LevelPay pay;
    int gameMode = 0;
    int subStep = 0;       // 0 before the first frame, then 1 + the lines shown so far
    float clockMs = 0.0f;  // the recap's own clock, started at its opening
};

// The play time as hours:minutes:seconds ("%d:%02d:%02d").
void FormatPlayTime(wchar_t* out, int outSize, int32_t seconds);
