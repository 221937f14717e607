/*
 * Runs the processor without a window and keeps, for each parameter, the normalised value its
 * listeners were last told. Tests set parameters in their own units, render audio in blocks and
 * compare that record with the processor's values, which shows a change the host never heard of.
 * The functions at the end build saved states, including ones no processor would write.
 */
#pragma once

#include "engine/VexmorAudioProcessor.h"
#include "tests/support/Helpers.h"
#include "tools/host/Blocks.h"

#include <map>

/** Parameter values by id, in the parameters' own units, in the order in which to set them. */
using Settings = std::vector<std::pair<const char*, float>>;

/** The real processor, worked as a host would, with a record of what the host is told. */
struct Plugin final : private juce::AudioProcessorListener
{
    explicit Plugin (const Settings& settings = {})
    {
        /* Every index gets its entry before the listener is added. Later calls only write to
           existing atomics, so they may come from another thread while the map itself stays
           unchanged. */
        for (const auto* parameter : processor.getParameters())
            heardByHost[parameter->getParameterIndex()] = parameter->getValue();

        /* Added before the settings are applied, so that these are recorded too. */
        processor.addListener (this);
        set (settings);
    }

    /* The record is destroyed before the processor, which must not call back by then. */
    ~Plugin() override { processor.removeListener (this); }

    juce::RangedAudioParameter& parameter (juce::StringRef id) const { return *processor.apvts.getParameter (id); }
    float get (juce::StringRef id) const { return *processor.apvts.getRawParameterValue (id); }
    void set (juce::StringRef id, float value)
    {
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    void set (const Settings& settings)
    {
        for (const auto& [id, value] : settings)
            set (id, value);
    }

    void expectValues (const Settings& expected) const
    {
        for (const auto& [id, value] : expected)
            EXPECT_NEAR (get (id), value, 1.0e-6f) << id;
    }

    bool hostKnows (const juce::AudioProcessorParameter& p) const
    {
        /* Both sides are normalised from 0 to 1, unlike the values that get() returns. */
        return std::abs (heardByHost.at (p.getParameterIndex()) - p.getValue()) < 1.0e-6f;
    }

    bool hostIsUpToDate() const
    {
        return std::ranges::all_of (processor.getParameters(), [this] (const auto* p) { return hostKnows (*p); });
    }

    void prepare (double sampleRate = 48000.0, int numChannels = 2)
    {
        processor.setPlayConfigDetails (numChannels, numChannels, sampleRate, defaultBlockSize);
        processor.prepareToPlay (sampleRate, defaultBlockSize);
    }

    /* The buffer is taken by value, so the caller's copy keeps the input for comparison. */
    juce::AudioBuffer<float> render (juce::AudioBuffer<float> audio, int blockSize = defaultBlockSize)
    {
        processInBlocks (processor, audio, blockSize);
        return audio;
    }

    static constexpr int defaultBlockSize = 512;

    VexmorAudioProcessor processor;

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        heardByHost.at (index) = value;
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::map<int, std::atomic<float>> heardByHost;
};

/** Wraps any bytes as JUCE wraps a state's XML. */
inline juce::MemoryBlock stateBlob (const std::string& xml)
{
    juce::MemoryOutputStream blob;
    blob << "VC2!";
    blob.writeInt ((int) xml.size());
    /* The closing zero is written but not counted: "<a/>" gives a length of 4 and a blob of 4 + 4
       + 5 = 13 bytes. */
    blob.write (xml.c_str(), xml.size() + 1);
    return blob.getMemoryBlock();
}

/** XML that overflows the stack of a recursive parser. */
inline std::string deeplyNested (const std::string& rootTag)
{
    constexpr int depth = 140000;
    return "<" + rootTag + ">" + juce::String::repeatedString ("<a>", depth).toStdString()
           + juce::String::repeatedString ("</a>", depth).toStdString() + "</" + rootTag + ">";
}
