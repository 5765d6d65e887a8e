// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Everything the game remembers about its players: the current slot, four player records and the hall
// of fame. The save file "savegame.sav" in the per-user folder is exactly this record (2012 bytes,
// little-endian, no header), written and read field by field.

#include "game/HallOfFameEntry.h"
#include "game/PlayerRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>

class ProfileStore {
public:
    static constexpr int kPlayerCount = 4;
    static constexpr int kHallOfFameSize = 10;

    // A fresh store (as after ResetAll).
    ProfileStore();

    // The current player's slot; null when currentPlayer is negative.
    PlayerRecord* CurrentRecord();
    const PlayerRecord* CurrentRecord() const;
    bool IsCurrentValid() const { return currentPlayer >= 0 && currentPlayer < kPlayerCount; }

    // For index 0..3: makes it current; a given name (first 24 characters) is stored with the time.
    void SelectPlayer(int index, const char* name = nullptr);
    void ResetPlayer(int index);
    // Removes a named player; the later players move up one slot.
    void DeletePlayer(int index);
    // Slot 0 current, four empty slots, the default hall of fame.
    void ResetAll();
    void UpdateHallOfFame();
    // Enters a score above every lower or equal one, keeping only the player's best place.
    void InsertScore(int32_t score, const char* name, int32_t id);

    // What reading a save file found. kUnreadable: the file is there but could not be read whole
    // (permissions, an I/O error, not a regular file); the store is then fresh, and the file must be kept.
    enum class FileState { kRead, kMissing, kUnreadable };
    FileState ReadFile(const std::string& path);

    // The save game of the data folder. No file: a fresh store.
    bool Load();
    // Records the players' scores in the hall of fame, then writes the save game. False when
    // nothing could be written; the previous file then stays as it was.
    bool Save();
    // Any file loads: a missing one gives a fresh store, anything else is read over a fresh store and
    // brought into a state the game can run on. False only when the file cannot be opened.
    bool LoadFrom(const std::string& path);
    bool SaveTo(const std::string& path);
    // Every player's story level within the story the game has loaded (see PlayerRecord::FitToStory).
    void FitToStory(const StoryTable& story);

    int16_t currentPlayer;
    uint8_t reserved[2];
    PlayerRecord players[kPlayerCount];
    HallOfFameEntry hallOfFame[kHallOfFameSize];  // best first

    // The fields in file order (app/RecordBytes.h): a field added to the record is listed here too.
    template <class Self, class Io>
    static void Fields(Self& r, Io& io) {
        io(r.currentPlayer);
        io(r.reserved);
        io(r.players);
        io(r.hallOfFame);
    }

private:
    void Sanitize();
};

static_assert(sizeof(ProfileStore) == 2012);
static_assert(offsetof(ProfileStore, currentPlayer) == 0);
static_assert(offsetof(ProfileStore, players) == 4);
static_assert(offsetof(ProfileStore, hallOfFame) == 1652);
