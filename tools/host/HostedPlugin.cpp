/*
 * Wraps the first plug-in that JUCE finds in a VST3 module; prepare must run before process,
 * because it sets the sample rate and the channel layout.
 */
#include "tools/host/HostedPlugin.h"

#include "tools/host/Blocks.h"

HostedPlugin::HostedPlugin (const juce::File& module)
{
    constexpr double rateUntilPrepared = 44100.0;

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, module.getFullPathName());

    // This text stands if the scan finds nothing; otherwise a failed load replaces it with JUCE's
    // own reason.
    juce::String error ("it holds no VST3 plug-in");

    if (! found.isEmpty())
        instance = format.createInstanceFromDescription (*found[0], rateUntilPrepared, blockSize, error);

    if (instance == nullptr)
        throw std::runtime_error (("Can't load " + module.getFullPathName() + ": " + error).toStdString());
}

void HostedPlugin::prepare (double sampleRate, int numChannels)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    // Released first, so that prepare can be called again and the layout doesn't change under a
    // plug-in that is ready to play.
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        throw std::runtime_error ("The plug-in does not take " + std::to_string (numChannels) + " channels");

    instance->prepareToPlay (sampleRate, blockSize);
}

void HostedPlugin::process (juce::AudioBuffer<float>& audio)
{
    processInBlocks (*instance, audio, blockSize);
}
