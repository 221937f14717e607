/*
 * Checks Waveshaper with single samples worked out by hand, then with a sine through each of the
 * seven curves. Type from 0 to 1 runs over the curves in steps of 1/6, and drive scales the input
 * by up to 5 before the curve. Both tests call update() before the first sample.
 */
#include "engine/dsp/Waveshaper.h"

#include <gtest/gtest.h>

namespace
{
TEST (Waveshaper, ShapesAsWorkedOutByHand)
{
    // Neither blend is linear: type 1/12 is halfway between curves 0 and 1 but weighs the upper
    // one 7/12, and half drive weighs the full-drive level 5/6.
    constexpr float morph = 7.0f / 12.0f, weight = 5.0f / 6.0f;

    // A wet result is curve times level. Half drive triples 0.1 to 0.3, and the level blends from
    // 1 at no drive to 0.2 at full drive. Gain acts after the curve, over 24 dB either way: 0.1
    // times 15.8489 is 1.58489, past the clip at 1.
    const struct
    {
        const char* what;
        float amount, drive, type, gain, in, out;
    } cases[] {
        { "dry", 0.0f, 1.0f, 0.5f, 1.0f, 0.3f, 0.3f },
        { "clipped", 1.0f, 0.0f, 0.0f, 0.0f, 3.0f, 1.0f },
        { "full drive", 1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.2f },
        { "half drive", 1.0f, 0.5f, 0.0f, 0.0f, 0.1f, 0.3f * (0.2f * weight + (1.0f - weight)) },
        { "half wet", 0.5f, 1.0f, 0.0f, 0.0f, 0.5f, 0.35f },
        { "boost", 1.0f, 0.0f, 0.0f, 1.0f, 0.1f, 1.58489f },
        { "cut", 1.0f, 0.0f, 0.0f, -1.0f, 1.0f, 0.0630957f },
        { "mid-segment is past half way", 1.0f, 0.0f, 1.0f / 12.0f, 0.0f, 1.0f,
          (1.0f + morph * (0.8903f - 1.0f)) * (1.0f + morph * (0.643f - 1.0f)) },
        { "the upper curve comes early", 1.0f, 0.0f, 0.15f, 0.0f, 1.0f, 0.8903f * 0.643f },
        { "the fold", 1.0f, 0.0f, 0.5f, 0.0f, 3.0f, -2.000004f * 0.259f },
        { "the last curve", 1.0f, 1.0f, 1.0f, 0.0f, 0.2f, 0.600096f * 0.316f },
        { "type below its range", 1.0f, 0.0f, -0.4f, 0.0f, 0.5f, 0.5f },
        { "type above its range", 1.0f, 0.0f, 3.0f, 0.0f, 2.0f, 0.800072f * 0.679f },
    };

    for (const auto& c : cases)
    {
        const ShaperParams params { c.amount, c.drive, c.type, c.gain };
        Waveshaper shaper (params);
        shaper.update();
        EXPECT_NEAR (shaper.processSample (c.in), c.out, 1.0e-5f) << c.what;
    }
}

TEST (Waveshaper, KeepsTheLevelSteadyAcrossCurvesAndDrive)
{
    constexpr int period = 1000;

    for (const float drive : { 0.0f, 1.0f })
    {
        for (int curve = 0; curve < 7; ++curve)
        {
            const ShaperParams params { 1.0f, drive, (float) curve / 6.0f, 0.0f };
            Waveshaper shaper (params);
            shaper.update();
            double energy = 0.0;

            for (int i = 0; i < period; ++i)
                energy += std::pow (
                    shaper.processSample ((float) (0.25 * std::sin (2.0 * std::numbers::pi * i / period))), 2);

            // A sine with a peak of 0.25 has an RMS of 0.177; the shaped ones must stay between
            // 0.145 and 0.185.
            EXPECT_NEAR (std::sqrt (energy / period), 0.165, 0.02) << "curve " << curve << ", drive " << drive;
        }
    }
}
} // namespace
