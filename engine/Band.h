#pragma once

#include "engine/ThresholdPair.h"
#include "engine/dsp/BandDynamics.h"

/** Everything that the processor keeps for one of its three bands: the parameters, what they come to for the current
    block, and the unit that works with that. */
struct Band
{
    Band (juce::AudioProcessorValueTreeState& state, const juce::String& bandName, const BandVoicing& bandVoicing)
        : name (bandName),
          voicing (bandVoicing),
          thresholds (state, name),
          solo (state, "solo" + name),
          expansion (*state.getRawParameterValue ("expansion" + name)),
          bypass (*state.getRawParameterValue ("bypass" + name))
    {
    }

    const juce::String name;
    const BandVoicing voicing;

    ThresholdPair thresholds;
    LinkedParameter solo;
    const std::atomic<float>& expansion;
    const std::atomic<float>& bypass;

    BandParams params;
    BandDynamics dynamics { &params, voicing.ratios };
};
