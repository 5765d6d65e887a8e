// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the board reports to the screen that plays it (the swap screen, or a tool's stand-in): score and
// money for the displays, the level statistics, the end flags, and the current player whose counters
// the board raises. Every operation has a neutral default, so a host implements only what it shows.

#include "board/rules/BoardEvent.h"
#include "game/TutorialBit.h"

#include <cstdint>

struct PlayerRecord;

class BoardHost {
public:
    virtual ~BoardHost() = default;
    virtual void AddScore(int32_t /*points*/) {}
    virtual void AddMoney(int32_t /*amount*/) {}
    // Level statistics: a match made by a swap, a floor tile cleared.
    virtual void AddMatch() {}
    virtual void AddTile() {}
    // Moves left or statuettes left changed (the challenge line shows them).
    virtual void ChallengeChanged() {}
    // An end flag of the board was just set (BoardEndFlag).
    virtual void EndFlagSet(BoardEndFlag /*flag*/) {}
    // A tutorial popup the board asks for (the screen opens each one once, after the delay).
    virtual void RequestTutorial(TutorialBit /*bit*/, float /*delayMs*/) {}
    // True when the point (scene units) lies on one of the screen's own controls drawn over the board:
    // a press there is the control's, never the piece's beneath it.
    virtual bool ControlAt(float /*x*/, float /*y*/) const { return false; }
    // The player whose counters (chains, combos, spells, rockets, statues, cages, matches) grow; null: none.
    virtual PlayerRecord* Player() { return nullptr; }
};
