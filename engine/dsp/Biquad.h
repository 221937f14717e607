#pragma once

#include "engine/dsp/SampleMath.h"

/** The coefficients of a second-order filter section in direct form I, with a0 normalised to 1.
    The memory is kept apart, so that one design serves many sections. Frequencies are in Hz and must lie below half
    the sample rate. */
struct Biquad
{
    /** The last two inputs and outputs of one section on one channel. */
    struct State
    {
        float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    };

    static Biquad butterworthLowPass (float frequency, float sampleRate);
    static Biquad butterworthHighPass (float frequency, float sampleRate);

    /** Has the phase of the two halves of a fourth-order Linkwitz-Riley crossover, summed. */
    static Biquad crossoverAllPass (float frequency, float sampleRate);

    /** True if both poles lie inside the unit circle. */
    bool isStable() const;

    float process (float x, State& state) const
    {
        const float y = flushDenormal (state.x1 * b1 + x * b0 + b2 * state.x2 - state.y1 * a1 - state.y2 * a2);
        state = { x, state.x1, y, state.y1 };
        return y;
    }

    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
};
