// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/AutoPlayer.h"

#include "app/PlatformContext.h"
#include "board/BoardHost.h"
#include "board/LkLayout.h"
#include "loop/InputInjector.h"
#include "scene/LkScene.h"

bool AutoPlayer::BoardReady() const {
    const Board& rules = board.Rules();
    return board.IsSetUp() && rules.Stable() && !rules.Busy() && !rules.NoMoreMoves() && !rules.SpellRunning() &&
        !rules.Swapping() && !rules.InputLocked() && !board.InputBlocked();
}

void AutoPlayer::FindPressableCells() {
    // The scene's mouse position is the cell's own position when the mouse stands on its picture.
    const BoardHost* host = board.Host();
    for (int c = 0; c < LkLayout::kColumns; ++c) {
        for (int r = 0; r < LkLayout::kRows; ++r) {
            const Vec2 point = board.CellPosition(c, r);
            pressable[c][r] = !host || !host->ControlAt(point.x, point.y);
        }
    }
}

void AutoPlayer::Mouse(bool pressed, int column, int row) {
    if (!gPlatformContext) return;
    const Vec2 cell = board.CellPosition(column, row);
    const LkScene* scene = board.Scene();
    InputInjector().LeftButtonAt(scene ? InputInjector::WorldToWindow(*scene, cell)
                                       : WindowPixel{static_cast<int>(cell.x + 0.5f), static_cast<int>(cell.y + 0.5f)},
        pressed);
}

void AutoPlayer::Step() {
    switch (phase) {
    case Phase::Ready:
        if (!BoardReady()) return;
        FindPressableCells();
        if (!ChooseGreedyMove(board.Rules(), move, pressable)) {
            ++framesWithoutMove;
            return;
        }
        framesWithoutMove = 0;
        Mouse(true, move.column, move.row);
        phase = Phase::ReleaseFirst;
        return;
    case Phase::ReleaseFirst:
        Mouse(false, move.column, move.row);
        phase = Phase::PressSecond;
        return;
    case Phase::PressSecond:
        // A double-click is a second click on the same piece within the window.
        if (move.doubleClick) Mouse(true, move.column, move.row);
        else Mouse(true, move.toColumn, move.toRow);
        phase = Phase::ReleaseSecond;
        return;
    case Phase::ReleaseSecond:
        if (move.doubleClick) Mouse(false, move.column, move.row);
        else Mouse(false, move.toColumn, move.toRow);
        ++movesMade;
        settleFrames = 0;
        phase = Phase::Settle;
        return;
    case Phase::Settle:
        // The board must leave its quiet state (or refuse the move) before the next one is looked for.
        if (++settleFrames > 2 && (BoardReady() || settleFrames > kPatienceFrames)) phase = Phase::Ready;
        return;
    case Phase::PressFirst: phase = Phase::Ready; return;
    }
}
