// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the game code calls to make noise: effects obey the configuration's effectsOn, music obeys
// musicOn, and the sound manager remembers the one current music. All do nothing without a sound manager.

#include <string_view>

// The volumes the game plays its music and its storyteller at (effects play at 0.5). The sound files are
// levelled for them by the data generator, so that at 100 % of both sliders the music is heard at -20 LUFS,
// the storyteller at -18 and the effects at -19 to -25 by family (tools/datagen/sounds/README.md).
constexpr float kMusicPlayVolume = 0.5f;
constexpr float kVoicePlayVolume = 1.0f;

// Plays a sound when effects are switched on. volume < 0 keeps the sound's own volume.
void PlaySound(std::string_view name, bool loop = false, float volume = -1.0f);
// Stops the sound when it is playing.
void StopSound(std::string_view name);
// Makes `name` the current music and starts it when music is switched on and it is not playing already
// (a music that is playing, or that ended by itself, is not restarted). volume < 0 keeps its volume.
void PlayMusic(std::string_view name, float volume, bool loop);
// Stops the current music when it is playing.
void StopMusic();
