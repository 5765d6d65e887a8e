// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/OptionsDialog.h"

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"
#include "app/SoundManager.h"
#include "dialogs/PanelDecorations.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>

namespace {

// Multiplied by the signed slide count and clamped to 0 to 100: one step up from 95 gives 105,
// kept as 100.
constexpr int kVolumeKeyStep = 10;  // percent per press of Left or Right
constexpr int kAlignLeft = 1;

}  // namespace

// Builds the controls and registers them for the keyboard before the base class enters, then fills
// in the current values. Update works on the same controls through their bar and box names.
void OptionsDialog::Enter(const DialogArgument& argument) {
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
    BuildLanguageRow(world);
    // The names registered here are the ones DragSliders passes to TakeSlide and ToggleOptions
    // passes to WasClicked, so both must keep using BarName and BoxName.
    focus.AddControl(music.BarName(), DialogFocus::Kind::kSlider);
    focus.AddControl(sound.BarName(), DialogFocus::Kind::kSlider);
    for (const DialogCheckBox* box : {&fullScreenBox, &tutorialBox, &timedBox, &reduceFlashesBox})
        focus.AddControl(box->BoxName(), DialogFocus::Kind::kCheckBox);
    focus.SetDefault("btnok");
    AttachToPanelKeepingPlace(world,
        {"frame", "btnok", "btnlanguage", "feuil1", "feuil2", "feuil3", "feuil4", "feuil5", "feuil6", "lenterne",
            "clou"});

    GuiDialog::Enter(argument);

    // Without a platform context there is no configuration to read, so the sliders get no value
    // here and DragSliders does nothing either.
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
        const int key = game->Loop().TakeLastKey();
        if (key == kKeyEnter || key == kKeyEscape) Answer();
        // The rest of the frame still counts: a drag or a click of this frame is not lost.
        DragSliders();
        ToggleOptions();
        // Comes after the toggles, so a box clicked in this frame already shows its new state.
        ShowMarks();
        if (ConsumeClick("btnok", true)) Answer();
        if (ConsumeClick("btnlanguage", true)) NextLanguage();
    }
    CloseWhenGone();
}

