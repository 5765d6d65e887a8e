// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SoundOps.h"

#include "app/CommandLine.h"
#include "app/PlatformContext.h"
#include "app/SoundManager.h"

namespace {

// Before the platform exists (tools, tests) both are on. --no-sound and --no-music turn them off for
// the run without changing the settings file.
bool MusicOn() {
    if (gOptions.noSound || gOptions.noMusic) return false;
    return !gPlatformContext || gPlatformContext->config.musicOn != 0;
}
bool EffectsOn() {
    if (gOptions.noSound) return false;
    return !gPlatformContext || gPlatformContext->config.effectsOn != 0;
}

}  // namespace

void PlaySound(std::string_view name, bool loop, float volume) {
    if (gSoundManager && EffectsOn()) gSoundManager->Play(name, loop, volume);
}

void StopSound(std::string_view name) {
    if (gSoundManager && gSoundManager->IsPlaying(name)) gSoundManager->Stop(name);
}

void PlayMusic(std::string_view name, float volume, bool loop) {
    if (!gSoundManager) return;
    // SetVolume stores whatever it is given, so the negative "keep" value is held back here.
    if (volume >= 0.0f) gSoundManager->SetVolume(name, volume);
    // The name changes even while music is off. StopMusic reaches only this name, so a previous
    // piece has to be stopped before a new one is named.
    gSoundManager->currentMusic.assign(name);
    if (MusicOn() && !gSoundManager->IsPlaying(name)) gSoundManager->Play(name, loop, -1.0f);
}

void StopMusic() {
    if (gSoundManager && gSoundManager->IsPlaying(gSoundManager->currentMusic))
        gSoundManager->Stop(gSoundManager->currentMusic);
}
