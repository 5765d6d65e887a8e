// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/AchievementNotice.h"

#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/AchievementRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"

#include <cstring>
#include <string>

namespace {

constexpr float kBottomY = -320.0f;
// The map's shop row and bottom panels reach up to y -240: the notice stands just above them.
constexpr float kAboveShopRowY = -185.0f;

}  // namespace

void AchievementNotice::Enter(const DialogArgument& argument) {
    elapsedMs = 0.0f;
    previousElapsedMs = 0.0f;
    finished = false;
    resultCode = EventCode::kNoticeClosed;

    LkScene* world = DialogWorld();
    if (const auto* record = argument.Achievement()) {
        auto addText = [&](const wchar_t* text, const char* font, float y) {
            if (LkLevelElement* line = CreateTextElement(world, {25.0f, y}, text, font, true)) {
                line->textAlign = 0;
                line->layer = 1;
                AttachToPanel(line);
            }
        };
        addText(record->title, "hobo14", 20.0f);
        addText(record->description, "tutofontbig", -5.0f);
        const std::string key(record->key, strnlen(record->key, sizeof record->key));
        if (LkLevelElement* icon = CreateSpriteElement(world, {-133.0f, 3.0f}, key.c_str(), -1.0f, true)) {
            icon->layer = 2;
            AttachToPanel(icon);
        }
    }
    PlaySound("achieve", false, 1.0f);
    if (LkLevelElement* panel = world->FindLevelElement("interfaceback")) {
        // On the map it stands above the shop row, which it must not hide.
        const bool onMap = game && game->CurrentSceneNumber() == SceneNumber::kMap;
        panel->SetPosition({0.0f, onMap ? kAboveShopRowY : kBottomY});
        panel->SetScale({0.3f, 0.3f});
        panel->Add<LkZoomToBehavior>(1.0f, 40.0f, 2);
    }
    FadeInElements();
    step = kStepOpen;
}

void AchievementNotice::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    // The change of step makes the sound and the fade-out start once, not again on each later
    // frame.
    if (step == kStepOpen && elapsedMs > kShowMs) {
        PlaySound("guimove", false, 0.4f);
        FadeOutElements();
        step = kStepClosing;
    }
    CloseWhenGone();
}
