// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "game/ProfileStore.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <limits>

namespace {

// The order counts: ExpectDefaultHallOfFame pairs index i with table place i, and the later tests
// work out where a new score lands from this descending list.
const int32_t kDefaultScores[10] = {10000, 5000, 3000, 2000, 1000, 500, 400, 300, 200, 100};

// Takes the raw file bytes rather than a loaded store, so it checks the format on disk. It indexes
// without a bounds check, so the caller must first assert that all 2012 bytes are there.
void ExpectDefaultHallOfFame(const std::vector<unsigned char>& bytes) {
    for (int i = 0; i < 10; ++i) {
        // The table follows the 4-byte current player and four 412-byte slots: 4 + 4 * 412 = 1652.
        // Entry 9 starts at 1652 + 324 = 1976 and ends at 2012, the end of the file.
        const size_t entry = 1652 + 36 * static_cast<size_t>(i);
        EXPECT_EQ(Int32At(bytes, entry), kDefaultScores[i]) << "entry " << i;
        // Default entries carry their place, 0 to 9, as player id, which lets a later test
        // recognise the old 3000-point entry by its id 2.
        EXPECT_EQ(Int32At(bytes, entry + 4), i) << "entry " << i;
        EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[entry + 8]), "Larkmoor");
    }
}

// Writes the fields directly instead of calling SelectPlayer, so that the creation time is a known
// number. That number serves as the player id in the hall of fame. The table itself is left alone
// until UpdateHallOfFame is called.
ProfileStore StoreWithPlayer(int slot, const char* name, int32_t score, uint32_t creationTime) {
    ProfileStore store;
    store.players[slot].SetName(name);
    store.players[slot].score = score;
    store.players[slot].creationTime = creationTime;
    return store;
}

}  // namespace

TEST(ProfileStore, FirstStartWritesTheDefaultStoreInTheDataFolder) {
    ScratchFolder dataHome;
    // Has to be in place before Load and Save, which find the data folder through this variable.
    ScopedEnv env("XDG_DATA_HOME", dataHome.path);

    ProfileStore store;
    // Non-default values, so that the checks below prove that Load resets the store even when it
    // returns false.
    store.currentPlayer = 3;
    store.players[0].score = 77;
    EXPECT_FALSE(store.Load());  // no file yet: a fresh store
    EXPECT_EQ(store.currentPlayer, 0);
    for (const PlayerRecord& player : store.players) {
        EXPECT_TRUE(player.HasEmptyName());
        EXPECT_EQ(player.score, 0);
        EXPECT_EQ(player.showTutorials, 1);
        EXPECT_EQ(player.timedMode, 1);
        EXPECT_EQ(player.CurrentDeferred(), -1);
    }

    ASSERT_TRUE(store.Save());
    const std::vector<unsigned char> bytes = ReadBytes(dataHome.File("seravin2/savegame.sav"));
    // An ASSERT, because the checks that follow index into the bytes and would run past the end of
    // a shorter file.
    ASSERT_EQ(bytes.size(), 2012u);
    ExpectDefaultHallOfFame(bytes);
    // Slot 0 begins right after the 4-byte current player, hence the 4 in front of each offset
    // within the slot.
    EXPECT_EQ(bytes[4 + 164], 1);  // slot 0 shows tutorials
    EXPECT_EQ(bytes[4 + 165], 1);  // and plays timed
    // The fifty deferred entries fill slot offsets 180 to 379, and -1 marks an unused one. A zero
    // would not do, since 0 is a valid layout number.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Int32At(bytes, 4 + 180 + 4 * i), -1);

    ProfileStore again;
    EXPECT_TRUE(again.Load());
    // Compares whole objects, padding included, so each byte of a store has to be set the same way
    // every time, not just the named fields.
    EXPECT_EQ(std::memcmp(&again, &store, sizeof store), 0);
}

