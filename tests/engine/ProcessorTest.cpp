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
        EXPECT_TRUE (parameter->isMetaParameter());
        const auto& id = dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID;
        parameter->setValueNotifyingHost (0.0f);

        if (plugin.get (id) == -1.0f)
            negative.add (id);
    }

    EXPECT_EQ (negative, juce::StringArray ("preGain", "postGain", "in", "out"));
}
} // namespace
