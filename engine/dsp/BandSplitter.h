#pragma once

#include "engine/dsp/Biquad.h"

#include <array>
#include <cstddef>
#include <vector>

/** Splits a signal into three bands whose sum has a flat response, with two fourth-order Linkwitz-Riley crossovers.
    Call prepare(), then setFrequencies(), while no audio runs; split() belongs to the audio thread. */
class BandSplitter
{
public:
    /** Allocates silent filter memory. The splitter is mute until setFrequencies() follows. */
    void prepare (float newSampleRate, int numChannels);

    /** Sets the lower and the upper crossover, in Hz, and keeps the filter memory.
        A frequency that can't be realised at the sample rate is moved to one that can. */
    void setFrequencies (float lower, float upper);

    /** Returns the low, the mid and the high band of one sample on one of the prepared channels. */
    std::array<float, 3> split (float x, int channel)
    {
        auto& memory = channels[(std::size_t) channel];
        const float lowAndMid = filterSample (x, lowPass2, memory.lowPass2StateA, memory.lowPass2StateB);
        const float highPart = filterSample (x, highPass2, memory.highPass2StateA, memory.highPass2StateB);

        return { filterSample (lowAndMid, lowPass1, memory.lowPass1StateA, memory.lowPass1StateB),
                 filterSample (lowAndMid, highPass1, memory.highPass1StateA, memory.highPass1StateB),
                 allPassSample (highPart, memory) };
    }

private:
    struct ChannelMemory
    {
        Biquad::State lowPass1StateA, lowPass1StateB, lowPass2StateA, lowPass2StateB;
        Biquad::State highPass1StateA, highPass1StateB, highPass2StateA, highPass2StateB;
        Biquad::State allPassState;
    };

    /** Two equal Butterworth sections in a row make one half of a crossover. */
    static float filterSample (float x, const Biquad& section, Biquad::State& stateA, Biquad::State& stateB)
    {
        return section.process (section.process (x, stateA), stateB);
    }

    /** Gives the high band the phase that the lower crossover gives the other two. */
    float allPassSample (float x, ChannelMemory& memory) const { return allPass.process (x, memory.allPassState); }

    float sampleRate = 44100.0f;
    float frequency1 = 0.0f, frequency2 = 0.0f;
    bool redesignPending = false;
    Biquad lowPass1, lowPass2, highPass1, highPass2, allPass;
    std::vector<ChannelMemory> channels;
};
