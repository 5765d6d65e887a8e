// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One cell of the board. The piece's contents (kind, state, timers and the motion of its picture) move
// from cell to cell when the piece falls or swaps; the cell's own fields (place, layers, obstacle timer,
// hit points, marks) stay with the cell.

#include "board/rules/BoardCodes.h"
#include "board/rules/ObstacleTraits.h"

#include <cstdint>

// The picture of a piece as the view shows it: the view mirrors these every frame.
struct PieceMotion {
    uint32_t pictureId = 0;  // 0: no picture; otherwise unique for the board's life (a new one per creation)
    float x = 0.0f;          // scene units
    float y = 0.0f;
    float scale = 1.0f;
    int32_t layer = 3;  // 3, or 4 while a swapping piece is scaled above 1
};

struct PieceContents {
    PieceKind kind = PieceKind::kNone;
    PieceState state = PieceState::kIdle;
    float settleTimer = 0.0f;       // ms; above 0 the cell neither gives nor takes a fall and cannot start a match
    float fallAcceleration = 0.0f;  // sum of squared frame times since the piece started moving
    PieceAnimation animation = PieceAnimation::kStill;
    RocketDirection direction = RocketDirection::kNone;  // rockets only
    PieceMotion motion;
};

struct BoardCell {
    PieceContents piece;

    int32_t column = 0;
    int32_t row = 0;
    BackCode back = BackCode::kNone;
    FrontCode front = FrontCode::kNone;
    FrontCode frontUnder = FrontCode::kNone;
    // Which of its pictures an obstacle shows ("tileglass1".."3", "plank1"/"plank2", "tileterre1"/"2"): 0-based.
    int32_t frontVariant = 0;
    float obstacleTimer = 0.0f;  // ms; a pending delayed hit on a plank or earth
    int32_t hitPoints = 0;       // 1 while a front obstacle covers the piece
    bool blocked = false;        // plank or earth: no matches
    bool earthTopEdge = false;   // grassy earth edges
    int32_t earthEdges = 0;      // edge value 0..15 of "brdterre"/"brdterregr" (0: hidden)
    bool matchMark = false;
    bool rejectMark = false;
    int32_t swapColumn = -1;
    int32_t swapRow = -1;
    bool swapShrinks = false;  // moving towards the first selection: shrinks on the way, grows on the way back

    bool Covered() const { return hitPoints > 0; }
    bool Empty() const { return piece.kind == PieceKind::kNone; }
    // A cage holds its piece: only breaking the cage's locks frees it.
    bool Caged() const { return back == BackCode::kCage; }
    // Takes part in matches, colour spells and blasts: neither blocked by a plank or earth nor caged.
    bool InPlay() const { return !blocked && !Caged(); }
    bool InSwap() const {
        return piece.state == PieceState::kSwapping || piece.state == PieceState::kSwappingBack ||
            piece.state == PieceState::kSwapped;
    }
};
