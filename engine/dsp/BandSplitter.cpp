#include "engine/dsp/BandSplitter.h"

namespace
{
bool isStableAt (float frequency, float sampleRate)
{
    return Biquad::butterworthLowPass (frequency, sampleRate).isStable()
           && Biquad::butterworthHighPass (frequency, sampleRate).isStable()
           && Biquad::crossoverAllPass (frequency, sampleRate).isStable();
}

/** The filters blow up from half the sample rate on, and also at megahertz rates, where single precision can no
    longer hold a low frequency's poles inside the unit circle. */
float realisableFrequency (float frequency, float sampleRate)
{
    const float highest = 0.45f * sampleRate;

    while (frequency > 0.0f && frequency < highest && ! isStableAt (frequency, sampleRate))
        frequency *= 2.0f;

    return std::min (frequency, highest);
}
} // namespace

void BandSplitter::prepare (float newSampleRate, int numChannels)
{
    channels.assign ((std::size_t) numChannels, {});
    lowPass1 = lowPass2 = highPass1 = highPass2 = allPass = {};
    sampleRate = newSampleRate;
    redesignPending = true;
}

void BandSplitter::setFrequencies (float lower, float upper)
{
    lower = realisableFrequency (lower, sampleRate);
    upper = realisableFrequency (upper, sampleRate);

    if (lower == frequency1 && upper == frequency2 && ! redesignPending)
        return;

    lowPass1 = Biquad::butterworthLowPass (lower, sampleRate);
    highPass1 = Biquad::butterworthHighPass (lower, sampleRate);
    lowPass2 = Biquad::butterworthLowPass (upper, sampleRate);
    highPass2 = Biquad::butterworthHighPass (upper, sampleRate);
    allPass = Biquad::crossoverAllPass (lower, sampleRate);

    frequency1 = lower;
    frequency2 = upper;
    redesignPending = false;
}
