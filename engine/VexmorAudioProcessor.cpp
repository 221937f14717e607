/*
 * Sets up the plug-in: the parameter tree is built first, the bands then look up their parameters
 * in it, and the listened ones are registered last. From then on a timer passes corrections made
 * in the listener on to the host.
 */
#include "engine/VexmorAudioProcessor.h"

#include "engine/Parameters.h"
#include "kit/PresetIds.h"

namespace
{
// A correction waits about 20 ms at most before the timer is due to announce it.
constexpr int announcementsPerSecond = 50;

ColourScheme mainColourScheme()
{
    return { .name = "Main",
             .background = juce::Colour (0xff273043),
             .foreground = juce::Colour (0xffeff6ee),
             .secondary = juce::Colour (0xff9197ae),
             .accent = juce::Colour (0xffbd3b3b) };
}
} // namespace

VexmorAudioProcessor::VexmorAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      apvts (*this, nullptr, stateType, createParameterLayout()),
      currentPresetName (QF::initPresetName),
      currentPresetId (QF::initPresetId),
      colourSchemes { mainColourScheme() },
      bands { Band (apvts, "Low", bandVoicings[0]), Band (apvts, "Mid", bandVoicings[1]),
              Band (apvts, "High", bandVoicings[2]) }
{
    for (const auto& definition : parameterDefinitions)
        if (definition.delivery == ParameterDefinition::listened)
            apvts.addParameterListener (definition.id, this);

    // Polled, because posting a message from the audio thread would take a lock.
    startTimerHz (announcementsPerSecond);
}

VexmorAudioProcessor::~VexmorAudioProcessor()
{
    // The callback uses the bands, which are destroyed before the Timer base class is.
    stopTimer();
}

bool VexmorAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    // Each channel is processed in place, so mono in with stereo out is refused.
    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layouts.getMainInputChannelSet() == output;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VexmorAudioProcessor();
}
