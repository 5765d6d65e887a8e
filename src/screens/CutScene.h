// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the narrated intro and ending share: their own sounds, registered for the visit and released
// on every way out; the music; picture pairs that fade, zoom and drift (the second picture of a pair
// hangs on the first, so moving the first moves the whole picture); the subtitle schedule with the
// storyteller's voice; the skip button; the pause dialog's answers; the fade in and out.

#include "app/SoundOps.h"
#include "flow/GameScene.h"
#include "scene/Vec2.h"

#include <vector>

class LkLevelElement;

class CutScene : public GameScene {
public:
    // Escape skips where the Skip button would, instead of opening the pause menu.
    bool TakesEscape() const override { return SkipAllowed(); }
    // The steps every cut-scene goes through; the screens' own picture steps lie between.
    enum Step {
        kStepFadeIn = 1,
        kStepFirstPicture = 2,
        kStepPictures = 3,  // 3, 5 and 7 are the screens' picture steps; skip works in them
        kStepPictures2 = 5,
        kStepPictures3 = 7,
        kStepLeave = 8,  // fades out, then finishes with the exit code set
    };
    static constexpr float kMusicVolume = kMusicPlayVolume;
    static constexpr float kVoiceVolume = kVoicePlayVolume;
    static constexpr const char* kSubtitleFont = "cooper20";
    static constexpr int kSubtitleLayer = 7;
    static constexpr float kSubtitleScale = 0.9f;
    static constexpr float kSubtitleFadeSpeed = 3.0f;
    static constexpr Vec2 kSubtitleAt[2] = {{0.0f, -300.0f}, {0.0f, -340.0f}};
    static constexpr Vec2 kFirstPictureAt{-250.0f, 0.0f};
    static constexpr float kPictureScale = 1.3f;
    static constexpr float kPictureFadeSpeed = 3.0f;
    static constexpr int kMaxPairs = 3;

    struct SoundFile {
        const char* name;
        const char* file;
        int kind;  // the sound manager's kinds: 2 streamed, 3 effect
    };
    // What one cut-scene is made of.
    struct Script {
        const char* sceneFile;
        const char* music;              // one of `sounds`, started unless it plays already
        std::vector<SoundFile> sounds;  // registered in Enter, unregistered in Finish
        const char* textFormat;         // language code of subtitle n (%d), line 1 or 2 (%d)
        const char* voiceFormat;        // the voice of subtitle n + 1 (%d is n)
        std::vector<float> instants;    // ms; even index: a subtitle shows and its voice speaks; odd: it fades
        int pairCount;                  // picture pairs img11/img12, img21/img22, ...
    };

    CutScene(GameContext* game, Script script) : GameScene(game), script(std::move(script)) {}

    bool Load() override;
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;
    void OnEvent(EventCode code) override;
    // Releases the cut-scene's sounds (ending them when they play), then finishes.
    void Finish() override;

    const Script& GetScript() const { return script; }
    // The first picture of pair n (from 1), which carries the second; null when the file lacks it.
    LkLevelElement* PairFirst(int n) const;
    LkLevelElement* PairSecond(int n) const;
    // Subtitle line 0 or 1; null until the first subtitle was shown.
    LkLevelElement* SubtitleLine(int line) const { return line == 0 || line == 1 ? subtitles[line] : nullptr; }

protected:
    // The screen's own steps 3, 5 and 7; runs after the base's update and before the subtitles.
    virtual void PlayPictures() = 0;

    // Shows pair n at `at`, picture scale, and fades it in.
    void ShowPair(int n, Vec2 at);
    // A slow zoom toward `zoom` and a drift along `drift` (pixels per second) of the whole pair.
    void AnimatePair(int n, float zoom, Vec2 drift);
    // Ends the pair's zoom and drift; it stays where it is.
    void StillPair(int n);
    void FadeOutPair(int n);
    void HidePair(int n);

private:
    struct Pair {
        LkLevelElement* first = nullptr;
        LkLevelElement* second = nullptr;
    };
    void FindPairs();
    void RunSubtitles();
    void ShowSubtitle(int number);
    void FadeSubtitles();
    bool SkipAllowed() const;
    // Escape, Space or Enter pressed this frame.
    bool TakeSkipKey();

    Script script;
    Pair pairs[kMaxPairs];
    LkLevelElement* subtitles[2] = {nullptr, nullptr};
};
