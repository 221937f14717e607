/*
 * Renders sines and drum loops through the plugin and judges the samples and meters. Some tests
 * compare with fixed levels, one runs PlainModel beside the processor and demands equality after
 * each block, and others look at broken input, odd sample rates and repeated preparation. The
 * helpers gather the processor's meters in the order that PlainModel uses, so that whole arrays
 * can be compared.
 */
#include "tests/engine/PlainModel.h"
#include "tests/support/Plugin.h"
#include "tools/host/DrumLoop.h"

namespace
{
// The order has to match PlainModel::meters: left input and output, the same for the right, then
// the two peaks.
std::array<float, 6> metersOf (const BandDynamics& band)
{
    return { band.inputLevelLeft,   band.outputLevelLeft, band.inputLevelRight,
             band.outputLevelRight, band.inputPeakHold,   band.outputPeakHold };
}

std::array<std::array<float, 6>, 3> metersOf (const VexmorAudioProcessor& p)
{
    return { metersOf (p.lowDynamics), metersOf (p.midDynamics), metersOf (p.highDynamics) };
}

std::array<float, 4> levelsOf (const VexmorAudioProcessor& p)
{
    return { p.inputNegativeLevel, p.inputPositiveLevel, p.outputNegativeLevel, p.outputPositiveLevel };
}

bool isBounded (const juce::AudioBuffer<float>& audio, float limit)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! (std::abs (audio.getSample (channel, i)) < limit))
                return false;

    return true;
}

void automateAtRandom (Plugin& plugin, juce::Random& random)
{
    const auto& parameters = plugin.processor.getParameters();
    auto& parameter = *parameters[random.nextInt (parameters.size())];
    // A switch goes on in one case out of four, as frequent bypasses and solos would leave little
    // sound to compare. Other parameters land on one of their ends about as often.
    const float atAnEnd = (float) random.nextInt (2), mostlyOff = random.nextInt (4) == 0 ? 1.0f : 0.0f;
    parameter.setValueNotifyingHost (parameter.isBoolean()     ? mostlyOff
                                     : random.nextInt (4) == 0 ? atAnEnd
                                                               : random.nextFloat());

    // Two times in forty the three bypasses move together, 0 for off and 1 for on. Single moves
    // would seldom reach the state in which the crossover is skipped.
    if (const int chance = random.nextInt (40); chance < 2)
        for (const auto* id : { "bypassLow", "bypassMid", "bypassHigh" })
            plugin.set (id, (float) chance);
}

TEST (Sound, SinesComeOutAtTheirKnownLevels)
{
    // The peak of a sine lies 3.01 dB above its RMS level, so -12 dB goes in at -15.01 dB RMS and
    // comes out at -21.71 with the default settings.
    const struct
    {
        double frequency;
        float peakDb;
        Settings settings;
        float rmsDb;
    } cases[] {
        { 50.0, -60.0f, {}, -33.78f },
        { 1000.0, -40.0f, {}, -28.76f },
        { 1000.0, -12.0f, {}, -21.71f },
        { 8000.0, -12.0f, {}, -24.68f },
        { 1000.0, -12.0f, { { "expansionMid", 1.0f } }, -11.00f },
        { 1000.0, -12.0f, { { "depth", 0.5f }, { "speed", 0.0f } }, -18.40f },
        { 1000.0, -12.0f, { { "mix", 0.5f }, { "preDist", 1.0f }, { "preDrive", 1.0f } }, -18.00f },
    };

    for (const auto& c : cases)
    {
        Plugin plugin (c.settings);
        plugin.prepare();
        EXPECT_NEAR (settledLevelDb (plugin.render (makeSine (c.frequency, c.peakDb, 48000.0, 96000))), c.rmsDb, 0.02f);
    }
}

