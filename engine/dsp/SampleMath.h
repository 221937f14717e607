#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

/*  The arithmetic that the whole signal path shares.

    Projects have to sound tomorrow as they do today, so rounding is part of the sound: the engine works in single
    precision in exactly the order written, and takes logarithms and powers in double precision before rounding back.
*/

/** The lowest level that is detected and the deepest cut that is applied. */
inline constexpr float silenceDb = -96.0f;

/** Fades from one value (amount 0) to another (amount 1), arriving exactly. */
inline float blend (float from, float to, float amount)
{
    return amount >= 1.0f ? to : to * amount + (1.0f - amount) * from;
}

inline float decibelsToGain (float decibels)
{
    // A good deal cheaper than pow, and the same once rounded to float.
    const double exponent = std::max (silenceDb, decibels) / 20.0f;
    return (float) std::exp2 (exponent * (std::numbers::ln10 / std::numbers::ln2));
}

inline float gainToDecibels (float gain)
{
    constexpr float silenceGain = 1.584e-5f;

    if (gain <= silenceGain)
        return silenceDb;

    // A good deal cheaper than log10, and the same once rounded to float.
    return 20.0f * (float) (std::log ((double) gain) * std::numbers::log10e);
}

/** The gain of a control whose travel from -1 to 1 spans -rangeDb to rangeDb. A boost undoes the equal cut. */
inline float bipolarGain (float position, float rangeDb)
{
    const float cut = decibelsToGain (-rangeDb * std::abs (position));
    return position >= 0.0f ? 1.0f / cut : cut;
}

/** Keeps a decaying memory out of the denormal range, where processors slow to a crawl. */
inline float flushDenormal (float value)
{
    // Tested on the bits, where zero wraps round to the top: one branch, which silence doesn't take either.
    constexpr auto largestDenormal = std::bit_cast<std::uint32_t> (std::numeric_limits<float>::min()) - 1;

    if (std::bit_cast<std::uint32_t> (std::abs (value)) - 1 < largestDenormal) [[unlikely]]
        return 0.0f;

    return value;
}
