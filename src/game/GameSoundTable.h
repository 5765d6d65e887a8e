// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's own sounds, registered with the sound manager when the game starts, in this order. The
// intro and the ending register their music and voices themselves.

struct GameSound {
    const char* name;
    const char* file;
    int kind;   // 2 streamed, 3 preloaded effect
    int count;  // 2: the effect may overlap itself
};

constexpr int kGameSoundCount = 52;
extern const GameSound kGameSounds[kGameSoundCount];

// Registers every sound of the table; a sound whose file is missing is left out.
void RegisterGameSounds();
