// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The game's music, composed for the sequencer: the map, the two swap loops, the challenge, the hidden-object
// search, the intro and the ending, and the title jingle.
#include <string>
#include <vector>

#include "Sequencer.h"

namespace sounds {

// The names of every piece, in the order they are listed below.
const std::vector<std::string>& MusicNames();

// The piece of that name; false when there is none.
bool ComposeMusic(const std::string& name, Song& song);

}  // namespace sounds
