// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "support/KeyBoardPlayer.h"

#include "app/KeyCodes.h"
#include "board/BoardCursor.h"
#include "board/LkLayout.h"

namespace {
// Half of these taps walk columns first and half rows first; the 81st attempt gives the walk up
// and a new move is chosen.
constexpr int kMaxWalkTaps = 80;
constexpr int kSettleFrames = 8;
}  // namespace

bool KeyBoardPlayer::BoardReady() const {
    const Board& rules = board.Rules();
    return board.IsSetUp() && rules.Stable() && !rules.Busy() && !rules.NoMoreMoves() && !rules.SpellRunning() &&
        !rules.Swapping() && !rules.InputLocked() && !board.InputBlocked();
}

// Sends only the press. The key stays down until the next Step releases it, so a tap takes two
// frames and a walk of three cells takes six.
void KeyBoardPlayer::Tap(int virtualKey) {
    key(virtualKey, true, virtualKey == kKeyEnter ? L'\r' : virtualKey == kKeySpace ? L' ' : 0);
    releaseKey = virtualKey;
}

void KeyBoardPlayer::Step() {
    if (releaseKey >= 0) {
        key(releaseKey, false, 0);
        releaseKey = -1;
        return;
    }
    // Checked only on a quiet board, and never cleared once set.
    if (cursor.Shown() && !BoardCursor::Playable(board, cursor.Column(), cursor.Row()) && BoardReady()) strayed = true;
    switch (phase) {
    case Phase::kReady: {
        if (!BoardReady()) return;
        if (!cursor.Shown()) {
            Tap(kKeyRight);  // the first arrow shows the cursor
            return;
        }
        // The walk has to start with nothing selected, since the Enter at its end is meant to pick
        // the move's first piece.
        if (BoardCursor::HasSelection(board)) {
            Tap(kKeyEscape);
            return;
        }
        bool pressable[BoardGeometry::kColumns][BoardGeometry::kRows];
        for (int c = 0; c < BoardGeometry::kColumns; ++c)
            for (int r = 0; r < BoardGeometry::kRows; ++r) pressable[c][r] = BoardCursor::Playable(board, c, r);
        // With no move found the phase stays kReady, so the search runs again on the next frame.
        if (!ChooseGreedyMove(board.Rules(), move, pressable)) return;
        walkTaps = 0;
        phase = Phase::kWalk;
        [[fallthrough]];
    }
    case Phase::kWalk:
        if (cursor.Column() == move.column && cursor.Row() == move.row) {
            phase = Phase::kSelect;
        } else if (++walkTaps > kMaxWalkTaps || !BoardReady()) {
            phase = Phase::kReady;
            return;
        } else {
            // Columns first; when holes in the way make that go round in circles, rows first.
            const bool columnsFirst = walkTaps <= kMaxWalkTaps / 2;
            // From column 2, row 5 to column 4, row 3 the taps are right, right, up, up; from tap
            // 41 on, the rows would be settled before the columns.
            const bool columnDue = cursor.Column() != move.column && (columnsFirst || cursor.Row() == move.row);
            if (columnDue) Tap(cursor.Column() < move.column ? kKeyRight : kKeyLeft);
            else Tap(cursor.Row() < move.row ? kKeyDown : kKeyUp);
            return;
        }
        [[fallthrough]];
    case Phase::kSelect:
        Tap(kKeyEnter);
        phase = Phase::kSwap;
        return;
    case Phase::kSwap:
        // A special is set off by a second Enter on the same cell. Otherwise the target differs in
        // column or row, and that picks the arrow.
        if (move.doubleClick) Tap(kKeyEnter);
        else if (move.toColumn != move.column) Tap(move.toColumn > move.column ? kKeyRight : kKeyLeft);
        else Tap(move.toRow > move.row ? kKeyDown : kKeyUp);
        // Counts moves sent as keys, without checking that the board accepted them.
        ++movesMade;
        settleFrames = kSettleFrames;
        phase = Phase::kSettle;
        return;
    case Phase::kSettle:
        // The release of the last key uses one Step before this countdown of eight begins.
        if (--settleFrames <= 0) phase = Phase::kReady;
        return;
    }
}
