// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The keyboard's (and the pad's) cell on the board: four corner marks like the selection's, in their own
// colour and standing still. The arrows move it over the cells a player can play (never one under the
// screen's controls); Space or Enter presses its cell, as a click would: a first press selects, a press
// on a neighbour of the selection swaps, a second press on a selected special sets it off. An arrow while
// a piece is selected swaps it that way. Escape drops the selection; H shows the hint. It shows once a
// key was used and hides when the mouse moves.

class AppBase;
class LkLayout;

class BoardCursor {
public:
    // A new level on the board: the cursor starts in the middle (shown still if it was).
    void Reset();
    // Reads this frame's key press while the board takes input.
    void Update(AppBase& app, LkLayout& board);
    // Hides the marks (the board is busy, a dialog is over it).
    void Hide(LkLayout& board);
    // A piece is selected, so Escape is the board's.
    static bool HasSelection(const LkLayout& board);

    bool Shown() const { return shown; }
    int Column() const { return column; }
    int Row() const { return row; }
    // The cell can take a press from the cursor.
    static bool Playable(const LkLayout& board, int column, int row);

private:
    void Show(LkLayout& board);
    // The next playable cell from (column, row) that way, or false at the edge.
    bool NextPlayable(const LkLayout& board, int dc, int dr, int& c, int& r) const;
    void Press(LkLayout& board);
    void Place(LkLayout& board, bool visible);
    // Back on a playable cell after the board changed beneath it (the nearest one).
    void Settle(const LkLayout& board);

    static constexpr int kMarks = 4;
    int markIds[kMarks] = {-1, -1, -1, -1};
    int column = -1, row = -1;
    bool shown = false;
    int mouseX = 0, mouseY = 0;
};
