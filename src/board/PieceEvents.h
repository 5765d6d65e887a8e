// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The events a board piece sends its listeners (the board) and the game's behavior kinds that drive the
// pieces' level elements.

namespace PieceEvent {
constexpr int kPress = 1000;         // the left button is held down on this idle, non-empty piece
constexpr int kSwapMoveDone = 1001;  // this piece has finished its swap move
constexpr int kSwapBackDone = 1002;  // this piece has finished its swap-back move
constexpr int kDoubleClick = 1003;   // this idle special piece was double-clicked
}  // namespace PieceEvent

// Behavior kinds of the board (the scene framework's own kinds stop below 1000).
constexpr int kBehaviorPieceInput = 1001;
constexpr int kBehaviorShockWave = 1003;
