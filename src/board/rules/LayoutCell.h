// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What lies behind, in and in front of the piece of one board cell (16 bytes in layouts.bin).

#include "board/rules/ObstacleTraits.h"

#include <cstdint>

struct LayoutCell {
    int32_t back;    // BackCode: floor, cage or chain lock
    int32_t middle;  // MiddleCode: the piece the cell starts with
    int32_t front;   // FrontCode: the obstacle that covers the piece
    // the front obstacle that takes the place of a broken plank or earth; 0 when nothing lies beneath
    int32_t frontunder;

    // A cell of known codes (tests and generators build layouts from names).
    static constexpr LayoutCell Of(
        BackCode back, MiddleCode middle, FrontCode front, FrontCode under = FrontCode::kNone) {
        return {CodeValue(back), CodeValue(middle), CodeValue(front), CodeValue(under)};
    }

    // The layers as codes; a stored value outside the lists reads as nothing there (no cell, empty, none).
    constexpr BackCode Back() const {
        BackCode code = BackCode::kNone;
        ToBackCode(back, code);
        return code;
    }
    constexpr MiddleCode Middle() const {
        MiddleCode code = MiddleCode::kEmpty;
        ToMiddleCode(middle, code);
        return code;
    }
    constexpr FrontCode Front() const {
        FrontCode code = FrontCode::kNone;
        ToFrontCode(front, code);
        return code;
    }
    constexpr FrontCode FrontUnder() const {
        FrontCode code = FrontCode::kNone;
        ToFrontCode(frontunder, code);
        return code;
    }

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
