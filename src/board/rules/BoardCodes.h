// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board's named codes: the three layers of a layout cell, the piece kinds, piece states and the
// obstacle flags an explosion returns. Everything that reads or writes layouts uses these names.

#include <cstdint>

// Back layer: the floor of a cell, cages and chain locks.
namespace BackCode {
constexpr int32_t kNone = 0;        // no cell: nothing is drawn, nothing ever falls into it
constexpr int32_t kClear = 1;       // cleared floor, "backclear"
constexpr int32_t kFill = 2;        // floor still to clear, "backfill"
constexpr int32_t kBlocker = 3;     // floor to clear twice, "blocker"
constexpr int32_t kCage = 4;        // "cage"
constexpr int32_t kChainLockH = 5;  // horizontal chain lock, "chaineh"
constexpr int32_t kChainLockV = 6;  // vertical chain lock, "chaineh" turned
constexpr int32_t kLast = 6;
constexpr bool IsKnown(int32_t code) { return code >= kNone && code <= kLast; }
// Floor for the board frame.
constexpr bool IsFloor(int32_t code) { return code >= kClear && code <= kBlocker; }
// Cells that neither receive falling pieces nor pass them on (new pieces spawn below them).
constexpr bool IsClosed(int32_t code) {
    return code == kNone || code == kCage || code == kChainLockH || code == kChainLockV;
}
}  // namespace BackCode

// Middle layer: the piece a cell starts with.
namespace MiddleCode {
constexpr int32_t kRandom = -1;  // a random ordinary piece
constexpr int32_t kEmpty = 0;
constexpr int32_t kColourFirst = 1;  // 1..5 an ordinary piece of that colour
constexpr int32_t kColourLast = 5;
constexpr int32_t kSmallBomb = 10;
constexpr int32_t kColourSpell = 11;
constexpr int32_t kLargeBomb = 12;
constexpr int32_t kRocketUp = 13;  // 13..16 rockets pointing up, down, right, left
constexpr int32_t kRocketDown = 14;
constexpr int32_t kRocketRight = 15;
constexpr int32_t kRocketLeft = 16;
constexpr int32_t kStatuette = 17;
constexpr bool IsKnown(int32_t code) {
    return (code >= kRandom && code <= kColourLast) || (code >= kSmallBomb && code <= kStatuette);
}
constexpr bool IsRocket(int32_t code) { return code >= kRocketUp && code <= kRocketLeft; }
}  // namespace MiddleCode

// Front layer: the obstacle that covers the piece (also the front-under codes).
namespace FrontCode {
constexpr int32_t kNone = 0;
constexpr int32_t kChain = 1;        // "chaine1"
constexpr int32_t kDoubleChain = 2;  // "chaine2"
constexpr int32_t kGlass = 3;        // "tileglass1".."tileglass3"
constexpr int32_t kPlank = 4;        // "plank1", "plank2"
constexpr int32_t kEarth = 5;        // "tileterre1", "tileterre2"
constexpr int32_t kGoldEarth5 = 6;   // "tileterregold1", worth 5 money
constexpr int32_t kGoldEarth10 = 7;  // "tileterregold2", worth 10 money
constexpr int32_t kLast = 7;
constexpr bool IsKnown(int32_t code) { return code >= kNone && code <= kLast; }
// Planks and earth block the piece: it takes no part in matches and only neighbour hits wear them down.
constexpr bool IsBlocking(int32_t code) { return code >= kPlank && code <= kGoldEarth10; }
constexpr bool IsEarth(int32_t code) { return code >= kEarth && code <= kGoldEarth10; }
}  // namespace FrontCode

// What a cell holds.
namespace PieceKind {
constexpr int32_t kShuffleMark = -1;  // a cell waiting for its colour during a reshuffle
constexpr int32_t kNone = 0;
constexpr int32_t kCoin = 1;  // the coin colour: pays money when it explodes
constexpr int32_t kColourFirst = 1;
constexpr int32_t kColourLast = 5;
constexpr int32_t kColourCount = 5;
constexpr int32_t kSmallBomb = 10;
constexpr int32_t kColourSpell = 11;
constexpr int32_t kLargeBomb = 12;
constexpr int32_t kRocket = 13;
constexpr int32_t kStatuette = 17;
constexpr int32_t kTableSize = 18;  // index of the element-character table
constexpr bool IsColour(int32_t kind) { return kind >= kColourFirst && kind <= kColourLast; }
constexpr bool IsSpecial(int32_t kind) { return kind >= kSmallBomb && kind <= kRocket; }
// Pieces that fall, explode and can be swapped (colours and specials).
constexpr bool IsMobile(int32_t kind) { return kind >= kColourFirst && kind <= kRocket; }
constexpr bool HasPicture(int32_t kind) { return IsColour(kind) || IsSpecial(kind) || kind == kStatuette; }
}  // namespace PieceKind

// Rocket directions.
namespace RocketDirection {
constexpr int32_t kNone = -1;
constexpr int32_t kUp = 1;
constexpr int32_t kDown = 2;
constexpr int32_t kRight = 3;
constexpr int32_t kLeft = 4;
}  // namespace RocketDirection

namespace PieceState {
constexpr int32_t kIdle = 0;
constexpr int32_t kFalling = 1;       // straight down
constexpr int32_t kFallingLeft = 2;   // down and to the left
constexpr int32_t kFallingRight = 3;  // down and to the right
constexpr int32_t kSwapping = 4;
constexpr int32_t kSwappingBack = 5;
constexpr int32_t kSwapped = 6;  // waiting for the match check
}  // namespace PieceState

// What a picture shows.
namespace PieceAnimation {
constexpr int32_t kStill = 0;
constexpr int32_t kIdle = 1;
constexpr int32_t kTurning = 2;
}  // namespace PieceAnimation

// Game modes of a layout.
namespace GameMode {
constexpr int32_t kNormal = 0;
constexpr int32_t kPuzzle = 1;
constexpr int32_t kDig = 2;
constexpr int32_t kMoveCount = 3;
constexpr int32_t kCage = 4;
}  // namespace GameMode

// Flags an explosion returns.
namespace HitFlag {
constexpr uint32_t kFloorCleared = 1;
constexpr uint32_t kDoubleFloorReduced = 2;
constexpr uint32_t kChainBroken = 4;
constexpr uint32_t kDoubleChainReduced = 8;
constexpr uint32_t kPieceExploded = 0x10;
constexpr uint32_t kCageBroken = 32;
constexpr uint32_t kChainLockHBroken = 64;
constexpr uint32_t kChainLockVBroken = 128;
constexpr uint32_t kGlassBroken = 256;
constexpr uint32_t kEarthBroken = 512;
constexpr uint32_t kPlankBroken = 1024;
constexpr uint32_t kSpecialExploded = 0x800;
}  // namespace HitFlag
