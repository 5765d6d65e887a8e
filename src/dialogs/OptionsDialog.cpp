// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/OptionsDialog.h"

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"
#include "app/SoundManager.h"
#include "dialogs/PanelDecorations.h"
#include "game/GameApp.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "screens/EventCodes.h"

#include <algorithm>

namespace {
constexpr int kVolumeKeyStep = 10;  // percent per press of Left or Right
}

void OptionsDialog::Enter(intptr_t argument) {
    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 188.0f}, GetText("options"), "guifont", true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    AttachToPanelKeepingPlace(world, {"slidebar1", "slidebar2", "fullscreen", "showhint", "timemode", "reduceflashes"});
    music.Build(world, "slidebar1", "slider1", "music");
    sound.Build(world, "slidebar2", "slider2", "son");
    fullScreenBox.Build(world, "fullscreen", "fullscreen", 20.0f, -2.0f);
    tutorialBox.Build(world, "showhint", "dontshowhint", 20.0f, -2.0f);
    timedBox.Build(world, "timemode", "timemode", 20.0f, -2.0f);
    reduceFlashesBox.Build(world, "reduceflashes", "reduceflashes", 20.0f, -2.0f);
    HangLantern(world);
    focus.AddControl(music.BarName(), DialogFocus::Kind::kSlider);
    focus.AddControl(sound.BarName(), DialogFocus::Kind::kSlider);
    for (const DialogCheckBox* box : {&fullScreenBox, &tutorialBox, &timedBox, &reduceFlashesBox})
        focus.AddControl(box->BoxName(), DialogFocus::Kind::kCheckBox);
    focus.SetDefault("btnok");
    AttachToPanelKeepingPlace(world, {"frame", "btnok", "feuil1", "feuil2", "feuil3", "feuil4", "feuil5", "feuil6",
                                      "lenterne", "clou"});

    GuiDialog::Enter(argument);

    if (gPlatformContext) {
        music.Show(gPlatformContext->config.musicVolume);
        sound.Show(gPlatformContext->config.effectsVolume);
    }
    ShowMarks();
    step = kStepOpen;
}

void OptionsDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        const int key = game->TakeLastKey();
        if (key == kKeyEnter || key == kKeyEscape) Answer();
        // The rest of the frame still counts: a drag or a click of this frame is not lost.
        DragSliders();
        ToggleOptions();
        ShowMarks();
        if (ConsumeClick("btnok", true)) Answer();
    }
    CloseWhenGone();
}

void OptionsDialog::DragSliders() {
    if (!gPlatformContext) return;
    ConfigRecord& config = gPlatformContext->config;
    if (const int step = focus.TakeSlide(music.BarName())) {
        config.musicVolume = std::clamp(config.musicVolume + step * kVolumeKeyStep, 0, 100);
        music.Show(config.musicVolume);
        if (gSoundManager) gSoundManager->SetMusicVolume(static_cast<float>(config.musicVolume) / 100.0f);
    } else if (const int step = focus.TakeSlide(sound.BarName())) {
        config.effectsVolume = std::clamp(config.effectsVolume + step * kVolumeKeyStep, 0, 100);
        sound.Show(config.effectsVolume);
        if (gSoundManager) gSoundManager->SetEffectsVolume(static_cast<float>(config.effectsVolume) / 100.0f);
    }
    if (IsHeldOver(music.BarName())) {
        const int volume = music.DragTo(mouseX);
        if (volume < 0) return;
        config.musicVolume = volume;
        if (gSoundManager) gSoundManager->SetMusicVolume(static_cast<float>(volume) / 100.0f);
    } else if (IsHeldOver(sound.BarName())) {
        const int volume = sound.DragTo(mouseX);
        if (volume < 0) return;
        config.effectsVolume = volume;
        if (gSoundManager) gSoundManager->SetEffectsVolume(static_cast<float>(volume) / 100.0f);
    }
}

void OptionsDialog::ToggleOptions() {
    // The frame loop switches the display mode; the mark follows once it has.
    if (WasClicked(fullScreenBox.BoxName(), true) && gPlatformContext)
        gPlatformContext->fullScreenToggleRequested = true;
    if (WasClicked(reduceFlashesBox.BoxName(), true) && gPlatformContext)
        gPlatformContext->config.reduceFlashes = gPlatformContext->config.reduceFlashes ? 0 : 1;
    PlayerRecord* player = game->CurrentPlayer();
    if (WasClicked(tutorialBox.BoxName(), true) && player) player->showTutorials = player->showTutorials ? 0 : 1;
    if (WasClicked(timedBox.BoxName(), true) && player) player->timedMode = player->timedMode ? 0 : 1;
}

void OptionsDialog::ShowMarks() {
    fullScreenBox.ShowMark(gPlatformContext && gPlatformContext->config.fullScreen);
    reduceFlashesBox.ShowMark(gPlatformContext && gPlatformContext->config.reduceFlashes);
    // Without a player there is nothing to switch off: the player options show as they start.
    const PlayerRecord* player = game->CurrentPlayer();
    tutorialBox.ShowMark(!player || player->showTutorials);
    timedBox.ShowMark(!player || player->timedMode);
}

void OptionsDialog::Answer() {
    if (step != kStepOpen) return;  // Enter and OK in the same frame close once
    resultCode = kEventOptionsClosed;
    StartClosing();
}
