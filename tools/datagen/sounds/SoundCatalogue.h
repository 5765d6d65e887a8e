// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Every sound file the game loads: its name in the game, its file in data/sounds, what kind of sound it is and
// how it is made.
#include <map>
#include <string>
#include <vector>

#include "AudioBuffers.h"

namespace sounds {

enum class SoundCategory { Effect, Music, Voice };

struct CatalogueEntry {
  std::string name;  // the name the game registers
  std::string file;  // file name inside data/sounds
  SoundCategory category;
  bool loop;          // played repeating: its end must run into its start
  double trimDb;      // loudness relative to its category, by design (a hover is quieter than an explosion)
  double maxSeconds;  // voices: how long their subtitle stays on screen
  std::string textCodes[2];  // voices: the two subtitle lines they speak
};

const std::vector<CatalogueEntry>& SoundCatalogue();

// Loudness each category is brought to, in dB of full scale (see MeasureLoudness), and the peak ceiling.
double CategoryLoudnessDb(SoundCategory category);
constexpr double kPeakCeilingDb = -1.5;

// Renders the sound: one channel for effects and voices, two for music. Voices need the narration texts.
bool RenderSound(const CatalogueEntry& entry, const std::map<std::string, std::string>& texts,
                 std::vector<Mono>& channels, std::string& error);

}  // namespace sounds
