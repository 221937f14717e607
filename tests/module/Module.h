#pragma once

#include "tests/support/Helpers.h"
#include "tools/host/DrumLoop.h"
#include "tools/host/HostedPlugin.h"

/** The built module in our host, prepared for stereo. Parameters go by their names and by values from 0 to 1. */
struct Module : HostedPlugin
{
    static constexpr double sampleRate = 48000.0;

    Module() : HostedPlugin (juce::File (VEXMOR_MODULE)) { prepare (sampleRate, 2); }

    juce::AudioProcessorParameter& parameter (const juce::String& name)
    {
        for (auto* candidate : getInstance().getParameters())
            if (candidate->getName (100) == name)
                return *candidate;

        throw std::invalid_argument ("No parameter is named " + name.toStdString());
    }

    float get (const juce::String& name) { return parameter (name).getValue(); }

    /** The plug-in gets the value with the next block, as it does automation. */
    void set (const juce::String& name, float value) { parameter (name).setValueNotifyingHost (value); }

    juce::AudioBuffer<float> render (juce::AudioBuffer<float> audio = makeSine (1000.0, -12.0f, sampleRate, blockSize))
    {
        process (audio);
        return audio;
    }

    /** Waits until the host holds a value. */
    testing::AssertionResult hears (const juce::String& name, float value, float tolerance = 1.0e-5f)
    {
        if (waitUntil ([&] { return std::abs (get (name) - value) < tolerance; }))
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << name << " is " << get (name) << ", not " << value;
    }
};
