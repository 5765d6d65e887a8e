// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/GameSoundTable.h"

#include "app/SoundManager.h"

// Each table row pairs the name a sound is registered under with its file, kind and count, and one
// pass hands the rows to the sound manager. The macros derive the path by joining string literals,
// so their argument must be a literal: "crack" gives "data/sounds/crack.ogg".
#define SOUND_FILE(name) "data/sounds/" name ".ogg"
#define EFFECT(name) \
    { name, SOUND_FILE(name), 3, 1 }
#define OVERLAPPING(name) \
    { name, SOUND_FILE(name), 3, 2 }
#define STREAM(name) \
    { name, SOUND_FILE(name), 2, 1 }

// The array size is fixed by the header: an extra row fails to compile, but a missing one leaves a
// zeroed row with null strings, so change kGameSoundCount together with the rows. "fall" and
// "warning" are written out because their file name or extension doesn't follow the macros'
// pattern.
const GameSound kGameSounds[kGameSoundCount] = {
    STREAM("musichidden"),
    STREAM("musicswap"),
    STREAM("musicswap2"),
    STREAM("musicchallenge"),
    STREAM("musicmap"),
    STREAM("intro"),
    EFFECT("guiclick"),
    EFFECT("guimouseover"),
    EFFECT("clickfail"),
    EFFECT("objappear"),
    EFFECT("newshopitems"),
    EFFECT("crack"),
    EFFECT("exploplank"),
    EFFECT("exploterre"),
    EFFECT("fusionsort"),
    EFFECT("fusee"),
    EFFECT("explo1"),
    EFFECT("explo2"),
    EFFECT("statuette"),
    EFFECT("combo"),
    EFFECT("matchauto"),
    EFFECT("matchauto2"),
    EFFECT("matchauto3"),
    EFFECT("matchauto4"),
    EFFECT("hint"),
    EFFECT("money"),
    EFFECT("moneyloss"),
    EFFECT("wrongclick"),
    EFFECT("wordfound"),
    EFFECT("guicourt"),
    EFFECT("guilong"),
    EFFECT("achieve"),
    EFFECT("break1"),
    EFFECT("chaine"),
    EFFECT("guimove"),
    EFFECT("guistartplay"),
    {"fall", "data/sounds/item_fall.ogg", 3, 2},
    EFFECT("layout"),
    EFFECT("locked"),
    OVERLAPPING("match"),
    EFFECT("match4"),
    EFFECT("nomoremoves"),
    EFFECT("electric"),
    EFFECT("sortlaunch"),
    EFFECT("endgame"),
    EFFECT("timesup"),
    OVERLAPPING("freeluminos"),
    OVERLAPPING("exploglace"),
    EFFECT("tuto"),
    {"warning", "data/sounds/warning.wav", 2, 1},
    EFFECT("excellent"),
    EFFECT("swapno"),
};

#undef SOUND_FILE
#undef EFFECT
#undef OVERLAPPING
#undef STREAM

void RegisterGameSounds() {
    if (!gSoundManager) return;
    // The file goes before the name here, the reverse of the struct's order; both are strings, so
    // swapping them would still compile.
    for (const GameSound& sound : kGameSounds)
        gSoundManager->RegisterSound(sound.file, sound.name, sound.kind, sound.count);
}
