// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "storydriver/LayoutPicker.h"

#include "board/rules/BoardCodes.h"
#include "game/LayoutTable.h"

#include <algorithm>

// Counts cells, not layers: a dig cell with earth in both front layers is one unit of work.
// PickLayout uses the count as its cost.
int LayoutWork(const LayoutRecord& record) {
    return record.CountCells([&](const LayoutCell& cell) {
        switch (record.Mode()) {
        case GameMode::kPuzzle: return cell.Middle() != MiddleCode::kEmpty;
        case GameMode::kDig: return IsEarth(cell.Front()) || IsEarth(cell.FrontUnder());
        default: return TraitsOf(cell.Back()).goal;
        }
    });
}

namespace {

int Obstacles(const LayoutRecord& record) {
    // Anything over a piece, floors to clear twice, cages and chain locks.
    return record.CountCells([](const LayoutCell& cell) {
        // A cell that meets several of these conditions still counts once.
        return cell.Front() != FrontCode::kNone || cell.Back() == BackCode::kBlocker ||
            cell.Back() == BackCode::kCage || IsChainLock(cell.Back());
    });
}

}  // namespace

int PickLayout(const LayoutTable& layouts, GameMode gameMode, LayoutPick pick, const std::vector<int32_t>& preferred) {
    // The caller's order decides here, and pick plays no part; indices without a record are passed
    // over.
    for (int32_t i : preferred) {
        const LayoutRecord* record = layouts.Record(i);
        if (record && record->gamemode == CodeValue(gameMode)) return i;
    }
    int best = -1;
    double bestCost = 1e9;
    int bestCount = -1;
    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const LayoutRecord* record = layouts.Record(i);
        if (!record || record->gamemode != CodeValue(gameMode)) continue;
        switch (pick) {
        case LayoutPick::First: return i;
        case LayoutPick::LeastWork:
        case LayoutPick::Quickest: {
            const int work = LayoutWork(*record);
            // Without this a layout with nothing to do would cost 0 and beat all others. The
            // continue moves on to the next layout.
            if (work == 0) continue;
            // Work per allowed move: 40 cells in 20 moves cost 2.0 and beat 30 cells in 10 moves
            // at 3.0. The max keeps a count of 0 from dividing by zero.
            const double cost = pick == LayoutPick::Quickest && gameMode == GameMode::kMoveCount
                ? double(work) / std::max(1, record->count)
                : double(work);
            // The strict comparison leaves ties with the lowest index.
            if (cost < bestCost) best = i, bestCost = cost;
            break;
        }
        case LayoutPick::Busiest: {
            const int count = Obstacles(*record);
            // As bestCount starts at -1, even a layout without obstacles can be chosen.
            if (count > bestCount) best = i, bestCount = count;
            break;
        }
        }
    }
    return best;
}