// Applies keyboard steps first and the pointer second, so when both act on the same bar in one
// frame the dragged value is the one that stays. Each change goes to the configuration and, if
// there is one, to the sound manager.
void OptionsDialog::DragSliders() {
    if (!gPlatformContext) return;
    ConfigRecord& config = gPlatformContext->config;
    // This local step is the signed slide count and hides the dialog's own step member; zero means
    // no slide, and only then is the sound bar asked. With music at 30, a count of -1 gives 20.
    if (const int step = focus.TakeSlide(music.BarName())) {
        config.musicVolume = std::clamp(config.musicVolume + step * kVolumeKeyStep, 0, 100);
        music.Show(config.musicVolume);
        // The configuration keeps whole percents while the sound manager is given a fraction: 70
        // becomes 0.7.
        if (gSoundManager) gSoundManager->SetMusicVolume(static_cast<float>(config.musicVolume) / 100.0f);
    } else if (const int step = focus.TakeSlide(sound.BarName())) {
        config.effectsVolume = std::clamp(config.effectsVolume + step * kVolumeKeyStep, 0, 100);
        sound.Show(config.effectsVolume);
        if (gSoundManager) gSoundManager->SetEffectsVolume(static_cast<float>(config.effectsVolume) / 100.0f);
    }
    if (IsHeldOver(music.BarName())) {
        const int volume = music.DragTo(mouseX);
        // A negative result carries no volume, so the configuration and the sound manager keep
        // what they had.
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

// Changes only the stored settings, never the marks; ShowMarks reads the settings back afterwards.
void OptionsDialog::ToggleOptions() {
    // The frame loop switches the display mode; the mark follows once it has.
    if (WasClicked(fullScreenBox.BoxName(), true) && gPlatformContext)
        gPlatformContext->fullScreenToggleRequested = true;
    if (WasClicked(reduceFlashesBox.BoxName(), true) && gPlatformContext)
        gPlatformContext->config.reduceFlashes = gPlatformContext->config.reduceFlashes ? 0 : 1;
    // Can be null. A click on either player option then changes nothing, and ShowMarks keeps both
    // boxes marked.
    PlayerRecord* player = game->CurrentPlayer();
    if (WasClicked(tutorialBox.BoxName(), true) && player) player->showTutorials = player->showTutorials ? 0 : 1;
    if (WasClicked(timedBox.BoxName(), true) && player) player->timedMode = player->timedMode ? 0 : 1;
}

// Works the marks out afresh from the settings on each call, so a mark cannot drift from the value
// it stands for, even when that value is changed outside this dialog.
void OptionsDialog::ShowMarks() {
    fullScreenBox.ShowMark(gPlatformContext && gPlatformContext->config.fullScreen);
    reduceFlashesBox.ShowMark(gPlatformContext && gPlatformContext->config.reduceFlashes);
    // Without a player there is nothing to switch off: the player options show as they start.
    const PlayerRecord* player = game->CurrentPlayer();
    tutorialBox.ShowMark(!player || player->showTutorials);
    timedBox.ShowMark(!player || player->timedMode);
}

void OptionsDialog::BuildLanguageRow(LkScene* world) {
    // Forgets the id from an earlier opening; if the button or the name text is not made this
    // time, ShowLanguageName finds -1 and does nothing.
    languageNameId = -1;
    LkLevelElement* button = world->FindLevelElement("btnlanguage");
    if (!button) return;
    if (LkLevelElement* label = CreateTextElement(world, {-255.0f, -3.0f}, GetText("language"), "hobo14", true)) {
        label->textAlign = kAlignLeft;
        label->layer = 2;
        // Passing false makes the position count from the button, so the label stands 255 units to
        // its left and moves with it.
        label->SetParent(button, false);
    }
    // Created empty; ShowLanguageName fills it at the end of this method and again after each
    // change of language.
    if (LkLevelElement* name = CreateTextElement(world, {0.0f, -3.0f}, L"", "hobo14", true)) {
        name->layer = 2;
        name->SetParent(button, false);
        languageNameId = name->GetId();
    }
    // One line under the row: the voices are recorded in English only.
    if (LkLevelElement* note = CreateTextElement(world, {-80.0f, -40.0f}, GetText("voicesnote"), "tutofont", true)) {
        note->layer = 2;
        note->SetParent(button, false);
    }
    ShowLanguageName();
}

// Looks the text up on every call and leaves quietly when it is gone. If no listed language has
// the current code, the text stays as it was.
void OptionsDialog::ShowLanguageName() {
    LkLevel* level = DialogWorld() ? DialogWorld()->GetCurrentLevel() : nullptr;
    auto* name = level && languageNameId >= 0 ? static_cast<LkLevelElement*>(level->FindById(languageNameId)) : nullptr;
    if (!name) return;
    for (const LanguageInfo& info : Languages())
        if (info.code == CurrentLanguage()) name->SetTextNarrow(info.name.c_str());
}

void OptionsDialog::NextLanguage() {
    const std::vector<LanguageInfo>& languages = Languages();
    // Zero is also the answer when the current language is not in the list, so the turn then
    // starts at the first entry. Otherwise the remainder wraps the end: with three languages,
    // index 2 leads to 3 % 3 = 0.
    size_t next = 0;
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == CurrentLanguage()) next = (i + 1) % languages.size();
    // The texts looked up from now on are the new language's: the next screen and dialog speak it.
    UseLanguage(languages[next].code);
    // Stores what CurrentLanguage reports after the switch, so the configuration holds the
    // language really in use.
    if (gPlatformContext) gPlatformContext->config.SetLanguage(CurrentLanguage());
    // Only the name is refreshed; the title, label and note already on the panel keep the texts
    // they were created with.
    ShowLanguageName();
}

void OptionsDialog::Answer() {
    if (step != kStepOpen) return;  // Enter and OK in the same frame close once
    resultCode = EventCode::kOptionsClosed;
    StartClosing();
}
