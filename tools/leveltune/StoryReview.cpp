// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "StoryReview.h"

#include "board/rules/BoardCodes.h"
#include "game/LayoutTable.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace {

// A level this much harder than the match-3 level before it is a step up that wants a breather.
constexpr double kStepUp = 0.35;

// Names a level both by its story entry, where a designer finds it in the sequence, and by its
// layout number, which picks the board from the table.
std::string EntryName(const StoryLevel& level) {
    return "entry " + std::to_string(level.entry) + " (layout " + std::to_string(level.layout) + ")";
}

// The board's tutorials come at fixed story entries: 1 (matching), 2 (coins), 3 (special pieces) and
// 7 (earth); each wants a normal match-3 level that shows what its tutorial talks about.
std::string TutorialLevels(const StoryEconomy& story, const LayoutTable& layouts) {
    // The entries are fixed in the list below, so a story whose order changes must keep suitable
    // levels at these positions.
    struct Tutorial {
        int32_t entry;
        const char* topic;
    };
    const Tutorial tutorials[] = {{1, "matching"}, {2, "coins"}, {3, "special pieces"}, {7, "earth"}};
    std::string text = "Tutorial levels:";
    for (const Tutorial& tutorial : tutorials) {
        // The search goes by entry number rather than by position in the vector, so gaps in the
        // numbering do no harm.
        const auto level = std::find_if(
            story.levels.begin(), story.levels.end(), [&](const StoryLevel& l) { return l.entry == tutorial.entry; });
        text += std::string(" entry ") + std::to_string(tutorial.entry) + " (" + tutorial.topic + "): ";
        // The record stays null when the story has no such entry, when the entry is not a match-3
        // level, or when the table has no record for its layout.
        const LayoutRecord* record =
            level != story.levels.end() && level->swap ? layouts.Record(level->layout) : nullptr;
        // The order of the tests matters: a record is only found when level points at a real
        // element, so level->summary is never read through the end iterator.
        if (!record || !level->summary) {
            text += "not a match-3 level;";
            continue;
        }
        std::string shows = record->Mode() == GameMode::kNormal ? "normal" : "a challenge, not a normal level";
        if (tutorial.entry == 3) {
            char made[48];
            std::snprintf(made, sizeof made, ", %.1f specials made a play", level->summary->timed.meanSpecials);
            shows += made;
        }
        if (tutorial.entry == 7)
            shows += (FeaturesOf(*record) & LevelFeature::kEarth) ? ", with earth" : ", without earth";
        text += shows + ";";
    }
    // Both paths through the loop end their text with a semicolon, so the last character can
    // simply be turned into the full stop.
    text.back() = '.';
    return text;
}

}  // namespace

// Takes the bit's index, not its mask: 9 gives "earth", while kEarth itself (1 << 9) is out of
// range and gives "?".
const char* LevelFeature::Name(int bit) {
    // The order must follow the bit positions in the header. If kCount grows without a new name
    // here, the last elements are null pointers.
    static const char* const kNames[kCount] = {"puzzle", "dig", "move count", "cage", "double floor", "chains",
        "double chains", "glass", "planks", "earth", "gold earth", "special pieces"};
    return bit >= 0 && bit < kCount ? kNames[bit] : "?";
}

// Joins at most one bit for the game mode with the bits of whatever lies on the floor cells.
// ReviewStory compares these masks from level to level to find what is new.
uint32_t FeaturesOf(const LayoutRecord& record) {
    uint32_t features = 0;
    switch (record.Mode()) {
    case GameMode::kPuzzle: features |= LevelFeature::kPuzzle; break;
    case GameMode::kDig: features |= LevelFeature::kDig; break;
    case GameMode::kMoveCount: features |= LevelFeature::kMoveCount; break;
    case GameMode::kCage: features |= LevelFeature::kCage; break;
    // Other modes, the normal one among them, set no bit, so a normal level on bare single floor
    // gives 0.
    default: break;
    }
    for (int c = 0; c < LayoutRecord::kColumns; ++c) {
        for (int r = 0; r < LayoutRecord::kRows; ++r) {
            const LayoutCell& cell = record.Cell(c, r);
            // A cell without a floor is no part of the board, so its other codes are ignored.
            if (cell.Back() == BackCode::kNone) continue;
            if (cell.Back() == BackCode::kBlocker) features |= LevelFeature::kDoubleFloor;
            // Both front layers are looked at, so an obstacle lying under another one counts too.
            for (FrontCode front : {cell.Front(), cell.FrontUnder()}) {
                if (front == FrontCode::kChain) features |= LevelFeature::kChain;
                if (front == FrontCode::kDoubleChain) features |= LevelFeature::kDoubleChain;
                if (front == FrontCode::kGlass) features |= LevelFeature::kGlass;
                if (front == FrontCode::kPlank) features |= LevelFeature::kPlank;
                if (front == FrontCode::kEarth) features |= LevelFeature::kEarth;
                if (front == FrontCode::kGoldEarth5 || front == FrontCode::kGoldEarth10)
                    features |= LevelFeature::kGoldEarth;
            }
            if (IsSpecial(KindOfMiddle(cell.Middle()))) features |= LevelFeature::kSpecialPiece;
        }
    }
    return features;
}