TEST(ProfileStore, EveryFieldLiesAtItsOffsetInTheFile) {
    ScratchFolder folder;
    ProfileStore store;
    store.currentPlayer = 2;
    // Slot 2 rather than slot 0, so that a wrong slot size shows up as well as a wrong field
    // offset. The integer fields get different values, so two swapped fields cannot pass.
    PlayerRecord& p = store.players[2];
    p.score = 101;
    p.chains = 102;
    p.spellsUsed = 103;
    p.challenges = 104;
    p.statues = 105;
    p.money = 106;
    p.moneySpent = 107;
    p.rockets = 108;
    // Exactly representable in a float, so the equality check on the stored bytes needs no
    // tolerance. It also lies within the 0 to 100 that loading allows.
    p.satisfaction = 50.5f;
    p.cages = 110;
    p.combos = 111;
    p.matchCount = 112;
    p.gamesCompleted = 113;
    p.storyLevel = 114;
    p.world = 115;
    p.SetAchievementStep(3, 4);
    p.SetName("Ann");
    // Four different bytes, so a mistake in byte order changes the value read back.
    p.creationTime = 0x01020304;
    p.showTutorials = 0;
    p.timedMode = 0;
    p.tutorialsShown = 0x55;
    p.deferredCount = 2;
    p.deferredCursor = 1;
    p.deferred[0] = 17;
    // The highest layout number that loading keeps; 300 is dropped.
    p.deferred[1] = 299;
    p.bought[27] = 1;
    // The last valid shop page; a 7 would come back as 0 and break the comparison at the end.
    p.shopPage = 6;
    ASSERT_TRUE(store.SaveTo(folder.File("save.sav")));

    const std::vector<unsigned char> bytes = ReadBytes(folder.File("save.sav"));
    ASSERT_EQ(bytes.size(), 2012u);
    // The low byte comes first: 2 is stored as 02 00 00 00.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
    // Slot 2 starts at byte 828, and the offsets in the table below count from there.
    const size_t slot = 4 + 2 * 412;
    const struct {
        size_t offset;
        int32_t value;
    } ints[] = {
        {4, 101},
        {8, 102},
        {12, 103},
        {16, 104},
        {20, 105},
        {24, 106},
        {28, 107},
        {32, 108},
        {40, 110},
        {44, 111},
        {48, 112},
        {52, 113},
        {56, 114},
        {60, 115},
        {160, 0x01020304},
        {168, 0x55},
        {172, 2},
        {176, 1},
        {180, 17},
        {184, 299},
        {188, -1},
        {408, 6},
    };
    for (const auto& field : ints) EXPECT_EQ(Int32At(bytes, slot + field.offset), field.value) << field.offset;
    float satisfaction;
    std::memcpy(&satisfaction, &bytes[slot + 36], 4);
    EXPECT_EQ(satisfaction, 50.5f);
    // Achievement steps are single bytes in rows of seven starting at slot offset 64, so row 3,
    // step 4 is at 64 + 21 + 4 = 89.
    EXPECT_EQ(bytes[slot + 64 + 3 * 7 + 4], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[slot + 134]), "Ann");
    EXPECT_EQ(bytes[slot + 164], 0);
    EXPECT_EQ(bytes[slot + 165], 0);
    // Flag 27 sits at offset 407, directly before the shop page at 408.
    EXPECT_EQ(bytes[slot + 380 + 27], 1);

    ProfileStore loaded;
    ASSERT_TRUE(loaded.LoadFrom(folder.File("save.sav")));
    EXPECT_EQ(std::memcmp(&loaded, &store, sizeof store), 0);  // every valid value read back as written
}

