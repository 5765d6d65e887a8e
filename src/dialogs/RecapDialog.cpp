// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/RecapDialog.h"

#include "app/KeyCodes.h"
#include "app/SoundOps.h"
#include "flow/GameContext.h"
#include "flow/RecapSource.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkCamera.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"

#include <cwchar>
#include <iterator>

namespace {

// Supplies the parts a level recap is put together from. TakeScreen comes first and settles the
// source and the game mode; ReadStats then fills stats and pay, and CreditPay must follow it
// because it works on that pay. The value lines share one row grid with the labels and hang on the
// dialog's panel, and AnswerOnOk ends the recap once step has reached kStepAnswer.
constexpr const char* kFont = "guifont";
constexpr const char* kGlowFont = "guiaura";
constexpr int kSparkleCount = 5;

// Rows run downwards from kFirstRowY: row 3 lies at 120 - 3 * 32 = 24.
float RowY(int row) { return RecapDialog::kFirstRowY - RecapDialog::kRowHeight * static_cast<float>(row); }

}  // namespace

// 3725 seconds give "1:02:05": 3725 / 3600 = 1, 62 % 60 = 2, 3725 % 60 = 5. The hours are neither
// padded nor wrapped at 24. A null buffer or a size below 1 leaves the output untouched.
void FormatPlayTime(wchar_t* out, int outSize, int32_t seconds) {
    if (!out || outSize <= 0) return;
    std::swprintf(out, static_cast<size_t>(outSize), L"%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void RecapDialog::TakeScreen(const DialogArgument& argument) {
    source = argument.Recap();
    // The cast gives null when the current screen is not a RecapSource; the recap then runs with
    // game mode 0 and default statistics.
    if (!source && game) source = dynamic_cast<const RecapSource*>(game->Scene(game->CurrentSceneNumber()));
    // Cleared here so that nothing of an earlier level can be read before ReadStats has run.
    stats = LevelStats{};
    pay = LevelPay{};
    gameMode = source ? source->RecapGameMode() : 0;
    subStep = 0;
    clockMs = 0.0f;
}

// A credited pay is copied with its flag, which makes CreditPay do nothing and keeps the level
// from being paid twice. A pay the source has but has not credited is ignored and worked out anew
// through unpaid.
void RecapDialog::ReadStats(LevelPay (*unpaid)(const LevelStats&, int gameMode)) {
    stats = source ? source->RecapStats() : LevelStats{};
    const LevelPay* paid = source ? source->RecapPay() : nullptr;
    pay = paid && paid->credited ? *paid : unpaid(stats, gameMode);
}

void RecapDialog::CreditPay() {
    if (pay.credited) return;
    // With no current player nothing is credited, yet pay keeps its figures for the lines to show.
    if (PlayerRecord* player = game ? game->CurrentPlayer() : nullptr) pay.CreditTo(*player);
}

void RecapDialog::AddTitleAndLabels(const char* const* labelCodes, int rowCount) {
    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 160.0f}, GetText("congratulations"), kFont, true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    for (int row = 0; row < rowCount; ++row) {
        if (!labelCodes[row]) continue;
        if (LkLevelElement* label =
                CreateTextElement(world, {kLabelX, RowY(row)}, GetText(labelCodes[row]), kFont, true)) {
            label->textAlign = 1;
            label->layer = 1;
            AttachToPanel(label);
        }
    }
}

// Each part is created on its own, so a failed one does not stop the rest: the sound plays even
// when the returned value is null.
LkLevelElement* RecapDialog::ShowValue(int row, const wchar_t* text, uint32_t colour, bool besideIcon, bool last) {
    LkScene* world = DialogWorld();
    const float x = besideIcon ? kValueBesideIconX : kValueX;
    const float y = RowY(row);
    LkLevelElement* value = CreateTextElement(world, {x, y}, text, kFont, true);
    if (value) {
        value->textAlign = 2;
        value->layer = 1;
        value->color = colour;
        AttachToPanel(value);
        value->Add<LkFadeInBehavior>(10.0f, 0.0f);
    }
    // The glow and the sparkles centre on the value, which ends at x.
    const float width = value ? static_cast<float>(value->GetTextWidth()) : 0.0f;
    if (LkLevelElement* glow = CreateTextElement(world, {x - width / 2.0f, y}, text, kGlowFont, true)) {
        glow->textAlign = 0;
        glow->layer = 1;
        glow->color = colour;
        AttachToPanel(glow);
        glow->Add<LkZoomToBehavior>(2.5f, 10.0f, 0);
        glow->Add<LkRotateBehavior>(0.6f);
        glow->Add<LkFadeOutBehavior>(5.0f, 0.0f, true, false);
    }
    for (int k = 0; k < kSparkleCount; ++k) {
        // Spreads the sparkles evenly over the text, alternately below and above its line. For a
        // width of 100 ending at 120 they stand at 110, 90, 70, 50 and 30.
        const Vec2 at{x - width * (static_cast<float>(k) + 0.5f) / kSparkleCount, y + (k % 2 ? 7.0f : -7.0f)};
        if (LkLevelElement* sparkle = CreateFadingElement(world, at, "sparkle", -1.0f, 10.0f, 0.8f, 800.0f)) {
            sparkle->layer = 2;
            AttachToPanel(sparkle);
        }
    }
    PlaySound(last ? "guilong" : "guicourt");
    if (last) {
        PulseCamera();
        PlaySound("explo1");
    }
    return value;
}

void RecapDialog::PulseCamera() {
    LkCamera* camera = DialogWorld() ? DialogWorld()->GetCamera() : nullptr;
    if (!camera) return;
    // Each delay holds the next zoom back until the one before it has ended.
    for (float factor : {1.04f, 1.0f, 1.02f, 1.0f, 1.01f, 1.0f}) {
        camera->Add<LkZoomToBehavior>(factor, 100.0f, 0);
        camera->Add<LkDelayBehavior>(0.0f);
    }
}

// Passes last as true, so it belongs after the other value lines. The figure ends at 90, leaving
// room for the icon at 120.
void RecapDialog::ShowMoney(int row, int32_t amount) {
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%+d", amount);
    ShowValue(row, text, kEmphasisedColour, true, true);
    if (LkLevelElement* icon = CreateSpriteElement(DialogWorld(), {kValueX, RowY(row)}, "moneyico", -1.0f, true)) {
        icon->layer = 1;
        AttachToPanel(icon);
        icon->Add<LkFadeInBehavior>(10.0f, 0.0f);
    }
}

void RecapDialog::ShowAmount(int row, int32_t amount) {
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%+d", amount);
    // Zero counts as a gain and reads "+0".
    ShowValue(row, text, amount < 0 ? kLossColour : kGainColour, false, false);
}

// Meant to be called each frame. The step is tested first, so neither the click nor the key is
// taken while the lines are still appearing. Escape counts as btnok.
void RecapDialog::AnswerOnOk(EventCode code) {
    if (step != kStepAnswer) return;
    if (!ConsumeClick("btnok", true) && !(game && game->Loop().TakeKeyPress(kKeyEscape))) return;
    resultCode = code;
    StartClosing();
}
