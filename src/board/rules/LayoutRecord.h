// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One board layout: game mode, move and time allowances and the 17 x 13 cells (3548 bytes in
// layouts.bin, all fields 32-bit little-endian).

#include "board/rules/LayoutCell.h"

#include <cstddef>
#include <cstdint>

struct LayoutRecord {
    static constexpr int kColumns = 17;
    static constexpr int kRows = 13;

    int32_t gamemode;                   // 0 normal, 1 puzzle, 2 dig, 3 move count, 4 cage
    int32_t count;                      // moves allowed in move-count mode; 0: none given
    int32_t totaltime;                  // milliseconds; 0: none given
    LayoutCell cells[kColumns][kRows];  // column by column, row 0 (the top) first

    // The game mode as a code; a stored value outside the list plays as the normal game.
    constexpr GameMode Mode() const { return GameModeOr(gamemode, GameMode::kNormal); }
    LayoutCell& Cell(int column, int row) { return cells[column][row]; }
    const LayoutCell& Cell(int column, int row) const { return cells[column][row]; }
    // The cells for which `counts` (a predicate on a LayoutCell) holds.
    template <class Predicate>
    int CountCells(Predicate counts) const {
        int n = 0;
        for (const auto& column : cells)
            for (const LayoutCell& cell : column) n += counts(cell) ? 1 : 0;
        return n;
    }

    // The fields in file order (app/RecordBytes.h).
    template <class Self, class Io>
    static void Fields(Self& r, Io& io) {
        io(r.gamemode);
        io(r.count);
        io(r.totaltime);
        io(r.cells);
    }
};

static_assert(sizeof(LayoutRecord) == 3548);
static_assert(offsetof(LayoutRecord, gamemode) == 0);
static_assert(offsetof(LayoutRecord, count) == 4);
static_assert(offsetof(LayoutRecord, totaltime) == 8);
static_assert(offsetof(LayoutRecord, cells) == 12);
static_assert(sizeof(LayoutRecord::cells[0]) == 208);
