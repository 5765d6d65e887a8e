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

// The mix plan: what a sound is for sets how loud it is heard in the game, at 100 % of both volume sliders.
// Feedback (a wrong click, a locked piece) stays under the rewards, the interface under everything it serves.
enum class SoundFamily {
    Interface,   // clicks, hovers, whooshes of the dialogs: -24 LUFS
    Feedback,    // "no", "not here", "no moves": -25
    Board,       // matches, cascades, landing and breaking pieces: -21
    Magic,       // explosions, rockets, spells, thunder: -19
    Reward,      // coins, finds, fanfares, the clock: -20
    Music,       // the loops of the map and the levels: -20
    SceneMusic,  // the music under the storyteller: -23, so the voice stands 5 LU above it
    Voice,       // the storyteller: -18
};
double FamilyLoudnessInGame(SoundFamily family);
// The volume the game plays a sound at (the callers' volumes), in dB.

struct CatalogueEntry {
    std::string name;  // the name the game registers
    std::string file;  // file name inside data/sounds
    SoundCategory category;
    SoundFamily family;
    bool loop;                 // played repeating: its end must run into its start
    double trimDb;             // loudness relative to its family, by design and within 2 LU of it
    double maxSeconds;         // voices: how long their subtitle stays on screen
    std::string textCodes[2];  // voices: the two subtitle lines they speak
    double playVolume = 0.0;   // the volume the game plays it at when not its family's (0: the family's)
};

const std::vector<CatalogueEntry>& SoundCatalogue();

// Loudness the file is brought to (LUFS; effects by their loudest 400 ms, the rest integrated) so that it plays
// at its family's loudness plus its trim, and the peak ceiling.
double FileLoudness(const CatalogueEntry& entry);
// The volume the game plays a sound at (the callers' volumes), in dB.
double PlaybackGainDb(const CatalogueEntry& entry);
constexpr double kPeakCeilingDb = -1.5;

// Renders the sound: one channel for effects and voices, two for music. Voices need the narration texts.
bool RenderSound(const CatalogueEntry& entry, const std::map<std::string, std::string>& texts,
    std::vector<Mono>& channels, std::string& error);

}  // namespace sounds