TEST(ProfileStore, HallOfFameKeepsEachPlayersBestPlace) {
    ProfileStore store = StoreWithPlayer(0, "Ann", 4000, 5000000);
    // 4000 falls between the default 5000 and 3000, so it takes index 2 and pushes each lower
    // entry down by one.
    store.UpdateHallOfFame();
    EXPECT_EQ(store.hallOfFame[1].score, 5000);
    EXPECT_EQ(store.hallOfFame[2].score, 4000);
    EXPECT_EQ(store.hallOfFame[2].playerId, 5000000);
    EXPECT_STREQ(store.hallOfFame[2].name, "Ann");
    EXPECT_EQ(store.hallOfFame[3].score, 3000);
    EXPECT_EQ(store.hallOfFame[9].score, 200);  // the 100-point entry dropped out

    ProfileStore before = store;
    store.UpdateHallOfFame();  // saving again with the same score changes nothing
    EXPECT_EQ(std::memcmp(store.hallOfFame, before.hallOfFame, sizeof before.hallOfFame), 0);

    // 6000 belongs at index 1. Ann's old entry at index 2 is taken out, so 5000 moves down into
    // its place and everything from index 3 on stays put. Adding a second entry instead would push
    // the 200 out.
    store.players[0].score = 6000;  // a better score moves the single entry up
    store.UpdateHallOfFame();
    EXPECT_EQ(store.hallOfFame[1].playerId, 5000000);
    EXPECT_EQ(store.hallOfFame[2].score, 5000);
    EXPECT_EQ(store.hallOfFame[3].score, 3000);
    EXPECT_EQ(store.hallOfFame[9].score, 200);
    int entries = 0;
    // The comparison adds 1 for each entry with Ann's id, so a duplicate would give 2.
    for (const HallOfFameEntry& entry : store.hallOfFame) entries += entry.playerId == 5000000;
    EXPECT_EQ(entries, 1);

    store.players[0].score = 1500;  // below the listed score: nothing changes
    // Taken after the score is lowered, though the comparison covers just the table, which must
    // keep her 6000.
    before = store;
    store.UpdateHallOfFame();
    EXPECT_EQ(std::memcmp(store.hallOfFame, before.hallOfFame, sizeof before.hallOfFame), 0);
}

TEST(ProfileStore, EqualScoreEntersAboveAndLowScoreStaysOut) {
    ProfileStore store;
    store.InsertScore(3000, "Bob", 42);
    EXPECT_EQ(store.hallOfFame[2].playerId, 42);
    EXPECT_EQ(store.hallOfFame[3].playerId, 2);  // the old 3000

    ProfileStore fresh;
    ProfileStore before = fresh;
    // One point below the lowest default score of 100, so there is no place for it.
    fresh.InsertScore(99, "Low", 43);
    EXPECT_EQ(std::memcmp(&fresh, &before, sizeof before), 0);

    // 250 ranks between 300 at index 7 and 200 at index 8. The name is cut to 24 bytes, which
    // leaves room for its terminating zero.
    fresh.InsertScore(250, "A name longer than twenty-four characters", 44);
    EXPECT_STREQ(fresh.hallOfFame[8].name, "A name longer than twent");
}

TEST(ProfileStore, SelectAndResetPlayers) {
    ProfileStore store;
    store.SelectPlayer(2, "Carla");
    EXPECT_EQ(store.currentPlayer, 2);
    EXPECT_STREQ(store.players[2].name, "Carla");
    // Naming an empty slot also stamps it with a creation time, which later identifies the player
    // in the hall of fame.
    EXPECT_NE(store.players[2].creationTime, 0u);
    EXPECT_EQ(store.CurrentRecord(), &store.players[2]);

    // The argument points into the very buffer being written, so clearing the name before copying
    // it would lose it.
    store.SelectPlayer(2, store.players[2].name);  // naming a player with his own name keeps it
    EXPECT_STREQ(store.players[2].name, "Carla");

    // Valid slots are 0 to 3. A number outside them is ignored and the selection stays as it was.
    store.SelectPlayer(4, "Nobody");
    store.SelectPlayer(-1);
    EXPECT_EQ(store.currentPlayer, 2);

    store.players[2].money = 50;
    store.ResetPlayer(2);
    EXPECT_TRUE(store.players[2].HasEmptyName());
    EXPECT_EQ(store.players[2].money, 0);

    // Set directly, because SelectPlayer refuses -1. CurrentRecord then returns null, so a caller
    // must be ready for that.
    store.currentPlayer = -1;
    EXPECT_EQ(store.CurrentRecord(), nullptr);
    EXPECT_FALSE(store.IsCurrentValid());
}

