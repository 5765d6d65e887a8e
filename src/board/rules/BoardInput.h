// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One input command for the board, as the view (or a replay) gives it.

#include <cstdint>

struct BoardInput {
    enum class Type : uint8_t {
        Press,        // the left button is held on the piece in (column, row)
        DoubleClick,  // a special piece in (column, row) was double-clicked
        Cancel,       // the right button was released
        Hover,        // the mouse entered the picture of (column, row)
        Leave,        // the mouse left it
    };
    Type type;
    int8_t column;
    int8_t row;
};
