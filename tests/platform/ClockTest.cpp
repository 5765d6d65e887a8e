// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/Platform.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

// Measures the platform clock against real sleeps and reads back what the debug channel writes to
// stderr. Each sleep is bracketed by two counter readings, with an exact lower bound and a loose
// upper one of two seconds, so a busy machine still passes.
TEST(Clock, CounterIsMonotonicNanosecondsAndSleepWaitsAtLeastTheTime) {
    ASSERT_EQ(platform::CounterFrequency(), 1000000000);
    int64_t first = platform::CounterNow();
    platform::SleepMs(20);
    int64_t second = platform::CounterNow();
    // The counter runs in nanoseconds, so 20 ms must show as at least 20,000,000 ticks.
    EXPECT_GE(second - first, 20 * 1000000LL);
    EXPECT_LT(second - first, 2000 * 1000000LL);
    platform::SleepMs(0);
    EXPECT_GE(platform::CounterNow(), second);
}

TEST(Clock, SleepUntilWakesAtTheDeadlineNotBefore) {
    // The deadline is a counter value, not a duration: now plus 15,000,000 ticks.
    const int64_t deadline = platform::CounterNow() + 15 * 1000000LL;
    platform::SleepUntilCounter(deadline);
    const int64_t woke = platform::CounterNow();
    EXPECT_GE(woke, deadline);
    EXPECT_LT(woke - deadline, 2000 * 1000000LL);
    platform::SleepUntilCounter(deadline);  // a deadline already past returns at once
    platform::SleepUntilCounter(0);
    EXPECT_GE(platform::CounterNow(), woke);
}

TEST(DebugOutput, WritesToStderrOnlyWhileEnabled) {
    ScopedEnv env;
    env.Set("SERAVIN_DEBUG", nullptr);
    testing::internal::CaptureStderr();
    platform::DebugOutput("silent\n");
    EXPECT_FALSE(platform::DebugOutputEnabled());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The variable changes within one process, so the switch must not be cached at its first use.
    env.Set("SERAVIN_DEBUG", "1");
    testing::internal::CaptureStderr();
    platform::DebugOutput("engine says hello\n");
    platform::DebugOutput(nullptr);
    EXPECT_TRUE(platform::DebugOutputEnabled());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "engine says hello\n");
}

}  // namespace
