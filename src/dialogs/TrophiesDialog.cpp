// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/TrophiesDialog.h"

#include "app/KeyCodes.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/Achievements.h"
#include "game/ProfileStore.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>

namespace {

// Shows the hall of fame and the achievements, all built once at the opening, and then waits to be
// dismissed. Enter brings the scores and the player's achievements up to date before
// ShowHallOfFame and ShowCategory read them; Update refreshes nothing, so a later change would not
// appear until the dialog is entered again.
constexpr const char* kFont = "hobo14";

}  // namespace

// The position is the category index, also used for kAchievementCategories and AchievementStep, so
// the order here must match theirs.
const char* const TrophiesDialog::kCategoryElements[] = {
    "elemscore",
    "elemchain",
    "elemspellused",
    "elemchallenge",
    "elemstatue",
    "elemmoney",
    "elemrocket",
    "elemcompletion",
    "elemcage",
    "elemcombo",
};
// Guards the number of names only; a wrong order would still compile and put texts and stars in
// the wrong rows.
static_assert(std::size(TrophiesDialog::kCategoryElements) == kAchievementCategoryCount);

// Searches from the highest rank down and returns the first one whose step is set, without looking
// at those below: if step index 2 is set, the result is 3 even when 0 and 1 are not. The result
// runs from 0, also given for a null player, to kAchievementRankCount.
int RanksReached(const PlayerRecord* player, int category) {
    if (!player) return 0;
    for (int rank = kAchievementRankCount; rank > 0; --rank)
        if (player->AchievementStep(category, rank - 1)) return rank;
    return 0;
}

// Opens without GuiDialog::Enter: it resets the clocks, starts the fade and posts kDialogOpened
// itself. Something added to the base method would therefore not take effect here.
void TrophiesDialog::Enter(const DialogArgument& /*argument*/) {
    elapsedMs = 0.0f;
    previousElapsedMs = 0.0f;
    finished = false;
    resultCode = EventCode::kResume;

    ProfileStore* profiles = game ? game->Profiles() : nullptr;
    if (profiles) profiles->UpdateHallOfFame();
    // Whatever the player has earned since the last check is counted in, without a notice.
    if (PlayerRecord* player = game ? game->CurrentPlayer() : nullptr) {
        AchievementRecord unlocked{};
        CheckAchievements(*player, unlocked);
    }

    ShowHallOfFame();
    for (int category = 0; category < kAchievementCategoryCount; ++category) ShowCategory(category);

    FadeInElements();
    step = kStepOpen;
    if (game) game->PostEvent(EventCode::kDialogOpened);
}

void TrophiesDialog::ShowHallOfFame() {
    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 300.0f}, GetText("hiscores"), kFont, true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    const ProfileStore* profiles = game ? game->Profiles() : nullptr;
    if (!profiles) return;
    for (int i = 0; i < kScoresShown; ++i) {
        const HallOfFameEntry& entry = profiles->hallOfFame[i];
        // Entries go down in steps of 25: the first at 265, the third at 265 - 50 = 215.
        const float y = 265.0f - 25.0f * static_cast<float>(i);
        // The bound keeps the read inside the array when a name fills it without a terminating
        // zero.
        const std::string name(entry.name, strnlen(entry.name, sizeof entry.name));
        if (LkLevelElement* text = CreateNarrowTextElement(world, {-140.0f, y}, name.c_str(), kFont, true)) {
            text->textAlign = 1;
            text->layer = 1;
            AttachToPanel(text);
        }
        // Room enough for a 32-bit score: the longest, -2147483648, takes 11 characters and the
        // terminating zero.
        wchar_t score[16];
        std::swprintf(score, std::size(score), L"%d", entry.score);
        if (LkLevelElement* text = CreateTextElement(world, {140.0f, y}, score, kFont, true)) {
            text->textAlign = 2;
            text->layer = 1;
            AttachToPanel(text);
        }
    }
}

// A category whose element is missing from the level is left out, without effect on the others.
void TrophiesDialog::ShowCategory(int category) {
    LkScene* world = DialogWorld();
    LkLevelElement* row = world->FindLevelElement(kCategoryElements[category]);
    if (!row) return;
    const int reached = RanksReached(game ? game->CurrentPlayer() : nullptr, category);
    AchievementRecord record{};
    // The number of ranks reached is also the index of the next one to earn: after 2 ranks the
    // record describes index 2, the third. With all ranks reached that index would lie past the
    // end, so the last rank is used.
    BuildAchievement(kAchievementCategories[category].category,
        reached < kAchievementRankCount ? reached : kAchievementRankCount - 1, record);

    auto addText = [&](Vec2 at, const wchar_t* text, const char* font) {
        if (LkLevelElement* line = CreateTextElement(world, at, text, font, true)) {
            line->textAlign = 0;
            line->layer = 3;
            line->SetParent(row, false);
        }
    };
    addText({20.0f, 22.0f}, record.title, kFont);
    for (int k = 0; k < kAchievementRankCount; ++k) {
        // One star per rank, 22 apart. With 2 ranks reached, those at -40 and -18 use
        // "achievestar" and the rest "achievestarback".
        const char* star = k < reached ? "achievestar" : "achievestarback";
        if (LkLevelElement* image =
                CreateSpriteElement(world, {-40.0f + 22.0f * static_cast<float>(k), -18.0f}, star, -1.0f, true)) {
            image->layer = 3;
            image->SetParent(row, false);
        }
    }
    // Once all ranks are reached the clamped record would still ask for the last one, so its task
    // gives way to "trophycomplete".
    addText({20.0f, 0.0f}, reached == kAchievementRankCount ? GetText("trophycomplete") : record.todo, "tutofontbig");
}

void TrophiesDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    // A left click anywhere closes the dialog, not just one on btnok. The button is asked first so
    // that its click is consumed, and Escape is consumed only when there was no click.
    if (step == kStepOpen && game &&
        (ConsumeClick("btnok", true) || game->Loop().LeftClicked() || game->Loop().ConsumeKey(kKeyEscape))) {
        resultCode = EventCode::kResume;
        StartClosing();
    }
    CloseWhenGone();
}
