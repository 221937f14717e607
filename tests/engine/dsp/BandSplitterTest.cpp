/*
 * Measures the three bands of a BandSplitter by sending an impulse through it, then checks their
 * sum and their crossover points. responseAt makes a new splitter for each call, so no filter
 * state passes from one frequency to the next. The last test runs a single Biquad on its own.
 */
#include "engine/dsp/BandSplitter.h"

#include <gtest/gtest.h>

#include <complex>

namespace
{
/** The complex gains of the three bands at a frequency, from their impulse responses. */
std::array<std::complex<double>, 3> responseAt (double frequency)
{
    constexpr int sampleRate = 48000;

    BandSplitter splitter;
    splitter.prepare (sampleRate, 1);
    splitter.setFrequencies (88.3f, 2500.0f);
    std::array<std::complex<double>, 3> response;

    // A quarter of a second, 12000 samples, is summed against a rotating unit vector, which gives
    // the Fourier transform at this one frequency.
    for (int i = 0; i < sampleRate / 4; ++i)
    {
        const auto bands = splitter.split (i == 0 ? 1.0f : 0.0f, 0);

        for (std::size_t band = 0; band < bands.size(); ++band)
            response[band] +=
                (double) bands[band] * std::polar (1.0, -2.0 * std::numbers::pi * frequency * i / sampleRate);
    }

    return response;
}

TEST (BandSplitter, TheBandsAddUpFlat)
{
    for (const double frequency : { 20.0, 88.3, 400.0, 2500.0, 9000.0, 20000.0 })
    {
        const auto [low, mid, high] = responseAt (frequency);
        EXPECT_NEAR (std::abs (low + mid + high), 1.0, 0.003) << frequency << " Hz";
    }
}

TEST (BandSplitter, NeighboursMeetSixDecibelsDown)
{
    EXPECT_NEAR (std::abs (responseAt (88.3)[0]), 0.5, 0.002);
    EXPECT_NEAR (std::abs (responseAt (88.3)[1]), 0.5, 0.002);
    EXPECT_NEAR (std::abs (responseAt (2500.0)[1]), 0.5, 0.002);
    EXPECT_NEAR (std::abs (responseAt (2500.0)[2]), 0.5, 0.002);
}

TEST (BandSplitter, DecaysWithoutDenormals)
{
    Biquad::State state;
    // 0.01 times 1.0e-37 is 1.0e-39, below the smallest normal float of about 1.18e-38, so it has
    // to become exactly 0.
    EXPECT_EQ ((Biquad { .b0 = 0.01f }.process (1.0e-37f, state)), 0.0f);
    EXPECT_EQ (state.y1, 0.0f);
}
} // namespace
