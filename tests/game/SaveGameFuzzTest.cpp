// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Any save file, however damaged, loads into a store the game can run on, and every operation on the
// loaded store stays inside its record. Runs under the sanitizers with the other unit tests.

#include "game/Achievements.h"
#include "game/ProfileStore.h"
#include "game/StoryTable.h"

#include "game/FuzzInput.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Holds the ranges that the rest of the game may rely on after loading: a valid current player,
// ended names, a deferred list within its 50 places, and known layouts and shop pages. It is run
// before and after Play, so the game's own operations must keep them too. It returns void because
// gtest's ASSERT macros need that.
void ExpectRunnable(const ProfileStore& store) {
    ASSERT_TRUE(store.IsCurrentValid());
    for (const PlayerRecord& p : store.players) {
        ASSERT_LT(std::strlen(p.name), 25u);
        ASSERT_GE(p.deferredCount, 0);
        ASSERT_LE(p.deferredCount, 50);
        // With an empty list the cursor points at nothing, so its value is not checked.
        if (p.deferredCount > 0) {
            ASSERT_GE(p.deferredCursor, 0);
            ASSERT_LT(p.deferredCursor, p.deferredCount);
        }
        const int32_t layout = p.CurrentDeferred();
        ASSERT_TRUE(layout == -1 || (layout >= 0 && layout < 300));
        ASSERT_GE(p.shopPage, 0);
        ASSERT_LT(p.shopPage, 7);
        ASSERT_GE(p.storyLevel, 0);
    }
    for (const HallOfFameEntry& entry : store.hallOfFame) ASSERT_LT(std::strlen(entry.name), 25u);
}

// What the game does with a loaded store over a few screens.
void Play(ProfileStore& store, const StoryTable& story, FuzzInput& input) {
    PlayerRecord* player = store.CurrentRecord();
    ASSERT_NE(player, nullptr);
    AchievementRecord record;
    // Goes on while the check returns true; the limit of 80 ends the loop even if damaged data
    // made it do so forever.
    for (int i = 0; i < 80 && CheckAchievements(*player, record); ++i) {}
    for (int i = 0; i < 6; ++i) {
        switch (input.Below(4)) {
        case 0: player->AddDeferred(story, input.Below(300)); break;
        case 1: player->RemoveDeferred(story); break;
        case 2: player->AdvanceStoryLevel(story); break;
        default: player->storyLevel = story.Count() - 1; break;  // the after-story entry
        }
        const int32_t layout = player->CurrentDeferred();
        ASSERT_TRUE(layout == -1 || (layout >= 0 && layout < 300));
    }
    store.UpdateHallOfFame();
    // Done after the last use of player, since deleting moves records between slots. The slot may
    // be empty or the current one, and half of the selections that follow pass no name.
    store.DeletePlayer(input.Below(4));
    store.SelectPlayer(input.Below(4), input.OneIn(2) ? "Fuzz" : nullptr);
}

}  // namespace

TEST(SaveGameFuzz, DamagedFilesLoadIntoARunnableStore) {
    NullEngine engine;
    StoryTable story;
    ASSERT_TRUE(story.LoadStory(SERAVIN_FIXTURES "/game/story.xml"));
    ScratchFolder folder;
    const std::string path = folder.File("savegame.sav");
    const std::string resaved = folder.File("resaved.sav");

    // The starting store has a current player, two deferred levels and a listed score, so that
    // mutations meet real data and not just defaults.
    ProfileStore good;
    good.SelectPlayer(1, "Ann");
    good.players[1].score = 123456;
    good.players[1].AddDeferred(story, 12);
    good.players[1].AddDeferred(story, 13);
    good.players[2].SetName("Bob");
    good.UpdateHallOfFame();
    // The length is given because the image contains zero bytes, at which a plain C string would
    // end.
    const std::string goodBytes(reinterpret_cast<const char*>(&good), sizeof good);

    FuzzInput input(20261218);
    const int iterations = FuzzIterations(3000);
    for (int i = 0; i < iterations; ++i) {
        // About one input in four is pure noise of 0 to 4024 bytes, so both short and overlong
        // files occur; the others are a good save with a few edits.
        const std::string bytes = input.OneIn(4) ? input.RandomBytes(2 * 2012) : input.Mutate(goodBytes);
        ASSERT_TRUE(WriteBytes(path, bytes.data(), bytes.size()));
        ProfileStore store;
        ASSERT_TRUE(store.LoadFrom(path));
        // Names the run in a failure message; with the fixed seed the same number gives the same
        // input again.
        SCOPED_TRACE("input " + std::to_string(i));
        ExpectRunnable(store);

        // A loaded store is valid already: saving and loading it again changes nothing.
        if (i % 100 == 0) {
            // Done for one run in a hundred, which is 30 of the default 3000.
            ASSERT_TRUE(store.SaveTo(resaved));
            ProfileStore again;
            ASSERT_TRUE(again.LoadFrom(resaved));
            ASSERT_EQ(std::memcmp(&again, &store, sizeof store), 0);
        }

        // Play draws from the same generator, so a change to its steps also changes the files of
        // later runs.
        Play(store, story, input);
        ExpectRunnable(store);
    }
}
