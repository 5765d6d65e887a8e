// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What a level screen offers the recap it opens: the statistics of the level just finished, for a
// match-3 level the board's game mode (0 normal, any other a challenge), and what the win paid. The
// screen opens the recap with this interface of itself as the argument (RecapArgument), so the recap
// never has to guess the screen's class.

#include "flow/DialogArgument.h"
#include "game/LevelPay.h"
#include "game/LevelStats.h"

#include <cstdint>

class RecapSource {
public:
    virtual ~RecapSource() = default;
    virtual const LevelStats& RecapStats() const = 0;
    virtual int RecapGameMode() const { return 0; }
    // What the level has already paid the player when it was won; null when the screen leaves the
    // crediting to the recap.
    virtual const LevelPay* RecapPay() const { return nullptr; }
};

// The dialog argument that hands a recap its source.
inline DialogArgument RecapArgument(const RecapSource* source) { return DialogArgument(source); }
