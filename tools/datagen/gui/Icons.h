// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Small pictures of the shared scene: the ten achievement medallions, rank stars, the money coin,
// the sparkle burst and the tutorial illustrations.

#include "common/Picture.h"

#include <string>
#include <vector>

class Atlas;

// The achievement keys, in category order.
const std::vector<std::string>& AchievementKeys();

// Adds "achieve<key>" medallions, "achievestar", "achievestarback", "moneyico", the sparkle frames
// "sparkle1".."sparkle4" and the tutorial pictures ("tutotile", "tutoarrow", "tutohidden1".."4",
// "tutospell1".."4", "tutomoney1".."6", "tutoearth") and the found-object flash "stars".
void AddIcons(Atlas& atlas);
Picture CoinPicture(int size, double turn);
