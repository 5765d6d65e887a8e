// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/CutScene.h"

#include "app/KeyCodes.h"
#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"

#include <cstdio>

// Plays a narrated sequence described by a Script. Load reads the level, then Enter registers the
// sounds, looks up the picture pairs in that level and starts the fade in. From there Update
// advances the step machine frame by frame, leaving the steps between the first picture and the
// exit to the derived screen's PlayPictures, and fires the subtitles by time. A skip, a quit or a
// return to the map only sets the leave step, so these exits pass through the fade out to Finish,
// which releases the sounds.
bool CutScene::Load() {
    GameScene::Load();
    return LoadSceneFile(script.sceneFile, 0);
}

void CutScene::Enter(const DialogArgument& /*argument*/) {
    if (gSoundManager)
        for (const SoundFile& sound : script.sounds)
            gSoundManager->RegisterSound(sound.file, sound.name, sound.kind, 1);
    BeginScreenFade(kOpaqueBlack, kFadeSpeed);
    FindPairs();
    subtitles[0] = subtitles[1] = nullptr;  // the last visit's texts went with its level
    // Music already playing goes on without a restart. The sounds are registered above first,
    // because the music is named by one of them.
    if (gSoundManager && !gSoundManager->IsPlaying(script.music)) {
        StopMusic();
        PlayMusic(script.music, kMusicVolume, false);
    }
    step = kStepFadeIn;
}

void CutScene::FindPairs() {
    LkScene* world = ScreenWorld();
    for (int n = 1; n <= kMaxPairs; ++n) {
        Pair& pair = pairs[n - 1];
        // Cleared on every visit, so no pointer into an earlier level survives and slots beyond
        // pairCount stay null.
        pair = Pair{};
        if (n > script.pairCount || !world) continue;
        char name[8];
        // Pair 2, for example, is looked up as img21 and img22.
        std::snprintf(name, sizeof name, "img%d1", n);
        pair.first = world->FindLevelElement(name);
        std::snprintf(name, sizeof name, "img%d2", n);
        pair.second = world->FindLevelElement(name);
        if (pair.first && pair.second) pair.second->SetParent(pair.first, true);
        for (LkLevelElement* picture : {pair.first, pair.second})
            if (picture) picture->visible = false;
    }
}

// Pairs count from 1. A number out of range gives null just as a missing picture does, so callers
// need a single test.
LkLevelElement* CutScene::PairFirst(int n) const { return n >= 1 && n <= kMaxPairs ? pairs[n - 1].first : nullptr; }

LkLevelElement* CutScene::PairSecond(int n) const { return n >= 1 && n <= kMaxPairs ? pairs[n - 1].second : nullptr; }

// False during the fade in, the first picture and the leave step, so a skip cannot cut the opening
// fade or restart the exit. Of the dialog modes only the two tested here block it; an open notice
// does not.
bool CutScene::SkipAllowed() const {
    const bool playing = step == kStepPictures || step == kStepPictures2 || step == kStepPictures3;
    const bool dialogOver =
        game && (game->OpenDialogMode() == kDialogModal || game->OpenDialogMode() == kDialogOverLive);
    return playing && !dialogOver;
}

bool CutScene::TakeSkipKey() {
    if (!game) return false;
    for (int key : {kKeyEscape, kKeySpace, kKeyEnter})
        if (game->Loop().TakeKeyPress(key)) return true;
    return false;
}

void CutScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    // SkipAllowed is tested first, so clicks and keys are not taken while skipping is barred.
    // Setting the step before the switch starts the fade out in this same frame.
    if (SkipAllowed() && (ConsumeClick("skip", true) || TakeSkipKey())) step = kStepLeave;
    switch (step) {
    case kStepFadeIn:
        if (!StepFadeIn(dtMs)) step = kStepFirstPicture;
        break;
    case kStepFirstPicture:
        ShowPair(1, kFirstPictureAt);
        AnimatePair(1, 1.55f, {-10.0f, 1.5f});
        step = kStepPictures;
        break;
    case kStepLeave:
        if (!StepFadeOut(dtMs)) Finish();
        break;
    // Reached by the picture steps 3, 5 and 7. After the first picture is shown, PlayPictures gets
    // its first call in the next frame.
    default: PlayPictures(); break;
    }
    RunSubtitles();
}

// Quit and map choose the exit code and let the leave step do the fading, whatever step was
// running. Opening the options leaves the step alone.
void CutScene::OnEvent(EventCode code) {
    switch (code) {
    case EventCode::kQuit:
        exitCode = ExitCode::kQuit;
        step = kStepLeave;
        break;
    case EventCode::kToMap:
        exitCode = ExitCode::kToMap;
        step = kStepLeave;
        break;
    case EventCode::kOpenOptions:
        if (game) game->ShowDialog(DialogNumber::kOptions, kDialogModal, 0);
        break;
    default: break;
    }
}

