// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The tutorial popups a board opens when it starts: one on the story levels that bring something new
// to the board, and one for each game mode but the normal one. A popup once shown never comes again.

#include "board/rules/BoardCodes.h"
#include "game/TutorialBit.h"

// After the board's first moments, so that the player has seen it before the popup covers it.
constexpr float kStoryTutorialDelayMs = 1500.0f;
constexpr float kModeTutorialDelayMs = 1800.0f;

// The popup of a story level's board (kNone on most). The first board's comes only while its player
// has made no match yet.
constexpr TutorialBit StoryLevelTutorial(int storyLevel) {
    switch (storyLevel) {
    case 1: return TutorialBit::kMatches;
    case 2: return TutorialBit::kCoins;
    case 3: return TutorialBit::kSpecialPieces;
    case 7: return TutorialBit::kEarth;
    default: return TutorialBit::kNone;
    }
}

// The popup of a game mode (kNone for the normal game).
constexpr TutorialBit GameModeTutorial(GameMode mode) {
    switch (mode) {
    case GameMode::kPuzzle: return TutorialBit::kPuzzle;
    case GameMode::kDig: return TutorialBit::kDig;
    case GameMode::kMoveCount: return TutorialBit::kMoveCount;
    case GameMode::kCage: return TutorialBit::kCages;
    case GameMode::kNormal: break;
    }
    return TutorialBit::kNone;
}
