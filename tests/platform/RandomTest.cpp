/*
 * Draws from two default-made generators in step, so that equal values prove a fixed starting
 * state.
 */
#include "platform/system/Random.h"

#include <gtest/gtest.h>

TEST(Random, EveryRunStartsFromTheSameStateAndStaysBelowOne)
{
    platform::Random first;
    platform::Random second;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float a = first.Next();
        ASSERT_EQ(a, second.Next());
        ASSERT_GE(a, 0.0f);
        ASSERT_LT(a, 1.0f);
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    // Without these bounds a generator stuck at one value would pass.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}
