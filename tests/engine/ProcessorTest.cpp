/*
 * Checks what a host learns from the processor and what remains after a change of layout: mono or
 * stereo with equal input and output, the ranges and order of the parameters, and meters that fall
 * back to rest.
 */
#include "tests/support/Plugin.h"

namespace
{
TEST (Processor, TakesMonoOrStereoButNoMixture)
{
    using Set = juce::AudioChannelSet;
    const VexmorAudioProcessor processor;
    const auto takes = [&] (const Set& in, const Set& out) {
        return processor.isBusesLayoutSupported ({ { in }, { out } });
    };

    EXPECT_TRUE (takes (Set::mono(), Set::mono()));
    EXPECT_TRUE (takes (Set::stereo(), Set::stereo()));
    EXPECT_FALSE (takes (Set::mono(), Set::stereo()));
    EXPECT_FALSE (takes (Set::stereo(), Set::mono()));
    EXPECT_FALSE (takes (Set::create5point1(), Set::create5point1()));
}

TEST (Processor, OnlyTheFourGainsGoNegative)
{
    Plugin plugin;
    juce::StringArray negative;

    for (auto* parameter : plugin.processor.getParameters())
    {
        // Moving one linked parameter can change others, which is what a host is told by this
        // flag.
        EXPECT_TRUE (parameter->isMetaParameter());
        const auto& id = dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID;
        parameter->setValueNotifyingHost (0.0f);

        // A normalised 0 is the lower end of the range, so reading -1 here reveals a range that
        // goes below zero.
        if (plugin.get (id) == -1.0f)
            negative.add (id);
    }

    EXPECT_EQ (negative, juce::StringArray ("preGain", "postGain", "in", "out"));
}

TEST (Processor, NoMeterKeepsItsLevelAfterAChangeToMono)
{
    Plugin plugin;
    plugin.prepare();
    plugin.render (makeSine (1000.0, -12.0f, 48000.0, 4800));

    // Mono audio cannot bring the right-hand meters down again, so the old levels have to go by
    // other means.
    plugin.prepare (48000.0, 1);
    juce::AudioBuffer<float> silence (1, 48000);
    silence.clear();
    plugin.render (silence);

    const auto& mid = plugin.processor.midDynamics;
    EXPECT_LE (std::max<float> (mid.inputLevelLeft, mid.inputLevelRight), meterFloorDb);
    EXPECT_LE (std::max<float> (mid.outputLevelLeft, mid.outputLevelRight), meterFloorDb);
    EXPECT_EQ (plugin.processor.inputPositiveLevel, 0.0f);
}
} // namespace
