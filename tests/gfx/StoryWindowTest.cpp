// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The start of the story in the real game window under a private X server: from the first screen a
// new player is named, the intro skipped, and the first three levels of the story are played through
// the window's input (the board's auto-player, clicks on the hidden objects) with the map and its shop
// between them; every save is read back, and nothing missing is shown.

#include "support/StoryRun.h"

namespace {

class StoryWindowTest : public StoryRun {
protected:
    StoryWindowTest() { inWindow = true; }
};

TEST_F(StoryWindowTest, ANewPlayerPlaysTheFirstThreeLevelsInTheWindow) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    constexpr int kLevels = 3;
    ASSERT_GE(App().Story().Count() - 1, kLevels);
    NewPlayer(StoryPlayer::Settings{});
    ASSERT_TRUE(player->RunUntil([&] { return Anna() && Anna()->storyLevel >= kLevels && OnMapShop(); }, kMaxFrames))
        << Why();
    EXPECT_STREQ(Anna()->name, "Anna");
    EXPECT_GE(player->Purchases(), 1) << "the first item at least";
    EXPECT_GE(player->LevelsPlayed(), kLevels);
    StopGame();
    for (int level = 0; level < kLevels; ++level) EXPECT_GE(visits[level], 1) << "story level " << level;
    ExpectNothingMissing();
}

}  // namespace
