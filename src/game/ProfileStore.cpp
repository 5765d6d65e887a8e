// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/ProfileStore.h"

#include "app/RecordBytes.h"
#include "app/SafeFileWrite.h"
#include "app/UserFiles.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

const int32_t kDefaultScores[ProfileStore::kHallOfFameSize] = {10000, 5000, 3000, 2000, 1000, 500, 400, 300, 200, 100};

// The save file's form of the store.
using SaveImage = unsigned char[sizeof(ProfileStore)];

bool WriteStore(const ProfileStore& store, const std::string& path) {
    SaveImage image;
    WriteRecordBytes(store, image, sizeof image);
    return WriteFileReplacing(path, image, sizeof image);
}

}  // namespace

ProfileStore::ProfileStore() { ResetAll(); }

PlayerRecord* ProfileStore::CurrentRecord() {
    if (!IsCurrentValid()) return nullptr;
    return &players[currentPlayer];
}

const PlayerRecord* ProfileStore::CurrentRecord() const {
    if (!IsCurrentValid()) return nullptr;
    return &players[currentPlayer];
}

void ProfileStore::SelectPlayer(int index, const char* name) {
    if (index < 0 || index >= kPlayerCount) return;
    currentPlayer = static_cast<int16_t>(index);
    // Without a name this only switches slots. With one, the new creationTime also gives the slot
    // a new hall of fame id, so entries under the old id stay listed separately.
    if (name) {
        players[index].creationTime = static_cast<uint32_t>(std::time(nullptr));
        players[index].SetName(name);
    }
}

void ProfileStore::ResetPlayer(int index) {
    if (index < 0 || index >= kPlayerCount) return;
    players[index].Reset();
}

void ProfileStore::DeletePlayer(int index) {
    if (index < 0 || index >= kPlayerCount) return;
    UpdateHallOfFame();  // the deleted player's best score stays listed
    if (players[index].HasEmptyName()) return;
    for (int slot = index; slot + 1 < kPlayerCount; ++slot) players[slot] = players[slot + 1];
    players[kPlayerCount - 1].Reset();
    // The current player moved up with the others: the index follows, so the same player stays current.
    if (index < currentPlayer) currentPlayer -= 1;
    // Deleting the last named player while it is current leaves the index on an empty slot, so it
    // steps down to a named one or to 0. The range test comes first to keep the array access in
    // bounds.
    while (currentPlayer > 0 && (currentPlayer >= kPlayerCount || players[currentPlayer].HasEmptyName()))
        currentPlayer -= 1;
}

void ProfileStore::ResetAll() {
    // Clears the reserved bytes too, since they are written to the file with everything else.
    std::memset(this, 0, sizeof *this);
    for (PlayerRecord& player : players) player.Reset();
    for (int i = 0; i < kHallOfFameSize; ++i) {
        hallOfFame[i].score = kDefaultScores[i];
        hallOfFame[i].playerId = i;
        hallOfFame[i].SetName("Larkmoor");
    }
}

void ProfileStore::UpdateHallOfFame() {
    for (const PlayerRecord& player : players)
        InsertScore(player.score, player.name, static_cast<int32_t>(player.creationTime));
}

void ProfileStore::InsertScore(int32_t score, const char* name, int32_t id) {
    int held = -1;
    for (int i = 0; i < kHallOfFameSize; ++i) {
        if (hallOfFame[i].playerId == id) {
            held = i;
            break;
        }
    }
    int place = -1;
    for (int i = 0; i < kHallOfFameSize; ++i) {
        if (hallOfFame[i].score <= score) {
            place = i;
            break;
        }
    }
    if (place < 0) return;
    if (held != -1 && held < place) return;      // a better place is already held
    if (held == -1) held = kHallOfFameSize - 1;  // the last entry drops out
    // The name may be an entry's own field: copy it before the entries move.
    char nameCopy[HallOfFameEntry::kNameSize] = {};
    if (name) std::strncpy(nameCopy, name, HallOfFameEntry::kNameSize - 1);
    for (int i = held; i > place; --i) hallOfFame[i] = hallOfFame[i - 1];
    hallOfFame[place].score = score;
    hallOfFame[place].playerId = id;
    hallOfFame[place].SetName(nameCopy);
}

void ProfileStore::Sanitize() {
    if (!IsCurrentValid()) currentPlayer = 0;
    for (PlayerRecord& player : players) player.Sanitize();
    // A name read from a file may lack its terminator, and string functions would run past the
    // field.
    for (HallOfFameEntry& entry : hallOfFame) entry.name[HallOfFameEntry::kNameSize - 1] = '\0';
}

ProfileStore::FileState ProfileStore::ReadFile(const std::string& path) {
    ResetAll();
    // Whatever a short file does not cover keeps the fresh store's bytes; bytes past the record are ignored.
    SaveImage image;
    WriteRecordBytes(*this, image, sizeof image);
    size_t got = 0;
    const UserFileRead read = ReadUserFile(path, image, sizeof image, got);
    if (read == UserFileRead::kMissing) return FileState::kMissing;
    if (read == UserFileRead::kUnreadable) {
        const int why = errno;
        ResetAll();
        errno = why;
        return FileState::kUnreadable;
    }
    if (got < sizeof image) platform::DebugOutput("savegame shorter than a full record\n");
    ReadRecordBytes(image, sizeof image, *this);
    Sanitize();
    return FileState::kRead;
}

bool ProfileStore::LoadFrom(const std::string& path) { return ReadFile(path) == FileState::kRead; }

bool ProfileStore::SaveTo(const std::string& path) {
    UpdateHallOfFame();
    return WriteStore(*this, path);
}

void ProfileStore::FitToStory(const StoryTable& story) {
    for (PlayerRecord& player : players) player.FitToStory(story);
}

bool ProfileStore::Load() { return LoadFrom(SaveFilePath()); }

bool ProfileStore::Save() {
    UpdateHallOfFame();
    if (!platform::EnsureDataFolder()) return false;
    return WriteStore(*this, SaveFilePath());
}