void CutScene::Finish() {
    // Mirrors the registration in Enter; the music is one of these sounds and is released with
    // them.
    if (gSoundManager)
        for (const SoundFile& sound : script.sounds) gSoundManager->UnregisterSound(sound.name);
    GameScene::Finish();
}

// ---- Pictures ----------------------------------------------------------------------------------------

void CutScene::ShowPair(int n, Vec2 at) {
    LkLevelElement* first = PairFirst(n);
    if (!first) return;
    // Place and scale go to the first picture alone, since the second follows it as its child.
    // Visibility and fade are set on both.
    first->SetPosition(at);
    first->SetScale({kPictureScale, kPictureScale});
    for (LkLevelElement* picture : {first, PairSecond(n)}) {
        if (!picture) continue;
        picture->visible = true;
        picture->Add<LkFadeInBehavior>(kPictureFadeSpeed, 0.0f);
    }
}

// The drift's length is its speed in pixels per second; divided by 10 it becomes hundredths of a
// pixel per millisecond. A drift of {-10, 1.5} is about 10.1 pixels per second, hence 1.01.
void CutScene::AnimatePair(int n, float zoom, Vec2 drift) {
    LkLevelElement* first = PairFirst(n);
    if (!first) return;
    // A zoom speed of 0.1 grows the picture by about 1 % a second.
    first->Add<LkZoomToBehavior>(zoom, 0.1f, 0);
    // The move's speed is in hundredths of a pixel per millisecond.
    first->Add<LkMoveBehavior>(drift, drift.Length() / 10.0f);
}

// Removes every behavior of the first picture, so a fade still running on it ends too.
void CutScene::StillPair(int n) {
    if (LkLevelElement* first = PairFirst(n)) first->DeleteBehaviors();
}

// Zoom and drift are not removed, so the pair keeps moving while it fades.
void CutScene::FadeOutPair(int n) {
    for (LkLevelElement* picture : {PairFirst(n), PairSecond(n)})
        if (picture) picture->Add<LkFadeOutBehavior>(kPictureFadeSpeed, 0.0f, false, false);
}

void CutScene::HidePair(int n) {
    for (LkLevelElement* picture : {PairFirst(n), PairSecond(n)}) {
        if (!picture) continue;
        picture->DeleteBehaviors();
        picture->visible = false;
    }
}

// ---- Subtitles -----------------------------------------------------------------------------------------

void CutScene::RunSubtitles() {
    for (size_t i = 0; i < script.instants.size(); ++i) {
        if (!CrossedTime(script.instants[i])) continue;
        // Indexes 4 and 5, for example, show and fade subtitle 2. The loop does not stop at a hit,
        // so a long frame that crosses several instants handles them in order.
        if (i % 2 == 0) {
            ShowSubtitle(static_cast<int>(i / 2));
        } else {
            FadeSubtitles();
        }
    }
}

void CutScene::ShowSubtitle(int index) {
    LkScene* world = ScreenWorld();
    for (int line = 0; line < 2 && world; ++line) {
        // Created at the first subtitle and reused by later ones. A line that could not be created
        // stays null and is tried again next time.
        if (!subtitles[line]) {
            subtitles[line] = CreateTextElement(world, kSubtitleAt[line], L"", kSubtitleFont, false);
            if (!subtitles[line]) continue;
            subtitles[line]->layer = kSubtitleLayer;
            subtitles[line]->SetScale({kSubtitleScale, kSubtitleScale});
        }
        char code[32];
        // Texts count from 1 but voices from 0: with the ending's formats, index 1 shows
        // endingtxt2_1 and endingtxt2_2 and plays speakending1.
        std::snprintf(code, sizeof code, script.textFormat, index + 1, line + 1);
        LkLevelElement* text = subtitles[line];
        text->DeleteBehaviors();  // a fade still running gives way to the new line
        text->SetText(GetText(code));
        text->color = kOpaqueWhite;
        text->Add<LkFadeInBehavior>(kSubtitleFadeSpeed, 0.0f);
    }
    char voice[32];
    std::snprintf(voice, sizeof voice, script.voiceFormat, index);
    PlaySound(voice, false, kVoiceVolume);
}

// ShowSubtitle reuses these two elements, so the fade must leave them in the scene.
void CutScene::FadeSubtitles() {
    for (LkLevelElement* text : subtitles)
        if (text) text->Add<LkFadeOutBehavior>(kSubtitleFadeSpeed, 0.0f, false, false);
}
