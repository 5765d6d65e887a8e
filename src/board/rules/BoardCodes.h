// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board's named codes: the three layers of a layout cell, the piece kinds, piece states and the
// obstacle flags an explosion returns. Everything that reads or writes layouts uses these names. The
// codes are enum classes over the values layouts.bin stores; a stored value becomes a code only through
// the checked conversions below, and CodeValue gives the stored value back.

#include <cstdint>
#include <type_traits>

// The value a code is stored as (layout records, events, tables indexed by code).
template <class Code>
requires std::is_enum_v<Code>
constexpr std::underlying_type_t<Code> CodeValue(Code code) { return static_cast<std::underlying_type_t<Code>>(code); }

// Back layer: the floor of a cell, cages and chain locks.
enum class BackCode : int32_t {
    kNone = 0,        // no cell: nothing is drawn, nothing ever falls into it
    kClear = 1,       // cleared floor, "backclear"
    kFill = 2,        // floor still to clear, "backfill"
    kBlocker = 3,     // floor to clear twice, "blocker"
    kCage = 4,        // "cage"
    kChainLockH = 5,  // horizontal chain lock, "chaineh"
    kChainLockV = 6,  // vertical chain lock, "chaineh" turned
};
constexpr int kBackCodeCount = 7;
// False (and code untouched) for a stored value outside the list.
constexpr bool ToBackCode(int32_t value, BackCode& code) {
    if (value < 0 || value >= kBackCodeCount) return false;
    code = static_cast<BackCode>(value);
    return true;
}
constexpr bool IsKnownBackCode(int32_t value) { return value >= 0 && value < kBackCodeCount; }

// Middle layer: the piece a cell starts with.
enum class MiddleCode : int32_t {
    kRandom = -1,  // a random ordinary piece
    kEmpty = 0,
    kColour1 = 1,  // 1..5 an ordinary piece of that colour (1 is the coin colour)
    kColour2 = 2,
    kColour3 = 3,
    kColour4 = 4,
    kColour5 = 5,
    kSmallBomb = 10,
    kColourSpell = 11,
    kLargeBomb = 12,
    kRocketUp = 13,  // rockets pointing up, down, right, left
    kRocketDown = 14,
    kRocketRight = 15,
    kRocketLeft = 16,
    kStatuette = 17,
};
constexpr bool IsKnownMiddleCode(int32_t value) { return (value >= -1 && value <= 5) || (value >= 10 && value <= 17); }
constexpr bool ToMiddleCode(int32_t value, MiddleCode& code) {
    if (!IsKnownMiddleCode(value)) return false;
    code = static_cast<MiddleCode>(value);
    return true;
}
// The middle code of an ordinary piece of colour index 0..4.
constexpr MiddleCode MiddleColour(int index) {
    return static_cast<MiddleCode>(CodeValue(MiddleCode::kColour1) + index);
}
constexpr bool IsColourMiddle(MiddleCode code) {
    switch (code) {
    case MiddleCode::kColour1:
    case MiddleCode::kColour2:
    case MiddleCode::kColour3:
    case MiddleCode::kColour4:
    case MiddleCode::kColour5: return true;
    default: return false;
    }
}

// Front layer: the obstacle that covers the piece (also the front-under codes). What each one does is in
// ObstacleTraits.h.
enum class FrontCode : int32_t {
    kNone = 0,
    kChain = 1,        // "chaine1"
    kDoubleChain = 2,  // "chaine2"
    kGlass = 3,        // "tileglass1".."tileglass3"
    kPlank = 4,        // "plank1", "plank2"
    kEarth = 5,        // "tileterre1", "tileterre2"
    kGoldEarth5 = 6,   // "tileterregold1", worth 5 money
    kGoldEarth10 = 7,  // "tileterregold2", worth 10 money
};
constexpr int kFrontCodeCount = 8;
constexpr bool IsKnownFrontCode(int32_t value) { return value >= 0 && value < kFrontCodeCount; }
constexpr bool ToFrontCode(int32_t value, FrontCode& code) {
    if (!IsKnownFrontCode(value)) return false;
    code = static_cast<FrontCode>(value);
    return true;
}

