#include "support/ScopedEnv.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, CounterIsMonotonicNanosecondsAndSleepWaitsAtLeastTheTime) {
    ASSERT_EQ(platform::CounterFrequency(), 1000000000);
    int64_t first = platform::CounterNow();
    platform::SleepMs(20);
    int64_t second = platform::CounterNow();
    EXPECT_GE(second - first, 20 * 1000000LL);
    EXPECT_LT(second - first, 2000 * 1000000LL);
    platform::SleepMs(0);
    EXPECT_GE(platform::CounterNow(), second);
}

TEST(DebugOutput, WritesToStderrOnlyWhileEnabled) {
    ScopedEnv env;
    env.Set("SERAVIN_DEBUG", nullptr);
    testing::internal::CaptureStderr();
    platform::DebugOutput("silent\n");
    EXPECT_FALSE(platform::DebugOutputEnabled());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    env.Set("SERAVIN_DEBUG", "1");
    testing::internal::CaptureStderr();
    platform::DebugOutput("engine says hello\n");
    platform::DebugOutput(nullptr);
    EXPECT_TRUE(platform::DebugOutputEnabled());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "engine says hello\n");
}

}  // namespace
