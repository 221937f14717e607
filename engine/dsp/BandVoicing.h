#pragma once

#include <array>
#include <cstddef>

/** Below the bottom threshold and above the top one, a level's distance from the threshold is divided by a ratio:
    more than 1 compresses, less than 1 expands. */
struct BandRatios
{
    float ratioBelowNormal, ratioAboveNormal, ratioBelowExpansion, ratioAboveExpansion;
};

/** The fixed character of one band. The times are scaled by the Speed control, the gains by Depth. */
struct BandVoicing
{
    static constexpr float attackMs = 47.8f;
    static constexpr float inputGainDb = 5.2f;
    static constexpr float expansionInputGainDb = 0.0f;
    static constexpr float expansionMakeupDb = -5.2f;

    float releaseMs, makeupDb;
    BandRatios ratios;
};

/** Low, Mid and High: every list of bands has this order. */
inline constexpr std::array bandVoicings {
    BandVoicing { 282.0f, 10.3f, { 4.17f, 66.7f, 1.0f / 7.17f, 1.0f / 1.5f } },
    BandVoicing { 282.0f, 5.7f, { 4.17f, 66.7f, 1.0f / 5.57f, 1.0f / 1.5f } },
    BandVoicing { 132.0f, 10.3f, { 4.17f, 1000.0f, 1.0f / 4.37f, 1.0f / 1.5f } },
};

inline constexpr std::size_t numBands = bandVoicings.size();

inline constexpr float lowerCrossoverHz = 88.3f, upperCrossoverHz = 2500.0f;
