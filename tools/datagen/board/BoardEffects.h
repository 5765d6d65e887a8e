// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the board shows over its cells: selection corners, hint arrows, explosions, cascade bursts
// and banners, points popups, the colour spell's lightning, the large bomb's halo, the rocket's
// sparks, floor flashes, earth cracks, the freed spirits, and the end-of-level banners.

#include <string>
#include <vector>

class PictureSet;

struct EffectAnim {
    std::string name;
    std::vector<std::string> frames;
    double speed;
    int type;
    int blitMode;
};

// Adds the pictures; returns the animations to declare from them.
std::vector<EffectAnim> AddEffects(PictureSet& atlas);
// The banners over the board ("Level complete!", "No more moves!", "Combo!") in every language: the
// English ones under their element names into `english`, the others as <element>_<language> into
// `translated`. False when the words are missing from the text tables.
bool AddBanners(PictureSet& english, PictureSet& translated, const std::string& sources);
// The board's effects whose picture is drawn additively (glows).
bool IsAdditiveEffect(const std::string& name);
