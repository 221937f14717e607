#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** One instance of a VST3 module, seen from the outside as any host sees it. Errors throw std::runtime_error. */
class HostedPlugin
{
public:
    static constexpr int blockSize = 512;

    /** Takes the path of the bundle or, on Windows, of the library inside it. */
    explicit HostedPlugin (const juce::File& module);

    void prepare (double sampleRate, int numChannels);

    /** Processes audio of any length in place, block by block. */
    void process (juce::AudioBuffer<float>& audio);

    juce::AudioPluginInstance& getInstance() { return *instance; }

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
