// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Plays the match-3 board with the keys alone, as a keyboard player would: when the board is quiet it
// asks the move finder for the best move among the cells the cursor can reach, walks the cursor there
// with the arrows, presses Enter and then the arrow of the swap (or Enter again to set a special off).
// One key press or release a frame, through the caller's key function (the platform's injected input).

#include "board/rules/MoveFinder.h"

#include <functional>

class BoardCursor;
class LkLayout;

class KeyBoardPlayer {
public:
    using KeyFunction = std::function<void(int key, bool pressed, wchar_t character)>;

    KeyBoardPlayer(LkLayout& board, const BoardCursor& cursor, KeyFunction key)
        : board(board), cursor(cursor), key(std::move(key)) {}

    // One frame's input (nothing while the board is busy).
    void Step();
    int MovesMade() const { return movesMade; }
    // The cursor was seen on a cell a player cannot play (under a control, or no cell at all).
    bool CursorStrayed() const { return strayed; }

private:
    enum class Phase { kReady, kWalk, kSelect, kSwap, kSettle };
    bool BoardReady() const;
    void Tap(int virtualKey);

    LkLayout& board;
    const BoardCursor& cursor;
    KeyFunction key;
    Phase phase = Phase::kReady;
    BoardMove move{};
    int releaseKey = -1;
    int walkTaps = 0;
    int settleFrames = 0;
    int movesMade = 0;
    bool strayed = false;
};
