#include "dialogs/SwapRecapDialog.h"

#include "app/SoundOps.h"
#include "game/GameApp.h"
#include "game/PlayerRecord.h"
#include "screens/EventCodes.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <cwchar>
#include <iterator>

namespace {

enum LineKind { kScoreBefore, kTiles, kMatches, kChallenge, kTotal, kPlayTime, kMoney, kAnswer };

struct Line {
    float atMs;
    LineKind kind;
    int row;
};

// Rows 4 (normal) and 3 (challenge) stay empty: the time and the money stand apart from the points.
constexpr Line kNormalLines[] = {{1000, kScoreBefore, 0}, {1500, kTiles, 1},    {2000, kMatches, 2},
                                 {2500, kTotal, 3},       {3000, kPlayTime, 5}, {4000, kMoney, 6},
                                 {4500, kAnswer, 0}};
constexpr Line kChallengeLines[] = {{1000, kScoreBefore, 0}, {1500, kChallenge, 1}, {2000, kTotal, 2},
                                    {2500, kPlayTime, 4},    {3000, kMoney, 5},     {4000, kAnswer, 0}};

constexpr const char* kNormalLabels[] = {"recapscore", "recaptiles",    "recapmatches", "recaptotal",
                                         nullptr,      "recapyourtime", "recapmoney"};
constexpr const char* kChallengeLabels[] = {"recapscore", "recapchallenge", "recaptotal", nullptr,
                                            "recapyourtime", "recapmoney"};

}  // namespace

void SwapRecapDialog::Enter(intptr_t argument) {
    TakeScreen(argument);
    scoreBefore = 0;
    scoreAfter = 0;
    money = 0;
    if (IsChallenge()) AddTitleAndLabels(kChallengeLabels, static_cast<int>(std::size(kChallengeLabels)));
    else AddTitleAndLabels(kNormalLabels, static_cast<int>(std::size(kNormalLabels)));

    LkScene* world = DialogWorld();
    if (LkLevelElement* panel = world->FindLevelElement("interfaceback")) {
        for (const char* name : {"btnok", "feuil1", "feuil2", "lenternelight", "lenterne", "clou", "guiparticle"})
            if (LkLevelElement* element = world->FindLevelElement(name); element && element->GetParent() != panel)
                element->SetParent(panel, true);
    }

    GuiDialog::Enter(argument);
    step = kStepOpen;
}

void SwapRecapDialog::Credit() {
    ReadStats();
    PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    scoreBefore = player ? player->score : 0;
    const int64_t points = IsChallenge() ? kChallengeBonus
                                         : static_cast<int64_t>(stats.matches) * kPointsPerMatch +
                                               static_cast<int64_t>(stats.tiles) * kPointsPerTile;
    scoreAfter = SaturatedSum(scoreBefore, points);
    money = MoneyFor(stats.timeLeftMs);
    if (!player) return;
    player->score = scoreAfter;
    if (IsChallenge()) player->challenges = SaturatedSum(player->challenges, 1);
    player->money = SaturatedSum(player->money, money, 0);
}

void SwapRecapDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        if (subStep == 0) {
            Credit();
            subStep = 1;
        }
        clockMs += dtMs;
        const Line* lines = IsChallenge() ? kChallengeLines : kNormalLines;
        const int count = IsChallenge() ? static_cast<int>(std::size(kChallengeLines))
                                        : static_cast<int>(std::size(kNormalLines));
        while (step == kStepOpen && subStep <= count && clockMs >= lines[subStep - 1].atMs) {
            ShowLine(subStep - 1);
            ++subStep;
        }
    }
    AnswerOnOk(kEventSwapRecapDone);
    CloseWhenGone();
}

void SwapRecapDialog::ShowLine(int index) {
    const Line& line = (IsChallenge() ? kChallengeLines : kNormalLines)[index];
    wchar_t text[48];
    switch (line.kind) {
    case kScoreBefore:
        std::swprintf(text, std::size(text), L"%d", scoreBefore);
        ShowValue(line.row, text, kValueColour, false, false);
        break;
    case kTiles:
        std::swprintf(text, std::size(text), L"+%d X %d", stats.tiles, kPointsPerTile);
        ShowValue(line.row, text, kValueColour, false, false);
        break;
    case kMatches:
        std::swprintf(text, std::size(text), L"+%d X %d", stats.matches, kPointsPerMatch);
        ShowValue(line.row, text, kValueColour, false, false);
        break;
    case kChallenge:
        std::swprintf(text, std::size(text), L"+%d", kChallengeBonus);
        ShowValue(line.row, text, kValueColour, false, false);
        break;
    case kTotal:
        std::swprintf(text, std::size(text), L"%d", scoreAfter);
        ShowValue(line.row, text, kEmphasisedColour, false, false);
        PlaySound("explo1");
        break;
    case kPlayTime:
        FormatPlayTime(text, static_cast<int>(std::size(text)), stats.playSeconds);
        ShowValue(line.row, text, kValueColour, false, false);
        break;
    case kMoney: {
        std::swprintf(text, std::size(text), L"+%d", money);
        ShowValue(line.row, text, kEmphasisedColour, true, true);
        if (LkLevelElement* icon = CreateSpriteElement(DialogWorld(), {kValueX, kFirstRowY - kRowHeight * static_cast<float>(line.row)},
                                                       "moneyico", -1.0f, true)) {
            icon->layer = 1;
            AttachToPanel(icon);
            icon->AddBehavior(new LkFadeInBehavior(10.0f, 0.0f));
        }
        break;
    }
    case kAnswer: step = kStepAnswer; break;
    }
}