TEST(ProfileStore, UnicodeNamesRoundTripAndAreCutOnALetterBoundary) {
    ScratchFolder folder;
    ProfileStore store;
    // The literal is split before the d because a hex escape takes in every hex digit that
    // follows: \xB3d would be read as one number.
    store.SelectPlayer(0,
        "Zo\xC3\xAB \xC5\x81\xC3\xB3"
        "d\xC5\xBA");  // Zoë Łódź
    // Thirteen two-byte letters are 26 bytes: the field keeps twelve whole ones.
    std::string thirteen;
    for (int i = 0; i < 13; ++i) thirteen += "\xC3\xA9";
    store.SelectPlayer(1, thirteen.c_str());
    EXPECT_EQ(std::string(store.players[1].name), thirteen.substr(0, 24));
    // The a and eleven letters take 23 bytes. The next letter would need bytes 24 and 25, so the
    // name ends at 23 and the last usable byte stays empty rather than holding half a letter.
    store.SelectPlayer(2, ("a" + thirteen).c_str());  // one byte more: the thirteenth letter would be split
    EXPECT_EQ(std::string(store.players[2].name), "a" + thirteen.substr(0, 22));
    ASSERT_TRUE(store.SaveTo(folder.File("save.sav")));
    ProfileStore loaded;
    ASSERT_TRUE(loaded.LoadFrom(folder.File("save.sav")));
    EXPECT_STREQ(loaded.players[0].name,
        "Zo\xC3\xAB \xC5\x81\xC3\xB3"
        "d\xC5\xBA");
    EXPECT_EQ(std::string(loaded.players[2].name), "a" + thirteen.substr(0, 22));
}

TEST(ProfileStore, DeletePlayerMovesLaterSlotsUp) {
    ProfileStore store;
    store.players[0].SetName("Ann");
    store.players[1].SetName("Bob");
    // UpdateHallOfFame is not called here, so Bob's score can reach the table through DeletePlayer
    // alone.
    store.players[1].score = 4000;
    store.players[1].creationTime = 777;
    store.players[2].SetName("Cid");
    store.players[2].money = 33;
    // Cid is current and sits behind the deleted slot, so the index has to follow him from 2 to 1.
    store.currentPlayer = 2;

    store.DeletePlayer(1);
    EXPECT_STREQ(store.players[0].name, "Ann");
    EXPECT_STREQ(store.players[1].name, "Cid");
    EXPECT_EQ(store.players[1].money, 33);
    EXPECT_TRUE(store.players[2].HasEmptyName());
    EXPECT_TRUE(store.players[3].HasEmptyName());
    EXPECT_EQ(store.currentPlayer, 1);
    EXPECT_EQ(store.hallOfFame[2].playerId, 777);  // Bob's best score stays listed

    const ProfileStore before = store;
    store.DeletePlayer(3);  // an empty slot
    EXPECT_EQ(std::memcmp(store.players, before.players, sizeof before.players), 0);
    EXPECT_EQ(store.currentPlayer, 1);

    store.DeletePlayer(0);
    EXPECT_STREQ(store.players[0].name, "Cid");
    EXPECT_EQ(store.currentPlayer, 0) << "Cid, moved up, stays current";
    // Deletes the last player, who is also the current one. The index stays at 0, a valid but
    // empty slot, and does not become -1.
    store.DeletePlayer(0);
    EXPECT_EQ(store.currentPlayer, 0);
    EXPECT_TRUE(store.players[0].HasEmptyName());
}

