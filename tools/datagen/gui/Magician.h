// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The magician who tells the story: a portrait with face parts that the speech box moves (mouth,
// beard, moustache halves, nose, eyebrows, eyelids for blinking), hat and glasses, and the two pieces
// of his speech bubble. Each part is drawn centred on its own picture so that the game places it at
// its fixed offset from the portrait.

#include <string>

class Atlas;

// Adds every part under its element name ("magicianback", "magbouche", ...), plus "magguicenter",
// "magguiright" and the bubble button's three states "magbutton", "magbuttonover", "magbuttondown".
void AddMagicianParts(Atlas& atlas);
