// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What lies behind, in and in front of the piece of one board cell (16 bytes in layouts.bin).

#include "board/rules/BoardCodes.h"

#include <cstdint>

struct LayoutCell {
    int32_t back;    // BackCode: floor, cage or chain lock
    int32_t middle;  // MiddleCode: the piece the cell starts with
    int32_t front;   // FrontCode: the obstacle that covers the piece
    // the front obstacle that takes the place of a broken plank or earth; 0 when nothing lies beneath
    int32_t frontunder;

    // The fields in file order (app/RecordBytes.h).
    template <class Self, class Io>
    static void Fields(Self& r, Io& io) {
        io(r.back);
        io(r.middle);
        io(r.front);
        io(r.frontunder);
    }
};

static_assert(sizeof(LayoutCell) == 16);
