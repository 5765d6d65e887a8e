#include "dialogs/HiddenRecapDialog.h"

#include "game/GameApp.h"
#include "game/PlayerRecord.h"
#include "screens/EventCodes.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace {

enum LineKind { kScore, kPlayTime, kTimeBonus, kHintBonus, kTotal, kAnswer };

struct Line {
    float atMs;
    LineKind kind;
    int row;
};

// Row 4 stays empty: the total stands apart.
constexpr Line kLines[] = {{1000, kScore, 0},     {1500, kPlayTime, 1}, {2000, kTimeBonus, 2},
                           {2500, kHintBonus, 3}, {3500, kTotal, 5},    {4000, kAnswer, 0}};
constexpr int kLineCount = static_cast<int>(std::size(kLines));

constexpr const char* kLabels[] = {"recapscore", "recapyourtime", "recaptime", "recaphint", nullptr, "recaptotal"};

}  // namespace

void HiddenRecapDialog::Enter(intptr_t argument) {
    TakeScreen(argument);
    timeBonus = 0;
    hintBonus = 0;
    scoreAfter = 0;
    AddTitleAndLabels(kLabels, static_cast<int>(std::size(kLabels)));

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
            ReadStats();
            timeBonus = std::max(0, kQuickSearchSeconds - stats.playSeconds) * kPointsPerSecondSaved;
            hintBonus = stats.hintsUsed == 0 ? kNoHintBonus : stats.hintsUsed * kPointsPerHint;
            subStep = 1;
        }
        clockMs += dtMs;
        while (step == kStepOpen && subStep <= kLineCount && clockMs >= kLines[subStep - 1].atMs) {
            ShowLine(subStep - 1);
            ++subStep;
        }
    }
    AnswerOnOk(kEventHiddenRecapDone);
    CloseWhenGone();
}

void HiddenRecapDialog::ShowLine(int index) {
    const Line& line = kLines[index];
    wchar_t text[48];
    switch (line.kind) {
    case kScore: {
        PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
        const int score = player ? player->score : 0;
        std::swprintf(text, std::size(text), L"%d", score);
        ShowValue(line.row, text, kValueColour, false, false);
        scoreAfter = SaturatedSum(score, static_cast<int64_t>(timeBonus) + hintBonus);
        if (player) player->score = scoreAfter;
        break;
    }
    case kPlayTime:
        FormatPlayTime(text, static_cast<int>(std::size(text)), stats.playSeconds);
        ShowValue(line.row, text, kValueColour, false, false);
        break;
    case kTimeBonus:
        std::swprintf(text, std::size(text), L"+%d", timeBonus);
        ShowValue(line.row, text, kValueColour, false, false);
        break;
    case kHintBonus:
        std::swprintf(text, std::size(text), hintBonus > 0 ? L"+%d" : L"%d", hintBonus);
        ShowValue(line.row, text, hintBonus < 0 ? kPenaltyColour : kValueColour, false, false);
        break;
    case kTotal:
        std::swprintf(text, std::size(text), L"%d", scoreAfter);
        ShowValue(line.row, text, kValueColour, false, true);
        break;
    case kAnswer: step = kStepAnswer; break;
    }
}
