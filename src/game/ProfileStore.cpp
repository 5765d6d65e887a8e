#include "game/ProfileStore.h"

#include "app/SafeFileWrite.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

const char kSaveFileName[] = "savegame.sav";
const int32_t kDefaultScores[ProfileStore::kHallOfFameSize] = {10000, 5000, 3000, 2000, 1000,
                                                               500,   400,  300,  200,  100};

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
    while (currentPlayer > 0 && (currentPlayer >= kPlayerCount || players[currentPlayer].HasEmptyName()))
        currentPlayer -= 1;
}

void ProfileStore::ResetAll() {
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
    if (held != -1 && held < place) return;  // a better place is already held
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
    for (HallOfFameEntry& entry : hallOfFame) entry.name[HallOfFameEntry::kNameSize - 1] = '\0';
}

ProfileStore::FileState ProfileStore::ReadFile(const std::string& path) {
    ResetAll();
    if (path.empty()) return FileState::kMissing;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno == ENOENT || errno == ENOTDIR ? FileState::kMissing : FileState::kUnreadable;
    // Whatever a short file does not cover keeps the fresh values; bytes past the record are ignored.
    const size_t got = std::fread(static_cast<void*>(this), 1, sizeof *this, file);
    const bool failed = std::ferror(file) != 0;
    const int why = errno;
    std::fclose(file);
    if (failed) {
        ResetAll();
        errno = why;
        return FileState::kUnreadable;
    }
    if (got < sizeof *this) platform::DebugOutput("savegame shorter than a full record\n");
    Sanitize();
    return FileState::kRead;
}

bool ProfileStore::LoadFrom(const std::string& path) { return ReadFile(path) == FileState::kRead; }

bool ProfileStore::SaveTo(const std::string& path) {
    UpdateHallOfFame();
    return WriteFileReplacing(path, this, sizeof *this);
}

void ProfileStore::FitToStory(const StoryTable& story) {
    for (PlayerRecord& player : players) player.FitToStory(story);
}

bool ProfileStore::Load() { return LoadFrom(platform::UserFilePath(kSaveFileName)); }

bool ProfileStore::Save() {
    UpdateHallOfFame();
    if (!platform::EnsureUserFolder()) return false;
    return WriteFileReplacing(platform::UserFilePath(kSaveFileName), this, sizeof *this);
}
