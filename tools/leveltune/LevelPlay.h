// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One match-3 level played to its end by the board's own rules, the way the swap screen drives them:
// one Update per frame at the game's frame step, the level's clock advanced by the board, and a player
// who waits for the board to settle, thinks, then makes the auto-player's move.

#include "board/rules/LayoutRecord.h"
#include "board/rules/MoveFinder.h"

#include <cstdint>
#include <vector>

class Board;

// The level's rules as the swap screen hands them to the board (the record's defaults applied).
struct LevelAllowance {
    GameMode gameMode = GameMode::kNormal;
    int32_t moves = 0;
    float totalTimeMs = 0.0f;

    static LevelAllowance Of(const LayoutRecord& record);
};

// The game's frame step on a 60 Hz display.
constexpr float kFrameMs = 1000.0f / 60.0f;

// How the simulated player spends time: the board's animations run at the frame step, and before each
// move the player looks at the settled board for a think time drawn between the two bounds.
struct PlayerPace {
    float frameMs = kFrameMs;
    float thinkMinMs = 1000.0f;
    float thinkMaxMs = 2500.0f;
    // Relaxed play never runs out of time: the player gives up after this many allowances.
    float relaxedGiveUp = 4.0f;
    // A person new to the game instead of the bounds above: the think time grows with the board, from
    // 1.5 to 2.5 s on the smallest boards to 3 to 4 s on the largest, and a share of the moves is any
    // legal move rather than the best one (the player has not seen it).
    bool human = false;
    float humanMissShare = 0.2f;

    static PlayerPace Human();
    // The human think-time bounds for a board of this many playable cells.
    static void HumanThinkMs(int32_t cells, float& minMs, float& maxMs);
};

enum class PlayEnd : uint8_t { Won, TimeUp, MovesRanOut, PuzzleFailed, GaveUp };

struct PlayResult {
    PlayEnd end = PlayEnd::GaveUp;
    int32_t moves = 0;
    float timeMs = 0.0f;
    int64_t score = 0;
    int64_t boardMoney = 0;  // coins and gold earth, paid during play
    int64_t money = 0;       // what the level pays: the board's money, and the recap's when it is won
    int32_t specials = 0;    // special pieces made
    int32_t cascades = 0;    // matches the falls made by themselves (after a move's own match)
    int32_t longestCascade = 0;
    int32_t reshuffles = 0;
    bool Won() const { return end == PlayEnd::Won; }
};

const char* PlayEndName(PlayEnd end);

// The board is quiet and would take a move (nothing moving, falling, pending or running).
bool BoardSettled(const Board& board);
// Presses the move in as the player's clicks would.
void MakeMove(Board& board, const BoardMove& move);
// True when the move is among those the board would accept now.
bool MoveOffered(const Board& board, const BoardMove& move);

// Plays the level with the board's generator seeded with `seed`. With `script`, the moves are taken
// from it in order instead of the greedy choice (a puzzle's proof); the play stops when it runs out.
PlayResult PlayLevel(const LayoutRecord& record, int32_t layoutIndex, bool timed, uint32_t seed, const PlayerPace& pace,
    const std::vector<BoardMove>* script = nullptr);
