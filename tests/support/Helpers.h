#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

/*  What tests of the sources and tests of the built module have in common. */

namespace juce
{
/** One turn of the message loop, which JUCE's own plug-in wrappers declare in the same way. */
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);

inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << text.quoted();
}

inline void PrintTo (const StringArray& texts, std::ostream* stream)
{
    *stream << texts.joinIntoString (" | ");
}

inline void PrintTo (const Rectangle<int>& rectangle, std::ostream* stream)
{
    *stream << rectangle.toString();
}

inline void PrintTo (const Colour& colour, std::ostream* stream)
{
    *stream << colour.toString();
}
} // namespace juce

/** Runs the message loop until the condition holds. The limit is generous, since only a failing test reaches it. */
inline bool waitUntil (const std::function<bool()>& condition, juce::uint32 limitMs = 20000)
{
    for (const auto start = juce::Time::getMillisecondCounter(); ! condition();)
    {
        if (juce::Time::getMillisecondCounter() - start > limitMs)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

inline void runMessageLoop (juce::uint32 milliseconds)
{
    waitUntil ([] { return false; }, milliseconds);
}

/** Delivers the messages that are waiting. */
inline void deliverMessages()
{
    bool delivered = false;
    juce::MessageManager::callAsync ([&delivered] { delivered = true; });
    waitUntil ([&delivered] { return delivered; });
}

inline juce::File homeFile (const juce::String& path)
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (path);
}

inline juce::File presetFile (const juce::String& path)
{
    return homeFile (".local/share/Quillfen/Vexmor/Presets").getChildFile (path);
}

inline juce::File settingsFile()
{
    return homeFile (".config/Quillfen/Vexmor.preferences");
}

inline void writeFile (const juce::File& file, const juce::String& text)
{
    ASSERT_TRUE (file.create() && file.replaceWithText (text, false, false, nullptr));
}

inline juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

inline void restore (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), (int) state.getSize());
}

inline juce::AudioBuffer<float> makeSine (double frequency, float peakDb, double sampleRate, int numSamples)
{
    juce::AudioBuffer<float> sine (2, numSamples);
    const double peak = juce::Decibels::decibelsToGain ((double) peakDb);

    for (int i = 0; i < numSamples; ++i)
        for (int channel = 0; channel < sine.getNumChannels(); ++channel)
            sine.setSample (
                channel, i,
                (float) (peak * std::sin (juce::MathConstants<double>::twoPi * frequency * i / sampleRate)));

    return sine;
}

/** The RMS level of the second half of the first channel, by when the detectors have settled. */
inline float settledLevelDb (const juce::AudioBuffer<float>& audio)
{
    const int half = audio.getNumSamples() / 2;
    return juce::Decibels::gainToDecibels (audio.getRMSLevel (0, half, half));
}

/** The largest difference between two signals in decibels below the peak of the first. Infinite if either has a NaN. */
inline double differenceDb (const juce::AudioBuffer<float>& expected, const juce::AudioBuffer<float>& actual)
{
    double largest = 0.0;

    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
    {
        for (int i = 0; i < expected.getNumSamples(); ++i)
        {
            const double difference =
                std::abs ((double) expected.getSample (channel, i) - actual.getSample (channel, i));
            largest = std::isnan (difference) ? HUGE_VAL : std::max (largest, difference);
        }
    }

    return largest == 0.0 ? -HUGE_VAL
                          : 20.0 * std::log10 (largest / expected.getMagnitude (0, expected.getNumSamples()));
}

/** Every component of a type under a parent, in the order in which they were added. */
template <typename Type>
std::vector<Type*> findAll (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findAll<Type> (*child), std::back_inserter (found));
    }

    return found;
}

inline juce::Image snapshotOf (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}
