// The signal path. Everything here but prepareToPlay() runs on the audio thread.

#include "engine/Parameters.h"
#include "engine/VexmorAudioProcessor.h"

namespace
{
/** A distortion stage is skipped up to this amount. */
constexpr float negligibleAmount = 0.00001f;

/** Silences samples that can't be audio, since a single one would stay in the filters and detectors for good.
    Returns true if any sound is left. */
bool removeBrokenSamples (std::span<float> samples)
{
    constexpr float loudestSample = 1.0e5f; // 100 dB above full scale
    bool hasSound = false;

    for (auto& sample : samples)
    {
        sample = std::abs (sample) <= loudestSample ? sample : 0.0f; // a NaN fails the comparison too
        // Tested after the replacement, so a channel holding nothing but broken samples counts as
        // silent.
        hasSound |= sample != 0.0f;
    }

    return hasSound;
}

void applyGain (std::span<float> samples, float gain)
{
    for (auto& sample : samples)
        sample *= gain;
}

void distort (std::span<float> samples, const Waveshaper& shaper, float mix)
{
    for (auto& sample : samples)
        sample = blend (sample, shaper.processSample (sample), mix);
}

void followHalves (std::span<const float> samples, EnvelopeFollower& negativeFollower,
                   EnvelopeFollower& positiveFollower, std::atomic<float>& negativeLevel,
                   std::atomic<float>& positiveLevel)
{
    float negative = 0.0f, positive = 0.0f;

    for (const float sample : samples)
    {
        negative = negativeFollower.process (std::clamp (sample, -1.0f, 0.0f));
        positive = positiveFollower.process (std::clamp (sample, 0.0f, 1.0f));
    }

    negativeLevel.store (-negative, std::memory_order_relaxed);
    positiveLevel.store (positive, std::memory_order_relaxed);
}

// The thresholds become decibels here, 0.75 giving 0.75 * 80 - 80 = -20. Depth scales the gains in
// decibels, so at depth 0 both are 0 dB. With expansion on, all bands share one make-up figure
// instead of using that of their own voicing.
void readBandParameters (Band& band, float depth, bool anySoloActive)
{
    const bool expansion = band.expansion != 0.0f;

    band.params = { .bottomDb = ThresholdPair::toDecibels (band.thresholds.bottom.get()),
                    .topDb = ThresholdPair::toDecibels (band.thresholds.top.get()),
                    .expansion = expansion,
                    .soloed = band.solo.get() != 0.0f,
                    .anySoloActive = anySoloActive,
                    .bypass = band.bypass != 0.0f,
                    .inputGainDb = depth * (expansion ? BandVoicing::expansionInputGainDb : BandVoicing::inputGainDb),
                    .outputGainDb = depth * (expansion ? BandVoicing::expansionMakeupDb : band.voicing.makeupDb),
                    .depth = depth };
}
} // namespace

void VexmorAudioProcessor::prepareToPlay (double sampleRate, int)
{
    constexpr double lowestRate = 1.0, highestRate = 1.0e8; // far beyond audio, but safe to compute with
    constexpr float levelAttackMs = 0.0f, levelReleaseMs = 150.0f;

    const auto rate = (float) std::clamp (sampleRate, lowestRate, highestRate);
    numPreparedChannels = getTotalNumOutputChannels();
    appliedSpeedScale = speedScale;

    // After a change from stereo to mono the index could still be 1, and no channel would feed the
    // curve meters.
    if (meterChannel >= numPreparedChannels)
        meterChannel = 0;

    // prepare() stores the rate that setFrequencies() designs for and marks the filters as needing
    // a redesign, so it has to come first.
    splitter.prepare (rate, numPreparedChannels);
    splitter.setFrequencies (lowerCrossoverHz, upperCrossoverHz);

    for (auto& band : bands)
        band.dynamics.prepare (rate, numPreparedChannels, appliedSpeedScale * BandVoicing::attackMs,
                               appliedSpeedScale * band.voicing.releaseMs);

    for (auto* follower :
         { &inputNegativeFollower, &inputPositiveFollower, &outputNegativeFollower, &outputPositiveFollower })
        follower->prepare (rate, levelAttackMs, levelReleaseMs, false);

    // Set last, because processBlock() leaves the buffer untouched until it sees this.
    prepared = true;
}

void VexmorAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (! prepared)
        return;

    const juce::ScopedNoDenormals noDenormals;
    // The smallest count wins, so neither the buffer nor the detectors are indexed past their last
    // channel.
    const int numChannels = std::min ({ buffer.getNumChannels(), getTotalNumInputChannels(), numPreparedChannels });
    const auto samplesOf = [&buffer] (int channel)
    { return std::span (buffer.getWritePointer (channel), (std::size_t) buffer.getNumSamples()); };

    // The curve views show the last channel that has sound.
    for (int channel = 0; channel < numChannels; ++channel)
        if (removeBrokenSamples (samplesOf (channel)))
            meterChannel = channel;

    // The order matters: readParameters() fills each band's params, from which update() then
    // derives the ratios and gains for the whole block.
    readParameters();
    updateDetectorTimes();

    for (auto& band : bands)
        band.dynamics.update();

    preShaper.update();
    postShaper.update();

    for (int channel = 0; channel < numChannels; ++channel)
        processChannel (samplesOf (channel), channel);
}

void VexmorAudioProcessor::readParameters()
{
    const float depth = depthValue;
    // Found before the loop, since whether a band is muted depends on the solos of the others.
    const bool anySoloActive = std::ranges::any_of (bands, [] (const Band& band) { return band.solo.get() != 0.0f; });

    for (auto& band : bands)
        readBandParameters (band, depth, anySoloActive);

    allBandsBypassed = std::ranges::all_of (bands, [] (const Band& band) { return band.params.bypass; });

    mixAmount = mixValue;
    inputGain = blend (1.0f, bipolarGain (inValue, inOutRangeDb), mixAmount);
    outputGain = blend (1.0f, bipolarGain (outValue, inOutRangeDb), mixAmount);
    preActive = preShaperParams.amount > negligibleAmount;
    postActive = postShaperParams.amount > negligibleAmount;
}

// Done here rather than in the listener, which could otherwise walk the detectors while prepareToPlay() rebuilds them.
void VexmorAudioProcessor::updateDetectorTimes()
{
    const float scale = speedScale;

    // exchange() stores the new scale and returns the old one, so the detectors' times are worked
    // out again only when the speed has moved.
    if (std::exchange (appliedSpeedScale, scale) == scale)
        return;

    for (auto& band : bands)
        band.dynamics.setTimes (scale * BandVoicing::attackMs, scale * band.voicing.releaseMs);
}

// Cuts the channel into passes of at most 64 samples: 150 become 64, 64 and 22, or 1, 64, 64 and
// 21 when the bypass has just changed.
void VexmorAudioProcessor::processChannel (std::span<float> samples, int channel)
{
    while (! samples.empty())
    {
        // Bypassing all bands takes effect one sample late, and so does its end. That sample rests the band meters.
        const auto length = bypassLatch != allBandsBypassed ? 1 : std::min (passLength, samples.size());

        processPass (samples.first (length), channel);
        bypassLatch = allBandsBypassed;
        samples = samples.subspan (length);
    }
}

void VexmorAudioProcessor::processPass (std::span<float> samples, int channel)
{
    applyGain (samples, inputGain);

    if (channel == meterChannel)
        followHalves (samples, inputNegativeFollower, inputPositiveFollower, inputNegativeLevel, inputPositiveLevel);

    if (preActive)
        distort (samples, preShaper, mixAmount);

    // The latch, not allBandsBypassed, decides here, which gives the delay of one sample. The
    // splitter is skipped along with the dynamics.
    if (! bypassLatch)
        processBands (samples, channel);

    // Measured before the post distortion and the output gain, so neither moves these levels.
    if (channel == meterChannel)
        followHalves (samples, outputNegativeFollower, outputPositiveFollower, outputNegativeLevel,
                      outputPositiveLevel);

    if (postActive)
        distort (samples, postShaper, mixAmount);

    applyGain (samples, outputGain);
}

// Takes at most passLength samples, the size of each row of bandSamples. The rows are shared by
// all channels, which works because a pass is summed back before the next one begins.
void VexmorAudioProcessor::processBands (std::span<float> samples, int channel)
{
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const auto parts = splitter.split (samples[i], channel);

        for (std::size_t band = 0; band < numBands; ++band)
            bandSamples[band][i] = parts[band];
    }

    for (std::size_t band = 0; band < numBands; ++band)
        applyDynamics (std::span (bandSamples[band]).first (samples.size()), bands[band].dynamics, channel);

    const auto& [low, mid, high] = bandSamples;

    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (low[i] + mid[i]) + high[i];
}

// levelsDb starts uninitialised, and only the entries written by the first loop are read. That
// loop has to finish before the second one overwrites the samples it detects from.
void VexmorAudioProcessor::applyDynamics (std::span<float> samples, BandDynamics& dynamics, int channel) const
{
    std::array<float, passLength> levelsDb;

    for (std::size_t i = 0; i < samples.size(); ++i)
        levelsDb[i] = dynamics.detect (samples[i], channel);

    // The band is mixed with its own dry signal, which has been through the same filters and so is in phase.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = blend (samples[i], dynamics.processSample (samples[i], levelsDb[i], channel), mixAmount);
}
