/*
 * Prepares a band's detectors and turns its settings into the ratios and gains that the per-sample
 * code works with. prepare() has to come first, since detect() picks a follower by channel. A
 * changed depth or expansion setting reaches the ratios only through update().
 */
#include "engine/dsp/BandDynamics.h"

namespace
{
// The reciprocal of the ratio moves in a straight line from 1 at depth 0 to its full value at
// depth 1. A ratio of 4 at depth 0.5 gives 4 / (0.5 * 3 + 1) = 1.6.
float ratioAtDepth (float ratio, float depth)
{
    return ratio / ((1.0f - depth) * (ratio - 1.0f) + 1.0f);
}
} // namespace

BandDynamics::BandDynamics (const BandParams* settings, const BandRatios& bandRatios)
    : params (settings),
      ratios (bandRatios)
{
}

void BandDynamics::prepare (float sampleRate, int numChannels, float attackMs, float releaseMs)
{
    followers.resize ((std::size_t) numChannels);

    for (auto& follower : followers)
        follower.prepare (sampleRate, attackMs, releaseMs, true);

    // One second of audio, since every channel updates the same peak holders.
    holdCount = (int) sampleRate * numChannels;

    // Nothing will write the right channel's meters, and they would stand where a stereo signal left them.
    if (numChannels < 2)
        for (auto* smoother : { &inputSmootherRight, &outputSmootherRight })
            smoother->rest();
}

void BandDynamics::setTimes (float attackMs, float releaseMs)
{
    for (auto& follower : followers)
        follower.setTimes (attackMs, releaseMs);
}

// Converting the decibels here spares each sample a power.
void BandDynamics::update()
{
    ratioBelow = ratioAtDepth (params->expansion ? ratios.ratioBelowExpansion : ratios.ratioBelowNormal, params->depth);
    ratioAbove = ratioAtDepth (params->expansion ? ratios.ratioAboveExpansion : ratios.ratioAboveNormal, params->depth);
    inputGain = decibelsToGain (params->inputGainDb);
    makeupGain = decibelsToGain (params->outputGainDb);
}

void BandDynamics::resetMeters()
{
    for (auto* meter :
         { &inputLevelLeft, &outputLevelLeft, &inputLevelRight, &outputLevelRight, &inputPeakHold, &outputPeakHold })
        meter->store (meterFloorDb, std::memory_order_relaxed);
}
