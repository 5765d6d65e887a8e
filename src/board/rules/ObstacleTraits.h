// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What each obstacle is, in one row per code: what it blocks, what a hit leaves of it, what breaking it
// plays, pays and reports, and the pictures it shows. The rules, the board view, the text pictures, the
// previews and the data tools all read these rows, so a new obstacle is one row here plus its behaviour.

#include "board/rules/BoardCodes.h"

#include <cstdint>

struct FrontTraits {
    FrontCode code;
    char textChar;         // in board text pictures
    bool blocksPiece;      // the piece takes no part in matches; only neighbour hits wear the obstacle down
    bool earth;            // earth: grassy edges, cracks, statuettes found by digging
    bool revealsUnder;     // breaking it uncovers the cell's front-under obstacle, else it becomes brokenInto
    FrontCode brokenInto;  // what one hit leaves
    float neighbourHitMs;  // a neighbour's explosion breaks it after this delay; 0: neighbours leave it alone
    int32_t money;         // paid when it breaks
    bool countsChain;      // breaking it counts as a chain broken
    uint32_t hitFlag;      // what breaking it reports to the explosion
    const char* breakSound;
    int variants;             // pictures to choose from at random when it appears
    const char* pictures[3];  // the element of each variant
    const char* shards[4];    // the pieces it bursts into; null: it falls as fallingPicture
    const char* fallingPicture;
    bool fallsTurned;  // the falling picture is turned a quarter
};

inline constexpr FrontTraits kFrontTraits[kFrontCodeCount] = {
    {FrontCode::kNone, '.', false, false, false, FrontCode::kNone, 0.0f, 0, false, 0, nullptr, 0, {}, {}, nullptr,
        false},
    {FrontCode::kChain, 'c', false, false, false, FrontCode::kNone, 0.0f, 0, true, HitFlag::kChainBroken, "chaine", 1,
        {"chaine1"}, {}, "chaine1", false},
    {FrontCode::kDoubleChain, 'C', false, false, false, FrontCode::kChain, 0.0f, 0, true, HitFlag::kDoubleChainReduced,
        "chaine", 1, {"chaine2"}, {}, "chaine1", true},
    {FrontCode::kGlass, 'g', false, false, false, FrontCode::kNone, 0.0f, 0, false, HitFlag::kGlassBroken, "exploglace",
        3, {"tileglass1", "tileglass2", "tileglass3"}, {"tileglasstl", "tileglasstr", "tileglassbl", "tileglassbr"},
        nullptr, false},
    {FrontCode::kPlank, 'p', true, false, true, FrontCode::kNone, 10.0f, 0, false, HitFlag::kPlankBroken, "exploplank",
        2, {"plank1", "plank2"}, {"plankeclat1", "plankeclat2", "plankeclat3", "plankeclat4"}, nullptr, false},
    {FrontCode::kEarth, 'e', true, true, true, FrontCode::kNone, 700.0f, 0, false, HitFlag::kEarthBroken, "exploterre",
        2, {"tileterre1", "tileterre2"}, {"terreeclat1", "terreeclat2", "terreeclat1", "terreeclat3"}, nullptr, false},
    {FrontCode::kGoldEarth5, '$', true, true, true, FrontCode::kNone, 700.0f, 5, false, HitFlag::kEarthBroken,
        "exploterre", 1, {"tileterregold1"}, {"terreeclat1", "terreeclat2", "terreeclat1", "terreeclat3"}, nullptr,
        false},
    {FrontCode::kGoldEarth10, 'G', true, true, true, FrontCode::kNone, 700.0f, 10, false, HitFlag::kEarthBroken,
        "exploterre", 1, {"tileterregold2"}, {"terreeclat1", "terreeclat2", "terreeclat1", "terreeclat3"}, nullptr,
        false},
};

constexpr const FrontTraits& TraitsOf(FrontCode code) { return kFrontTraits[CodeValue(code)]; }
// The picture of variant (out-of-range variants show the first).
constexpr const char* FrontPicture(FrontCode code, int variant) {
    const FrontTraits& traits = TraitsOf(code);
    return traits.pictures[variant >= 0 && variant < traits.variants ? variant : 0];
}

struct BackTraits {
    BackCode code;
    char textChar;        // in board text pictures
    bool floor;           // floor for the board frame
    bool closed;          // neither receives falling pieces nor passes them on (new pieces spawn below it)
    bool goal;            // floor the level asks to clear
    BackCode brokenInto;  // what a hit in the cell leaves; the same code: hits leave it alone
    bool countsTile;      // breaking it counts a floor tile cleared (and scores it, see BoardScoring.h)
    bool lock;            // a chain lock that holds a neighbouring cage
    uint32_t hitFlag;
    const char* breakSound;
    const char* picture;  // null: the view draws it from its neighbours (cleared floor) or not at all
    bool turned;          // the picture is turned a quarter
    bool drifts;          // the picture sways gently, above the pieces (cages) or behind them
    const char* shard;    // what it bursts into when broken; null: it falls as its picture
};

inline constexpr BackTraits kBackTraits[kBackCodeCount] = {
    {BackCode::kNone, '_', false, true, false, BackCode::kNone, false, false, 0, nullptr, nullptr, false, false,
        nullptr},
    {BackCode::kClear, '#', true, false, false, BackCode::kClear, false, false, 0, nullptr, nullptr, false, false,
        nullptr},
    {BackCode::kFill, 'f', true, false, true, BackCode::kClear, true, false, HitFlag::kFloorCleared, "break1",
        "backfill", false, false, "backfill"},
    {BackCode::kBlocker, 'b', true, false, true, BackCode::kFill, false, false, HitFlag::kDoubleFloorReduced, "break1",
        "blocker", false, false, "blocker"},
    {BackCode::kCage, 'k', false, true, false, BackCode::kNone, false, false, HitFlag::kCageBroken, "chaine", "cage",
        false, true, nullptr},
    {BackCode::kChainLockH, '-', false, true, false, BackCode::kNone, false, true, HitFlag::kChainLockHBroken, "chaine",
        "chaineh", false, true, nullptr},
    {BackCode::kChainLockV, '|', false, true, false, BackCode::kNone, false, true, HitFlag::kChainLockVBroken, "chaine",
        "chaineh", true, true, nullptr},
};

constexpr const BackTraits& TraitsOf(BackCode code) { return kBackTraits[CodeValue(code)]; }

// Each row stands at its own code.
constexpr bool TraitRowsInOrder() {
    for (int i = 0; i < kFrontCodeCount; ++i)
        if (CodeValue(kFrontTraits[i].code) != i) return false;
    for (int i = 0; i < kBackCodeCount; ++i)
        if (CodeValue(kBackTraits[i].code) != i) return false;
    return true;
}
static_assert(TraitRowsInOrder());

// The questions the rules ask most.
constexpr bool IsFloor(BackCode code) { return TraitsOf(code).floor; }
constexpr bool IsClosed(BackCode code) { return TraitsOf(code).closed; }
constexpr bool IsChainLock(BackCode code) { return TraitsOf(code).lock; }
constexpr bool IsBlocking(FrontCode code) { return TraitsOf(code).blocksPiece; }
constexpr bool IsEarth(FrontCode code) { return TraitsOf(code).earth; }
