// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/HiddenRecapDialog.h"

#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "flow/RecapSource.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace {

enum LineKind { kPlayTime, kTimeBonus, kHintBonus, kLevelScore, kStoryScore, kMoney, kAnswer };

struct Line {
    // Due time on clockMs, in milliseconds. The table must stay in ascending order, because Update
    // stops at the first line that is not due yet.
    float atMs;
    LineKind kind;
    int row;
};

// The level's own score adds up from the time and hint lines; the story's score follows it. Row 5
// stays empty: the gold found in the picture stands apart.
constexpr Line kLines[] = {{1000, kPlayTime, 0}, {1500, kTimeBonus, 1}, {2000, kHintBonus, 2}, {2500, kLevelScore, 3},
    {3000, kStoryScore, 4}, {3500, kMoney, 6}, {4000, kAnswer, 0}};
constexpr int kLineCount = static_cast<int>(std::size(kLines));

constexpr const char* kLabels[] = {
    "recapyourtime", "recaptime", "recaphint", "recapscore", "recapstory", nullptr, "recapmoney"};
constexpr int kLabelCount = static_cast<int>(std::size(kLabels));
constexpr int kHintRow = 2;

}  // namespace

void HiddenRecapDialog::Enter(const DialogArgument& argument) {
    TakeScreen(argument);
    // Hints used cost points: their row is labelled as a penalty.
    const char* labels[kLabelCount];
    std::copy(std::begin(kLabels), std::end(kLabels), labels);
    if (source && source->RecapStats().hintsUsed > 0) labels[kHintRow] = "recaphintpenalty";
    AddTitleAndLabels(labels, kLabelCount);

    LkScene* world = DialogWorld();
    LkLevelElement* panel = world->FindLevelElement("interfaceback");
    if (LkLevelElement* ok = world->FindLevelElement("btnok")) {
        if (panel && ok->GetParent() != panel) ok->SetParent(panel, true);
        if (LkLevelElement* label = CreateTextElement(world, {0.0f, -3.0f}, GetText("ok"), "guifont", true)) {
            label->layer = std::min(ok->layer + 1, LkLevelElement::kLayerCount - 1);
            label->SetParent(ok, false);
        }
    }

    GuiDialog::Enter(argument);
    step = kStepOpen;
}

void HiddenRecapDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        if (subStep == 0) {
            ReadStats([](const LevelStats& levelStats, int) { return LevelPay::ForHidden(levelStats); });
            subStep = 1;
        }
        clockMs += dtMs;
        while (step == kStepOpen && subStep <= kLineCount && clockMs >= kLines[subStep - 1].atMs) {
            ShowLine(subStep - 1);
            ++subStep;
        }
    }
    AnswerOnOk(EventCode::kHiddenRecapDone);
    CloseWhenGone();
}

void HiddenRecapDialog::ShowLine(int index) {
    const Line& line = kLines[index];
    wchar_t text[48];
    switch (line.kind) {
    case kPlayTime:
        // A screen that paid nothing yet is paid with the first line.
        if (!pay.credited) {
            const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
            pay.scoreBefore = player ? player->score : 0;
            CreditPay();
        }
        FormatPlayTime(text, static_cast<int>(std::size(text)), stats.playSeconds);
        ShowValue(line.row, text, kFigureColour, false, false);
        break;
    case kTimeBonus: ShowAmount(line.row, pay.timeBonus); break;
    case kHintBonus:
        if (stats.hintsUsed > 0) {
            // A cost, even when there were no quick-search points left for it to take.
            std::swprintf(text, std::size(text), L"%d", pay.hintBonus);
            ShowValue(line.row, text, kLossColour, false, false);
        } else {
            ShowAmount(line.row, pay.hintBonus);
        }
        break;
    case kLevelScore:
        std::swprintf(text, std::size(text), L"%d", pay.LevelScore());
        ShowValue(line.row, text, kEmphasisedColour, false, false);
        break;
    case kStoryScore:
        std::swprintf(text, std::size(text), L"%d", pay.ScoreAfter());
        ShowValue(line.row, text, kFigureColour, false, false);
        break;
    case kMoney: ShowMoney(line.row, pay.LevelMoney()); break;
    case kAnswer: step = kStepAnswer; break;
    }
}