TEST(ProfileStore, ResetAllGivesTheDefaultStore) {
    // 99999 beats the default top score, so ResetAll has to restore the table as well as the slots
    // and the current player.
    ProfileStore store = StoreWithPlayer(1, "Ann", 99999, 12);
    store.currentPlayer = 1;
    store.UpdateHallOfFame();
    store.ResetAll();
    const ProfileStore fresh;
    EXPECT_EQ(std::memcmp(&store, &fresh, sizeof fresh), 0);
}

// ---- Damaged and foreign save files ------------------------------------------------------------

TEST(ProfileStore, DamagedFieldsAreBroughtIntoRange) {
    ScratchFolder folder;
    const std::string path = folder.File("save.sav");

    // One row per kind of damage: damage alters a fresh store before it is written, check looks at
    // what loading made of it. Both are plain function pointers, so the lambdas cannot capture
    // anything.
    struct Case {
        const char* what;
        void (*damage)(ProfileStore&);
        void (*check)(const ProfileStore&);
    };
    const Case cases[] = {
        {"current player too high", [](ProfileStore& s) { s.currentPlayer = 7; },
            [](const ProfileStore& s) { EXPECT_EQ(s.currentPlayer, 0); }},
        {"current player negative", [](ProfileStore& s) { s.currentPlayer = -3; },
            [](const ProfileStore& s) { EXPECT_EQ(s.currentPlayer, 0); }},
        {"huge deferred count", [](ProfileStore& s) { s.players[1].deferredCount = 0x7fffffff; },
            [](const ProfileStore& s) { EXPECT_EQ(s.players[1].deferredCount, 0); }},
        {"count past the list, valid entries kept",
            [](ProfileStore& s) {
                // All fifty entries are valid layouts, so the count is cut to the list's length.
                // In the row with the huge count the entries are all -1, and the count drops to 0.
                for (int i = 0; i < 50; ++i) s.players[1].deferred[i] = i;
                s.players[1].deferredCount = 80;
            },
            [](const ProfileStore& s) {
                EXPECT_EQ(s.players[1].deferredCount, 50);
                EXPECT_EQ(s.players[1].deferred[49], 49);
            }},
        {"negative deferred count", [](ProfileStore& s) { s.players[1].deferredCount = -5; },
            [](const ProfileStore& s) { EXPECT_EQ(s.players[1].deferredCount, 0); }},
        {"cursor past the list",
            [](ProfileStore& s) {
                s.players[0].deferredCount = 3;
                s.players[0].deferred[0] = 4;
                s.players[0].deferred[1] = 5;
                s.players[0].deferred[2] = 6;
                s.players[0].deferredCursor = 99;
            },
            [](const ProfileStore& s) {
                EXPECT_EQ(s.players[0].deferredCursor, 0);
                EXPECT_EQ(s.players[0].CurrentDeferred(), 4);
            }},
        {"negative cursor",
            [](ProfileStore& s) {
                s.players[0].deferredCount = 1;
                s.players[0].deferred[0] = 4;
                // The smallest int, written as a subtraction because 2147483648 does not fit in an
                // int and so cannot simply be negated.
                s.players[0].deferredCursor = -2147483647 - 1;
            },
            [](const ProfileStore& s) { EXPECT_EQ(s.players[0].deferredCursor, 0); }},
        {"deferred layout the game does not have",
            [](ProfileStore& s) {
                PlayerRecord& p = s.players[3];
                p.deferredCount = 4;
                p.deferred[0] = 10;
                // Layouts run from 0 to 299, so 300 and -7 are dropped and 11 moves from index 3
                // to index 1. The cursor must move with it, from 3 to 1.
                p.deferred[1] = 300;
                p.deferred[2] = -7;
                p.deferred[3] = 11;
                p.deferredCursor = 3;
            },
            [](const ProfileStore& s) {
                const PlayerRecord& p = s.players[3];
                EXPECT_EQ(p.deferredCount, 2);
                EXPECT_EQ(p.deferred[0], 10);
                EXPECT_EQ(p.deferred[1], 11);
                EXPECT_EQ(p.deferred[2], -1);
                EXPECT_EQ(p.CurrentDeferred(), 11);  // the cursor still points at the same level
            }},
        {"shop page out of range", [](ProfileStore& s) { s.players[2].shopPage = 7; },
            [](const ProfileStore& s) { EXPECT_EQ(s.players[2].shopPage, 0); }},
        {"unterminated player name",
            [](ProfileStore& s) { std::memset(s.players[0].name, 'x', sizeof s.players[0].name); },
            [](const ProfileStore& s) { EXPECT_EQ(std::strlen(s.players[0].name), 24u); }},
        {"unterminated hall-of-fame name",
            [](ProfileStore& s) { std::memset(s.hallOfFame[4].name, 'y', sizeof s.hallOfFame[4].name); },
            [](const ProfileStore& s) { EXPECT_EQ(std::strlen(s.hallOfFame[4].name), 24u); }},
        {"negative story level and money",
            [](ProfileStore& s) {
                s.players[1].storyLevel = -4;
                s.players[1].money = -20;
            },
            [](const ProfileStore& s) {
                EXPECT_EQ(s.players[1].storyLevel, 0);
                EXPECT_EQ(s.players[1].money, 0);
            }},
        {"satisfaction not a number or off the gauge",
            [](ProfileStore& s) {
                // NaN compares false with both ends of a range, so a plain clamp can let it
                // through; it needs a case of its own and becomes 0. The huge value is clamped to
                // 100.
                s.players[0].satisfaction = std::numeric_limits<float>::quiet_NaN();
                s.players[1].satisfaction = 1e30f;
            },
            [](const ProfileStore& s) {
                EXPECT_EQ(s.players[0].satisfaction, 0.0f);
                EXPECT_EQ(s.players[1].satisfaction, 100.0f);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileStore damaged;
        c.damage(damaged);
        // Writes the raw object instead of calling SaveTo, so the damaged values reach the file
        // exactly as set.
        ASSERT_TRUE(WriteBytes(path, &damaged, sizeof damaged));
        ProfileStore loaded;
        // Damage is repaired, not refused: LoadFrom still returns true.
        ASSERT_TRUE(loaded.LoadFrom(path));
        c.check(loaded);
    }
}

TEST(ProfileStore, ShortLongAndEmptyFilesLoad) {
    ScratchFolder folder;
    const std::string path = folder.File("save.sav");
    ProfileStore written = StoreWithPlayer(0, "Ann", 123, 9);
    written.currentPlayer = 0;
    // Differs from the default 10000, so the loads below show whether the table came from the file
    // or from a fresh store.
    written.hallOfFame[0].score = 20000;

    // A file cut inside slot 0: what it covers is read, the rest is fresh.
    ASSERT_TRUE(WriteBytes(path, &written, 200));
    // 200 bytes cover the current player and the first 196 bytes of slot 0, which hold the score,
    // the name and four deferred entries. The table starts at 1652, so its 20000 is not in the
    // file.
    ProfileStore shortLoad;
    ASSERT_TRUE(shortLoad.LoadFrom(path));
    EXPECT_STREQ(shortLoad.players[0].name, "Ann");
    EXPECT_EQ(shortLoad.players[0].score, 123);
    EXPECT_EQ(shortLoad.players[0].CurrentDeferred(), -1);
    EXPECT_EQ(shortLoad.hallOfFame[0].score, 10000);

    // A longer file: its first 2012 bytes are the store.
    std::vector<unsigned char> longFile(5000, 0xAB);
    std::memcpy(longFile.data(), &written, sizeof written);
    ASSERT_TRUE(WriteBytes(path, longFile.data(), longFile.size()));
    ProfileStore longLoad;
    ASSERT_TRUE(longLoad.LoadFrom(path));
    EXPECT_EQ(std::memcmp(&longLoad, &written, sizeof written), 0);

    // An empty file counts as a load and gives a fresh store, whereas Load returns false when
    // there is no file.
    ASSERT_TRUE(WriteBytes(path, "", 0));
    ProfileStore emptyLoad;
    ASSERT_TRUE(emptyLoad.LoadFrom(path));
    const ProfileStore fresh;
    EXPECT_EQ(std::memcmp(&emptyLoad, &fresh, sizeof fresh), 0);
}

// ---- Saving never destroys the previous save ---------------------------------------------------

namespace {

// Saves in a child process that may write at most limitBytes to any file. With dieOnLimit the child is
// killed when it passes the limit (as by a full disk that kills, or a crash); otherwise the write just
// fails. Returns the child's exit code (0: SaveTo said true, 1: false) or -signal.
int SaveInLimitedChild(const ProfileStore& store, const std::string& path, rlim_t limitBytes, bool dieOnLimit) {
    // The signal setting and the limits belong to the process, so setting them in a child leaves
    // the test runner untouched.
    const pid_t child = fork();
    if (child == 0) {
        // Writing past the file size limit raises SIGXFSZ. Its default action kills the process;
        // when it is ignored, the write returns an error instead.
        signal(SIGXFSZ, dieOnLimit ? SIG_DFL : SIG_IGN);
        // The default action of SIGXFSZ also dumps core, and a limit of zero keeps a core file
        // from being written.
        rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        rlimit size = {limitBytes, limitBytes};
        setrlimit(RLIMIT_FSIZE, &size);
        ProfileStore copy = store;
        // Unlike exit, _exit runs no exit handlers and flushes no copied stdio buffers, so the
        // child cannot repeat the parent's test output.
        _exit(copy.SaveTo(path) ? 0 : 1);
    }
    int status = 0;
    // Waits for the child to end, so the caller can compare the file knowing that no write is
    // still under way.
    waitpid(child, &status, 0);
    // The minus sign keeps signal numbers apart from the exit codes 0 and 1.
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace

TEST(ProfileStore, InterruptedOrFailedSaveLeavesTheOldFile) {
    ScratchFolder folder;
    const std::string path = folder.File("savegame.sav");
    ProfileStore old = StoreWithPlayer(0, "Ann", 500, 3);
    ASSERT_TRUE(old.SaveTo(path));
    const std::vector<unsigned char> oldBytes = ReadBytes(path);

    const ProfileStore changed = StoreWithPlayer(0, "Bob", 900, 4);
    // 1000 bytes is less than the 2012 a store needs, so the child dies partway through writing.
    EXPECT_EQ(SaveInLimitedChild(changed, path, 1000, true), -SIGXFSZ);
    EXPECT_EQ(ReadBytes(path), oldBytes);

    EXPECT_EQ(SaveInLimitedChild(changed, path, 1000, false), 1);  // failure is reported
    EXPECT_EQ(ReadBytes(path), oldBytes);

    // The same helper with ample room succeeds, which shows that the limit caused the two failures
    // above and that nothing they left behind blocks a later save.
    EXPECT_EQ(SaveInLimitedChild(changed, path, 1 << 20, false), 0);
    ProfileStore loaded;
    ASSERT_TRUE(loaded.LoadFrom(path));
    EXPECT_STREQ(loaded.players[0].name, "Bob");
}

TEST(ProfileStore, SaveReportsAFolderThatCannotBeWritten) {
    ScratchFolder folder;
    ProfileStore store;
    // SaveTo does not create missing folders; it reports failure, as it does for an empty path.
    EXPECT_FALSE(store.SaveTo(folder.File("missing-folder/savegame.sav")));
    EXPECT_FALSE(store.SaveTo(""));

    // The data folder cannot be created where a plain file stands in its way.
    ASSERT_TRUE(WriteText(folder.File("seravin2"), "in the way"));
    ScopedEnv env("XDG_DATA_HOME", folder.path);
    // Save normally creates the seravin2 folder itself, as the first-start test shows, so here it
    // is that step which cannot succeed.
    EXPECT_FALSE(store.Save());
}
