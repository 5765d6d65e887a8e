// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/SwapRecapDialog.h"

#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <cwchar>
#include <iterator>

namespace {

// Plays the recap of a match-3 level as a timed script. Enter settles the mode and puts up the
// labels, the first open Update credits the pay, and from then on clockMs releases the lines in
// table order. Tables and label arrays share their row numbers, so a row moved in one must move in
// the other. The closing kAnswer entry shows nothing: it sets the step in which AnswerOnOk begins
// to listen.
enum LineKind { kBoardPoints, kTiles, kMatches, kChallenge, kLevelScore, kStoryScore, kPlayTime, kMoney, kAnswer };

// atMs counts from the opening of the recap. Entries must stand in ascending time, since Update
// stops at the first one that is not yet due. kAnswer does not use its row.
struct Line {
    float atMs;
    LineKind kind;
    int row;
};

// The level's own score adds up from what was scored during play and what the win adds; the story's
// score follows it. Rows 5 (normal) and 4 (challenge) stay empty: the time and the gold stand apart.
constexpr Line kNormalLines[] = {{1000, kBoardPoints, 0}, {1500, kTiles, 1}, {2000, kMatches, 2},
    {2500, kLevelScore, 3}, {3000, kStoryScore, 4}, {3500, kPlayTime, 6}, {4500, kMoney, 7}, {5000, kAnswer, 0}};
// One challenge line replaces tiles and matches, so each later value sits a row higher than in the
// normal table.
constexpr Line kChallengeLines[] = {{1000, kBoardPoints, 0}, {1500, kChallenge, 1}, {2000, kLevelScore, 2},
    {2500, kStoryScore, 3}, {3000, kPlayTime, 5}, {3500, kMoney, 6}, {4500, kAnswer, 0}};

// Indexed by row: "recaptotal" at index 3 belongs to kLevelScore in row 3, "recapmoney" at index 7
// to kMoney in row 7.
constexpr const char* kNormalLabels[] = {
    "recapscore", "recaptiles", "recapmatches", "recaptotal", "recapstory", nullptr, "recapyourtime", "recapmoney"};
constexpr const char* kChallengeLabels[] = {
    "recapscore", "recapchallenge", "recaptotal", "recapstory", nullptr, "recapyourtime", "recapmoney"};

}  // namespace

void SwapRecapDialog::Enter(const DialogArgument& argument) {
    // Has to come first, because IsChallenge reads the game mode that is set here.
    TakeScreen(argument);
    scoreBefore = 0;
    scoreAfter = 0;
    money = 0;
    if (IsChallenge()) AddTitleAndLabels(kChallengeLabels, static_cast<int>(std::size(kChallengeLabels)));
    else AddTitleAndLabels(kNormalLabels, static_cast<int>(std::size(kNormalLabels)));

    LkScene* world = DialogWorld();
    if (LkLevelElement* panel = world->FindLevelElement("interfaceback")) {
        // Names missing from the level are skipped, and elements already hanging on the panel stay
        // as they are.
        for (const char* name : {"btnok", "feuil1", "feuil2", "lenternelight", "lenterne", "clou", "guiparticle"})
            if (LkLevelElement* element = world->FindLevelElement(name); element && element->GetParent() != panel)
                element->SetParent(panel, true);
    }

    GuiDialog::Enter(argument);
    step = kStepOpen;
}

// The copies are taken last, so they hold pay as it stands after crediting.
void SwapRecapDialog::Credit() {
    ReadStats(&LevelPay::ForSwap);
    CreditPay();
    scoreBefore = pay.scoreBefore;
    scoreAfter = pay.ScoreAfter();
    money = pay.LevelMoney();
}

void SwapRecapDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        // subStep leaves 0 here and returns to it only in TakeScreen, so the pay is credited at
        // most once per opening.
        if (subStep == 0) {
            Credit();
            subStep = 1;
        }
        clockMs += dtMs;
        const Line* lines = IsChallenge() ? kChallengeLines : kNormalLines;
        const int count =
            IsChallenge() ? static_cast<int>(std::size(kChallengeLines)) : static_cast<int>(std::size(kNormalLines));
        // A loop, because one long frame can make several lines due: if the clock jumps from 0 to
        // 1600, the lines at 1000 and 1500 both appear and subStep goes from 1 to 3. The step is
        // tested again since ShowLine changes it at kAnswer.
        while (step == kStepOpen && subStep <= count && clockMs >= lines[subStep - 1].atMs) {
            ShowLine(subStep - 1);
            ++subStep;
        }
    }
    AnswerOnOk(EventCode::kSwapRecapDone);
    CloseWhenGone();
}

void SwapRecapDialog::ShowLine(int index) {
    const Line& line = (IsChallenge() ? kChallengeLines : kNormalLines)[index];
    wchar_t text[48];
    switch (line.kind) {
    case kBoardPoints:
        std::swprintf(text, std::size(text), L"%d", pay.boardPoints);
        ShowValue(line.row, text, kFigureColour, false, false);
        break;
    case kTiles:
        // Shows the factors and leaves the product out: 12 tiles read "+12 × " followed by
        // kPointsPerTile. The sum appears in the kLevelScore line.
        std::swprintf(text, std::size(text), L"+%d \u00D7 %d", stats.tiles, kPointsPerTile);
        ShowValue(line.row, text, kGainColour, false, false);
        break;
    case kMatches:
        std::swprintf(text, std::size(text), L"+%d \u00D7 %d", stats.matches, kPointsPerMatch);
        ShowValue(line.row, text, kGainColour, false, false);
        break;
    case kChallenge: ShowAmount(line.row, kChallengeBonus); break;
    case kLevelScore:
        std::swprintf(text, std::size(text), L"%d", pay.LevelScore());
        ShowValue(line.row, text, kEmphasisedColour, false, false);
        // Played here directly because last is false: the total gets the bang, while the camera's
        // thump is kept for the money.
        PlaySound("explo1");
        break;
    case kStoryScore:
        std::swprintf(text, std::size(text), L"%d", scoreAfter);
        ShowValue(line.row, text, kFigureColour, false, false);
        break;
    case kPlayTime:
        FormatPlayTime(text, static_cast<int>(std::size(text)), stats.playSeconds);
        ShowValue(line.row, text, kFigureColour, false, false);
        break;
    case kMoney: ShowMoney(line.row, pay.LevelMoney()); break;
    case kAnswer: step = kStepAnswer; break;
    }
}
