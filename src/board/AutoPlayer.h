// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Plays the board as a player would: when the board is quiet it asks the rules' move finder for the
// best move, then presses and releases the left button on the pictures of the two pieces, one input
// step per frame, through the platform's injected input (the same path as a real mouse). Called once
// per frame before the frame runs; works in the headless runner and in a real window.

#include "board/rules/MoveFinder.h"

#include <cstdint>

class LkLayout;

class AutoPlayer {
public:
    // Frames the board may stay busy after a move before the player gives up on it.
    static constexpr int kPatienceFrames = 20000;

    explicit AutoPlayer(LkLayout& board) : board(board) {}

    // One frame's input (or nothing while the board is busy or moving).
    void Step();

    int32_t MovesMade() const { return movesMade; }
    // Frames in a row without a move to make while the board was ready for one.
    int32_t FramesWithoutMove() const { return framesWithoutMove; }
    // True while a move is being pressed in.
    bool Moving() const { return phase != Phase::Ready; }
    // The board is quiet and takes input.
    bool BoardReady() const;

private:
    enum class Phase : uint8_t { Ready, PressFirst, ReleaseFirst, PressSecond, ReleaseSecond, Settle };

    // Points at the cell's picture and presses or releases the left button there.
    void Mouse(bool pressed, int column, int row);
    // The cells whose pictures are not covered by the screen's controls (a player cannot press those).
    void FindPressableCells();

    LkLayout& board;
    Phase phase = Phase::Ready;
    BoardMove move{};
    int32_t movesMade = 0;
    int32_t framesWithoutMove = 0;
    int32_t settleFrames = 0;
    bool pressable[BoardGeometry::kColumns][BoardGeometry::kRows] = {};
};