// Puzzles are scored by their proof and other levels by their timed plays, but both give a loss
// part plus a capped share of the allowance, so ReviewStory can compare them on one scale.
double Difficulty(const LayoutSummary& summary) {
    if (summary.puzzle) {
        // Seconds become milliseconds to match the allowance: a proof of 30 s against 120000 ms
        // gives 0.25, or 1.25 in all when the proof does not win in time.
        const double share = summary.proofSeconds * 1000.0 / summary.allowance.totalTimeMs;
        return (summary.proofWinsTimed ? 0.0 : 1.0) + std::min(1.0, share);
    }
    const PlaySummary& timed = summary.timed;
    // Without a win there is no median win to measure, so the level gets the highest score the
    // formula below can reach.
    if (timed.wins == 0) return 2.0;
    double share = timed.medianSeconds * 1000.0 / summary.allowance.totalTimeMs;
    // With a limit on moves as well as time, the scarcer of the two sets the share. The test for
    // moves above zero also guards the division.
    if (summary.allowance.gameMode == GameMode::kMoveCount && summary.allowance.moves > 0)
        share = std::max(share, timed.medianMoves / summary.allowance.moves);
    // A win rate of 0.8 and a median win of 45 s out of 90 s give 0.2 + 0.5 = 0.7.
    return (1.0 - timed.WinRate()) + std::min(1.0, share);
}

std::vector<std::string> ReviewStory(const StoryEconomy& story, const LayoutTable& layouts) {
    std::vector<std::string> lines;
    std::vector<const StoryLevel*> swaps;
    for (const StoryLevel& level : story.levels) {
        // Levels without a summary are left out, so "before" and "after" below mean neighbours
        // among the measured levels, not neighbouring story entries. The pointers refer into
        // story.levels.
        if (level.summary) swaps.push_back(&level);
    }
    // Steps up without a breather: the next match-3 level is no easier.
    std::string steps;
    // Starts at the second level, as the first has nothing to be compared with.
    for (size_t i = 1; i < swaps.size(); ++i) {
        const double here = Difficulty(*swaps[i]->summary);
        if (here - Difficulty(*swaps[i - 1]->summary) < kStepUp) continue;
        // Any drop counts as a breather: 0.40, 0.80, 0.75 is a step of 0.40 followed by an easier
        // level, so it is not listed. An equal score does not count, and a step up at the last
        // level is always listed.
        const bool breather = i + 1 < swaps.size() && Difficulty(*swaps[i + 1]->summary) < here;
        if (breather) continue;
        char text[32];
        std::snprintf(text, sizeof text, " %.2f", here);
        steps += (steps.empty() ? "" : ", ") + EntryName(*swaps[i]) + text;
    }
    lines.push_back(steps.empty() ? "Every step up in difficulty is followed by an easier match-3 level."
                                  : "Steps up in difficulty without an easier level after them: " + steps + ".");

    // First appearances.
    uint32_t seen = 0;
    std::string together, introductions;
    for (const StoryLevel* level : swaps) {
        const LayoutRecord* record = layouts.Record(level->layout);
        if (!record) continue;
        // Keeps only the bits no earlier level has shown, so each feature is introduced once, at
        // its first level in story order.
        const uint32_t added = FeaturesOf(*record) & ~seen;
        seen |= added;
        if (!added) continue;
        std::string names;
        int count = 0;
        for (int bit = 0; bit < LevelFeature::kCount; ++bit) {
            if (!(added & (1u << bit))) continue;
            names += (names.empty() ? "" : " + ") + std::string(LevelFeature::Name(bit));
            ++count;
        }
        introductions += (introductions.empty() ? "" : "; ") + names + " at entry " + std::to_string(level->entry);
        // Digging, earth and gold earth are one thing to learn: dig levels are made of earth, gold is earth too.
        const uint32_t earthFamily = added & (LevelFeature::kDig | LevelFeature::kEarth | LevelFeature::kGoldEarth);
        // Counts the whole family as one new thing. Dig, earth and gold earth together give count
        // 3 and extra 2, which leaves 1 and is not reported; with glass added, 4 - 2 = 2 is.
        const int earthExtra = earthFamily ? std::popcount(earthFamily) - 1 : 0;
        if (count - earthExtra > 1) together += (together.empty() ? "" : "; ") + names + " at " + EntryName(*level);
    }
    lines.push_back(
        "First appearances: " + (introductions.empty() ? std::string("nothing but plain floor") : introductions) + ".");
    if (!together.empty())
        lines.push_back("New things met together, with no level of their own first: " + together + ".");
    lines.push_back(TutorialLevels(story, layouts));
    // Runs after the loop over the levels, when seen holds the features of every level that had
    // both a summary and a layout record.
    for (int bit = 0; bit < LevelFeature::kCount; ++bit) {
        if (!(seen & (1u << bit)))
            lines.push_back(std::string("Never met in the story: ") + LevelFeature::Name(bit) + ".");
    }
    return lines;
}
