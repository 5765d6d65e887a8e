// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What a designer reads the story for beyond the pass marks: how hard each level is against the ones
// around it (a hard level wants a breather after it) and where each game mode and obstacle first
// appears (alone, so that its level can teach it, or together with other new things).

#include "StoryLevels.h"
#include "game/LayoutTable.h"

#include <cstdint>
#include <string>
#include <vector>

// What a layout asks the player to deal with, one bit a feature.
namespace LevelFeature {
constexpr uint32_t kPuzzle = 1u << 0;
constexpr uint32_t kDig = 1u << 1;
constexpr uint32_t kMoveCount = 1u << 2;
constexpr uint32_t kCage = 1u << 3;
constexpr uint32_t kDoubleFloor = 1u << 4;
constexpr uint32_t kChain = 1u << 5;
constexpr uint32_t kDoubleChain = 1u << 6;
constexpr uint32_t kGlass = 1u << 7;
constexpr uint32_t kPlank = 1u << 8;
constexpr uint32_t kEarth = 1u << 9;
constexpr uint32_t kGoldEarth = 1u << 10;
constexpr uint32_t kSpecialPiece = 1u << 11;
constexpr int kCount = 12;
const char* Name(int bit);
}  // namespace LevelFeature

uint32_t FeaturesOf(const LayoutRecord& record);

// 0 (every seed wins at leisure) and up: the share of lost timed plays plus the share of the allowance
// (time or moves) a median win uses.
double Difficulty(const LayoutSummary& summary);

// The findings: levels much harder than the one before with no easier level after them, and the
// first appearance of each feature (several at once are named as such).
std::vector<std::string> ReviewStory(const StoryEconomy& story, const LayoutTable& layouts);
