/*
 * Checks that an EnvelopeFollower without attack takes the rectified input at once, and that after
 * 7200 samples, its 150 ms release, the squared level is 1/e.
 */
#include "engine/dsp/EnvelopeFollower.h"

#include <gtest/gtest.h>

namespace
{
TEST (EnvelopeFollower, RisesAtOnceAndFallsWithItsReleaseTime)
{
    EnvelopeFollower follower;
    follower.prepare (48000.0f, 0.0f, 150.0f, false);
    float level = follower.process (-1.0f);
    EXPECT_EQ (level, 1.0f);

    for (int i = 0; i < 7200; ++i)
        level = follower.process (0.0f);

    EXPECT_NEAR (level * level, 0.368f, 0.0005f);
}
} // namespace
