#pragma once

#include "engine/dsp/SampleMath.h"

#include <array>
#include <cstddef>

/** One distortion curve: the outputs for evenly spaced inputs from -5 to 5. */
struct ShaperTable
{
    static constexpr std::size_t numPoints = 501;
    static constexpr float inputLimit = 5.0f;

    using Points = std::array<float, numPoints>;

    /** Where an input falls between two points. It is the same in every table, so one serves for several. */
    struct Position
    {
        /** Inputs beyond the limit land on the end points. */
        explicit Position (float x)
        {
            constexpr auto last = numPoints - 1;
            const float fromStart = x > -inputLimit ? std::min (x, inputLimit) + inputLimit : 0.0f;
            const float exact = fromStart * (float) last / (2.0f * inputLimit);
            const int whole = (int) exact;

            below = (std::size_t) whole;
            above = std::min (below + 1, last);
            fraction = exact - (float) whole;
        }

        std::size_t below, above;
        float fraction;
    };

    float read (const Position& at) const { return blend (points[at.below], points[at.above], at.fraction); }

    Points points;

    /** The output gains that keep the level roughly steady from curve to curve, without drive and at full drive. */
    float lowDriveGain, highDriveGain;
};
