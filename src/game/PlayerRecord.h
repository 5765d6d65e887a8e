// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One player's slot of the save game (412 bytes, little-endian): progress, money, shop purchases,
// achievement counters and flags, options. Read and changed in place by every part of the game that
// keeps progress.

#include <cstddef>
#include <cstdint>
#include <limits>

class StoryTable;

struct PlayerRecord {
    static constexpr int kNameSize = 25;  // 24 characters and the terminating zero
    static constexpr int kAchievementKinds = 10;
    static constexpr int kAchievementSteps = 7;
    static constexpr int kMaxDeferred = 50;
    static constexpr int kShopPages = 7;
    static constexpr int kShopSlots = kShopPages * 4;

    uint8_t reserved0[4];
    int32_t score;
    int32_t chains;
    int32_t spellsUsed;
    int32_t challenges;
    int32_t statues;
    int32_t money;  // never below 0
    int32_t moneySpent;
    int32_t rockets;
    float satisfaction;  // map gauge, percent 0..100
    int32_t cages;
    int32_t combos;
    int32_t matchCount;
    int32_t gamesCompleted;
    int32_t storyLevel;  // index into the story table
    int32_t world;
    uint8_t achievements[kAchievementKinds * kAchievementSteps];
    char name[kNameSize];  // empty: the slot is free
    uint8_t reserved1;
    uint32_t creationTime;  // identifies the player in the hall of fame
    uint8_t showTutorials;
    uint8_t timedMode;               // 1 timed, 0 relaxed
    uint16_t storyTold;              // 1 + the story level whose story the magician has told; 0: none yet
    int32_t tutorialsShown;          // bit mask of the tutorial popups already shown
    int32_t deferredCount;           // 0..50
    int32_t deferredCursor;          // the deferred level to play next
    int32_t deferred[kMaxDeferred];  // layout numbers; -1 past deferredCount
    uint8_t bought[kShopSlots];      // shop page * 4 + slot
    int32_t shopPage;                // 0..6

    // Every field 0 except showTutorials and timedMode (1) and the deferred list (all -1).
    void Reset();
    bool HasEmptyName() const { return name[0] == '\0'; }
    // Stores the first 24 characters of text, zero-terminated and zero-padded.
    void SetName(const char* text);

    // The ending was reached: the story starts again for the same player.
    void NewGame();
    void AdvanceStoryLevel(const StoryTable& story);
    // The magician's story of the current story level has been told (a saved game written before this
    // was kept reads as not told).
    bool StoryTold() const { return storyTold != 0 && storyTold == storyLevel + 1; }
    void SetStoryTold() { storyTold = static_cast<uint16_t>(storyLevel + 1); }
    // A skipped level: recorded during the story; after it, the next deferred level comes up.
    void AddDeferred(const StoryTable& story, int32_t layout);
    // A won deferred level (only after the story) leaves the list.
    void RemoveDeferred(const StoryTable& story);
    int32_t CurrentDeferred() const;
    // Non-zero once the achievement of that kind and step is unlocked; 0 for any other index.
    uint8_t AchievementStep(int kind, int step) const;
    void SetAchievementStep(int kind, int step);

    // Brings every field that counts, indexes or terminates something into its valid range; values
    // that are valid already stay as they are. Used on records read from disk.
    void Sanitize();
    // A story level past the story (a save of a longer story, or a damaged one) becomes the
    // after-story entry, the last of the table.
    void FitToStory(const StoryTable& story);

    // The fields in file order (app/RecordBytes.h): a field added to the record is listed here too.
    template <class Self, class Io>
    static void Fields(Self& r, Io& io) {
        io(r.reserved0);
        io(r.score);
        io(r.chains);
        io(r.spellsUsed);
        io(r.challenges);
        io(r.statues);
        io(r.money);
        io(r.moneySpent);
        io(r.rockets);
        io(r.satisfaction);
        io(r.cages);
        io(r.combos);
        io(r.matchCount);
        io(r.gamesCompleted);
        io(r.storyLevel);
        io(r.world);
        io(r.achievements);
        io(r.name);
        io(r.reserved1);
        io(r.creationTime);
        io(r.showTutorials);
        io(r.timedMode);
        io(r.storyTold);
        io(r.tutorialsShown);
        io(r.deferredCount);
        io(r.deferredCursor);
        io(r.deferred);
        io(r.bought);
        io(r.shopPage);
    }
};

// A count, score or amount of money of the record after a change, held at the ends of the 32-bit range
// (and at least `floor`) instead of wrapping: a long-kept or edited save may hold values at the limits.
inline int32_t SaturatedSum(int32_t value, int64_t change, int32_t floor = std::numeric_limits<int32_t>::min()) {
    const int64_t sum = static_cast<int64_t>(value) + change;
    if (sum < floor) return floor;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(sum);
}

static_assert(sizeof(PlayerRecord) == 412);
static_assert(offsetof(PlayerRecord, score) == 4);
static_assert(offsetof(PlayerRecord, chains) == 8);
static_assert(offsetof(PlayerRecord, spellsUsed) == 12);
static_assert(offsetof(PlayerRecord, challenges) == 16);
static_assert(offsetof(PlayerRecord, statues) == 20);
static_assert(offsetof(PlayerRecord, money) == 24);
static_assert(offsetof(PlayerRecord, moneySpent) == 28);
static_assert(offsetof(PlayerRecord, rockets) == 32);
static_assert(offsetof(PlayerRecord, satisfaction) == 36);
static_assert(offsetof(PlayerRecord, cages) == 40);
static_assert(offsetof(PlayerRecord, combos) == 44);
static_assert(offsetof(PlayerRecord, matchCount) == 48);
static_assert(offsetof(PlayerRecord, gamesCompleted) == 52);
static_assert(offsetof(PlayerRecord, storyLevel) == 56);
static_assert(offsetof(PlayerRecord, world) == 60);
static_assert(offsetof(PlayerRecord, achievements) == 64);
static_assert(offsetof(PlayerRecord, name) == 134);
static_assert(offsetof(PlayerRecord, creationTime) == 160);
static_assert(offsetof(PlayerRecord, showTutorials) == 164);
static_assert(offsetof(PlayerRecord, timedMode) == 165);
static_assert(offsetof(PlayerRecord, storyTold) == 166);
static_assert(offsetof(PlayerRecord, tutorialsShown) == 168);
static_assert(offsetof(PlayerRecord, deferredCount) == 172);
static_assert(offsetof(PlayerRecord, deferredCursor) == 176);
static_assert(offsetof(PlayerRecord, deferred) == 180);
static_assert(offsetof(PlayerRecord, bought) == 380);
static_assert(offsetof(PlayerRecord, shopPage) == 408);
