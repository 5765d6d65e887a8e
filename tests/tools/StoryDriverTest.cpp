// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The story driver's parts that the tests, the soak and the tour share: the layout picker on a small
// table of its own, and the pointer's click spread over frames as a player makes it.

#include "app/PlatformContext.h"
#include "game/LayoutTable.h"
#include "loop/HeadlessRunner.h"
#include "storydriver/LayoutPicker.h"
#include "storydriver/Pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A layout of the mode whose first `floors` cells are floors to clear and whose next `fronts` cells
// are chained; every other record of the table is empty (a normal layout without work).
void Make(LayoutTable& table, int index, GameMode mode, int floors, int fronts = 0, int32_t moves = 0) {
    LayoutRecord& record = *table.Record(index);
    record.gamemode = CodeValue(mode);
    record.count = moves;
    for (int n = 0; n < floors + fronts; ++n) {
        LayoutCell& cell = record.Cell(n % LayoutRecord::kColumns, n / LayoutRecord::kColumns);
        cell.back = CodeValue(n < floors ? BackCode::kFill : BackCode::kClear);
        cell.front = CodeValue(n < floors ? FrontCode::kNone : FrontCode::kChain);
    }
}

}  // namespace

TEST(LayoutPicker, PicksTheFirstTheLeastWorkTheQuickestAndTheBusiestOfAMode) {
    LayoutTable table;
    Make(table, 5, GameMode::kNormal, 3);
    Make(table, 7, GameMode::kNormal, 2);
    Make(table, 9, GameMode::kNormal, 2);       // as little work as 7, later
    Make(table, 12, GameMode::kNormal, 1, 20);  // the busiest, and the least work
    Make(table, 20, GameMode::kMoveCount, 2, 0, 1);
    Make(table, 21, GameMode::kMoveCount, 4, 0, 8);
    Make(table, 30, GameMode::kPuzzle, 0);
    struct Case {
        GameMode mode;
        LayoutPick pick;
        int expected;
    } cases[] = {
        {GameMode::kNormal, LayoutPick::First, 0},
        {GameMode::kNormal, LayoutPick::LeastWork, 12},
        {GameMode::kNormal, LayoutPick::Quickest, 12},
        {GameMode::kNormal, LayoutPick::Busiest, 12},
        {GameMode::kMoveCount, LayoutPick::First, 20},
        {GameMode::kMoveCount, LayoutPick::LeastWork, 20},
        {GameMode::kMoveCount, LayoutPick::Quickest, 21},  // half a floor per move, against two
        {GameMode::kPuzzle, LayoutPick::First, 30},
        {GameMode::kPuzzle, LayoutPick::Quickest, -1},  // nothing to remove: no level to win
        {GameMode::kDig, LayoutPick::First, -1},
        {GameMode::kDig, LayoutPick::Busiest, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickLayout(table, c.mode, c.pick), c.expected)
            << "mode " << CodeValue(c.mode) << ", pick " << static_cast<int>(c.pick);
    }
    // Preferred layouts (the story's) come first, in their order, when one is of the mode.
    const std::vector<int32_t> story = {30, 20, 7};
    EXPECT_EQ(PickLayout(table, GameMode::kMoveCount, LayoutPick::Quickest, story), 20);
    EXPECT_EQ(PickLayout(table, GameMode::kNormal, LayoutPick::First, story), 7);
    EXPECT_EQ(PickLayout(table, GameMode::kCage, LayoutPick::First, story), -1);
    EXPECT_EQ(PickLayout(table, GameMode::kNormal, LayoutPick::First, {30, 21}), 0);  // none of the mode
    // Without the busy one, the least work among equals is the first of them.
    *table.Record(12) = LayoutRecord{};
    EXPECT_EQ(PickLayout(table, GameMode::kNormal, LayoutPick::LeastWork), 7);
}

TEST(Pointer, ClicksAfterRestingOnThePixelAndReleasesAtTheNextFrame) {
    HeadlessRunner runner;
    ASSERT_TRUE(runner.Ok());
    PlatformContext& context = runner.Context();
    Pointer pointer{InputInjector(&context)};
    EXPECT_EQ(pointer.Next(), Pointer::Step::Free);
    pointer.ClickAt({300, 200});
    EXPECT_TRUE(pointer.Busy());
    context.PumpMessages();
    EXPECT_EQ(context.mouseX, 300);
    EXPECT_EQ(context.mouseY, 200);
    EXPECT_FALSE(context.leftDown);
    // One frame per step, each followed by the frame's message pump.
    const Pointer::Step expected[] = {
        Pointer::Step::Waiting, Pointer::Step::Pressed, Pointer::Step::Released, Pointer::Step::Free};
    const bool down[] = {false, true, false, false};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(pointer.Next(), expected[frame]);
        context.PumpMessages();
        EXPECT_EQ(context.leftDown, down[frame]);
        EXPECT_EQ(context.mouseX, 300);
    }
    EXPECT_FALSE(pointer.Busy());
}