// What a cell holds.
enum class PieceKind : int32_t {
    kShuffleMark = -1,  // a cell waiting for its colour during a reshuffle
    kNone = 0,
    kColour1 = 1,
    kCoin = kColour1,  // the first colour pays money when it explodes
    kColour2 = 2,
    kColour3 = 3,
    kColour4 = 4,
    kColour5 = 5,
    kSmallBomb = 10,
    kColourSpell = 11,
    kLargeBomb = 12,
    kRocket = 13,
    kStatuette = 17,
};
constexpr int kColourCount = 5;
constexpr int kPieceKindTableSize = 18;  // tables indexed by CodeValue(kind), e.g. the element characters
// The ordinary piece of colour index 0..4 (0 is the coin colour), and back.
constexpr PieceKind ColourKind(int index) { return static_cast<PieceKind>(CodeValue(PieceKind::kCoin) + index); }
constexpr int ColourIndex(PieceKind kind) { return CodeValue(kind) - CodeValue(PieceKind::kCoin); }
constexpr bool IsColour(PieceKind kind) {
    switch (kind) {
    case PieceKind::kCoin:
    case PieceKind::kColour2:
    case PieceKind::kColour3:
    case PieceKind::kColour4:
    case PieceKind::kColour5: return true;
    default: return false;
    }
}
constexpr bool IsSpecial(PieceKind kind) {
    switch (kind) {
    case PieceKind::kSmallBomb:
    case PieceKind::kColourSpell:
    case PieceKind::kLargeBomb:
    case PieceKind::kRocket: return true;
    default: return false;
    }
}
// Pieces that fall, explode and can be swapped (colours and specials).
constexpr bool IsMobile(PieceKind kind) { return IsColour(kind) || IsSpecial(kind); }
constexpr bool HasPicture(PieceKind kind) { return IsMobile(kind) || kind == PieceKind::kStatuette; }

// Rocket directions.
enum class RocketDirection : int32_t {
    kNone = -1,
    kUp = 1,
    kDown = 2,
    kRight = 3,
    kLeft = 4,
};

// The piece a middle code starts a cell with.
constexpr PieceKind KindOfMiddle(MiddleCode code) {
    switch (code) {
    case MiddleCode::kColour1: return PieceKind::kCoin;
    case MiddleCode::kColour2: return PieceKind::kColour2;
    case MiddleCode::kColour3: return PieceKind::kColour3;
    case MiddleCode::kColour4: return PieceKind::kColour4;
    case MiddleCode::kColour5: return PieceKind::kColour5;
    case MiddleCode::kSmallBomb: return PieceKind::kSmallBomb;
    case MiddleCode::kColourSpell: return PieceKind::kColourSpell;
    case MiddleCode::kLargeBomb: return PieceKind::kLargeBomb;
    case MiddleCode::kRocketUp:
    case MiddleCode::kRocketDown:
    case MiddleCode::kRocketRight:
    case MiddleCode::kRocketLeft: return PieceKind::kRocket;
    case MiddleCode::kStatuette: return PieceKind::kStatuette;
    case MiddleCode::kRandom:
    case MiddleCode::kEmpty: return PieceKind::kNone;
    }
    return PieceKind::kNone;
}
constexpr RocketDirection RocketDirectionOf(MiddleCode code) {
    switch (code) {
    case MiddleCode::kRocketUp: return RocketDirection::kUp;
    case MiddleCode::kRocketDown: return RocketDirection::kDown;
    case MiddleCode::kRocketRight: return RocketDirection::kRight;
    case MiddleCode::kRocketLeft: return RocketDirection::kLeft;
    default: return RocketDirection::kNone;
    }
}

enum class PieceState : int32_t {
    kIdle = 0,
    kFalling = 1,       // straight down
    kFallingLeft = 2,   // down and to the left
    kFallingRight = 3,  // down and to the right
    kSwapping = 4,
    kSwappingBack = 5,
    kSwapped = 6,  // waiting for the match check
};

// What a picture shows.
enum class PieceAnimation : int32_t {
    kStill = 0,
    kIdle = 1,
    kTurning = 2,
};

// Game modes of a layout.
enum class GameMode : int32_t {
    kNormal = 0,
    kPuzzle = 1,
    kDig = 2,
    kMoveCount = 3,
    kCage = 4,
};
constexpr int kGameModeCount = 5;
inline constexpr GameMode kGameModes[kGameModeCount] = {
    GameMode::kNormal, GameMode::kPuzzle, GameMode::kDig, GameMode::kMoveCount, GameMode::kCage};
constexpr bool ToGameMode(int32_t value, GameMode& mode) {
    if (value < 0 || value >= kGameModeCount) return false;
    mode = static_cast<GameMode>(value);
    return true;
}
// The mode of a stored or given value; anything outside the list plays as the normal game.
constexpr GameMode GameModeOr(int32_t value, GameMode fallback) {
    GameMode mode = fallback;
    ToGameMode(value, mode);
    return mode;
}

// Flags an explosion returns (a set of bits, hence plain constants).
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