TEST (Sound, SamplesAndMetersMatchThePlainModelUnderAutomation)
{
    const struct
    {
        float sampleRate;
        int numChannels, largestBlock;
        bool automated;
    } cases[] { { 8000.0f, 2, 512, false },
                { 8000.0f, 1, 3, true },
                { 22050.0f, 2, 70, true },
                { 44100.0f, 2, 300, true },
                { 192000.0f, 1, 2000, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.sampleRate);
        // A fixed seed for each case makes a failure repeatable.
        juce::Random random (c.largestBlock);
        Plugin plugin;
        plugin.prepare (c.sampleRate, c.numChannels);
        PlainModel model (plugin.processor.apvts, c.sampleRate, c.numChannels);

        // Ends in silence, the last channel first, so that the peaks fall and the metered channel changes.
        auto input = makeDrumLoop (c.sampleRate, c.numChannels);
        const int length = std::min (input.getNumSamples(), 50000);
        // With a length of 50000 the last channel is silent from 16666 for 4166 samples, and both
        // are silent from 41666 to the end.
        input.clear (c.numChannels - 1, length / 3, length / 12);
        input.clear (length * 5 / 6, length / 6);

        for (int start = 0, size = 0; start < length; start += size)
        {
            if (c.automated)
                automateAtRandom (plugin, random);

            size = std::min (1 + random.nextInt (c.largestBlock), length - start);
            // Expected points into input instead of owning samples, and the model overwrites it.
            // The copy for the plugin must therefore be made first.
            juce::AudioBuffer<float> expected (input.getArrayOfWritePointers(), c.numChannels, start, size), copy;
            copy.makeCopyOf (expected);
            const auto actual = plugin.render (std::move (copy), size);

            // Flushes denormals to zero in the model's arithmetic. In the fading tails of the
            // silent stretches, keeping them would give other results than flushing them.
            const juce::ScopedNoDenormals noDenormals;
            model.process (expected);

            // Minus infinity decibels means no difference at all, not just a small one.
            ASSERT_EQ (differenceDb (expected, actual), -HUGE_VAL) << "at sample " << start;
            ASSERT_EQ (metersOf (plugin.processor), model.meters) << "at sample " << start;
            ASSERT_EQ (levelsOf (plugin.processor), model.levels) << "at sample " << start;
        }
    }
}

TEST (Sound, RecoversFromABrokenSample)
{
    const auto sine = makeSine (1000.0, -12.0f, 48000.0, 48000);
    const Settings settings { { "in", 1.0f }, { "preDist", 0.5f }, { "expansionMid", 1.0f } };

    Plugin undisturbed (settings);
    undisturbed.prepare();
    const float normalDb = settledLevelDb (undisturbed.render (sine));

    // As a float, 1e30 overflows when it is squared, while -1e12 squares to 1e24 and stays finite,
    // so both kinds of huge value are tried.
    for (const float broken : { NAN, INFINITY, -INFINITY, 1.0e30f, -1.0e12f })
    {
        SCOPED_TRACE (broken);
        Plugin plugin (settings);
        plugin.prepare();

        auto input = sine;
        // 47000 samples follow, time enough for filters and envelopes to return to the undisturbed
        // level.
        input.setSample (0, 1000, broken);
        const auto output = plugin.render (input);

        EXPECT_TRUE (isBounded (output, 1000.0f));
        EXPECT_NEAR (settledLevelDb (output), normalDb, 0.01f);
        EXPECT_NEAR (plugin.processor.midDynamics.outputLevelLeft, undisturbed.processor.midDynamics.outputLevelLeft,
                     0.01f);
    }
}

TEST (Sound, StaysBoundedAtAnySampleRate)
{
    const auto input = makeDrumLoop (48000.0, 2);

    // Several rates put a corner of the crossover at or beyond half the rate: 2500 Hz is exactly
    // half of 5000, and 150 Hz is less than twice 88.3.
    for (const double sampleRate : { 1.0e-50, 1.0, 150.0, 1000.0, 4000.0, 5000.0, 768000.0, 3.0e6, 1.0e7, 1.0e12 })
    {
        // Without depth the output is the sum of the bands, so no compressor can hide a crossover that runs away.
        Plugin plugin (Settings { { "depth", 0.0f } });
        plugin.prepare (sampleRate);
        EXPECT_TRUE (isBounded (plugin.render (input), 4.0f)) << sampleRate << " Hz";
    }
}

TEST (Sound, WhatWasNotPreparedPassesThrough)
{
    const auto input = makeSine (1000.0, -12.0f, 48000.0, 1024);
    Plugin plugin;
    EXPECT_EQ (differenceDb (input, plugin.render (input)), -HUGE_VAL);

    plugin.prepare (48000.0, 1);
    // Announces two channels without preparing again. The first is processed, and the second, for
    // which nothing was prepared, must come out unchanged.
    plugin.processor.setPlayConfigDetails (2, 2, 48000.0, Plugin::defaultBlockSize);
    const auto output = plugin.render (input);
    EXPECT_NE (output.getSample (0, 1000), input.getSample (0, 1000));
    EXPECT_TRUE (std::equal (input.getReadPointer (1), input.getReadPointer (1) + 1024, output.getReadPointer (1)));
}

TEST (Sound, PreparingAgainStartsFromSilenceAtTheCurrentSpeed)
{
    const auto input = makeDrumLoop (8000.0, 2);
    Plugin fresh (Settings { { "speed", 0.3f } }), used;
    fresh.prepare (8000.0);

    used.prepare (96000.0, 1);
    used.render (makeDrumLoop (8000.0, 1));
    // The speed changes with no block rendered after it, so prepare() has to pick it up by itself.
    // Equality with the fresh instance also rules out remains of the other rate and channel count.
    used.set ("speed", 0.3f);
    used.prepare (8000.0);

    EXPECT_EQ (differenceDb (fresh.render (input), used.render (input)), -HUGE_VAL);
}
} // namespace
