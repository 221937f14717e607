/*
 * Feeds constant samples to one channel of a BandDynamics and checks the gain in dB, the level
 * meters, the held peak and the solo and bypass switches. The tests change params after
 * construction, and dynamics gets at them through its pointer. gainDbAt calls update() before it
 * processes, while the solo test calls process directly.
 */
#include "engine/dsp/BandDynamics.h"

#include <gtest/gtest.h>

namespace
{
struct LowBand : testing::Test
{
    static constexpr int sampleRate = 1000;

    /** With no attack or release, a constant sample is its own level. */
    LowBand() { dynamics.prepare (sampleRate, 1, 0.0f, 0.0f); }

    float process (float x) { return dynamics.processSample (x, dynamics.detect (x, 0), 0); }

    float gainDbAt (float levelDb, int numSamples = 1)
    {
        const float in = std::pow (10.0f, levelDb / 20.0f);
        float out = 0.0f;
        dynamics.update();

        while (numSamples-- > 0)
            out = process (in);

        return 20.0f * std::log10 (out / in);
    }

    BandParams params { .bottomDb = -40.8f, .topDb = -33.8f, .inputGainDb = 0.0f, .outputGainDb = 10.3f };
    BandDynamics dynamics { &params, bandVoicings[0].ratios };
};

TEST_F (LowBand, FollowsItsCurve)
{
    // -60 dB lies 19.2 dB below the bottom threshold and gains 14.6 dB there, plus 10.3 dB of
    // make-up gain.
    EXPECT_NEAR (gainDbAt (-60.0f), 24.90f, 0.01f);
    EXPECT_NEAR (dynamics.outputLevelLeft, -35.10f, 0.01f);
    EXPECT_NEAR (gainDbAt (-35.0f), 10.3f, 0.001f);
    EXPECT_NEAR (dynamics.outputLevelLeft, -35.0f, 0.001f) << "between the thresholds the meter omits the make-up gain";
    EXPECT_NEAR (gainDbAt (-3.8f), 30.0f / 66.7f - 30.0f + 10.3f, 0.001f);

    params.expansion = true;
    EXPECT_NEAR (gainDbAt (-23.8f), 5.0f + 10.3f, 0.001f);
    EXPECT_NEAR (gainDbAt (-42.8f), -2.0f * 6.17f + 10.3f, 0.001f);
    // 29.2 dB below the bottom at 6.17 would give about -170 dB with the make-up gain, so this is
    // the floor.
    EXPECT_NEAR (gainDbAt (-70.0f), -96.0f, 0.001f);
}

TEST_F (LowBand, HoldsItsPeakForASecondWhileTheLevelFallsSlowly)
{
    gainDbAt (0.0f);
    gainDbAt (-60.0f, sampleRate);
    EXPECT_EQ (dynamics.inputPeakHold, 0.0f);
    // The meter falls 0.01 dB a sample, so 1000 samples bring it to -10 dB.
    EXPECT_NEAR (dynamics.inputLevelLeft, -0.01f * sampleRate, 0.001f);

    gainDbAt (-60.0f);
    EXPECT_FLOAT_EQ (dynamics.inputPeakHold, -0.00010001f);
}

TEST_F (LowBand, IsMutedByAnotherSoloUnlessBypassed)
{
    gainDbAt (-10.0f);
    params.anySoloActive = true;
    EXPECT_EQ (process (0.5f), 0.0f);
    EXPECT_EQ (dynamics.inputPeakHold, -80.0f);

    params.bypass = true;
    EXPECT_EQ (process (0.5f), 0.5f);
}
} // namespace
