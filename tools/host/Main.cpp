// A small host for development: plays a WAV file or a drum loop through a VST3 module and writes the result.

#include "tools/host/DrumLoop.h"
#include "tools/host/PluginWindow.h"

#include <iostream>

namespace
{
constexpr const char* usage = "Usage: vexmor_host [--window] MODULE OUTPUT.wav [INPUT.wav]";

void printLevels (const char* title, const juce::AudioBuffer<float>& audio)
{
    // Powers are averaged, not levels: channels with an RMS of 0.3 and 0.4 give (0.09 + 0.16) / 2
    // = 0.125, whose root is 0.354, or about -9 dB.
    float meanSquare = 0.0f;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        meanSquare += juce::square (audio.getRMSLevel (channel, 0, audio.getNumSamples()));

    const auto inDecibels = [] (float gain)
    { return juce::Decibels::toString (juce::Decibels::gainToDecibels (gain)); };

    std::cout << title << "peak " << inDecibels (audio.getMagnitude (0, audio.getNumSamples())) << ", RMS "
              << inDecibels (std::sqrt (meanSquare / (float) audio.getNumChannels())) << '\n';
}

void showWindow (HostedPlugin& plugin, const Recording& loop)
{
    constexpr int pollMs = 50;

    // Without a display there is nothing to close, and the output file is already written by now.
    if (juce::Desktop::getInstance().isHeadless())
        return;

    std::cout << "Close the window to finish." << std::endl;

    // The dispatch loop returns after each poll so that wasClosed is looked at again. Leaving the
    // loop destroys the window, whose thread stops and joins while the plug-in still exists.
    for (PluginWindow window (plugin, loop); ! window.wasClosed();)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (pollMs);
}

void run (juce::ArgumentList arguments)
{
    constexpr double drumLoopRate = 48000.0;
    // Taken out first, so that the count and the positions below hold only paths, wherever the
    // option stood.
    const bool wantsWindow = arguments.removeOptionIfFound ("--window");

    if (arguments.size() != 2 && arguments.size() != 3)
        throw std::runtime_error (usage);

    const auto outputFile = arguments[1].resolveAsFile();
    // The input is held in memory before anything is written, so the output may name the same
    // file.
    const auto input = arguments.size() == 3 ? readWav (arguments[2].resolveAsFile())
                                             : Recording { makeDrumLoop (drumLoopRate, 2), drumLoopRate };

    HostedPlugin plugin (arguments[0].resolveAsFile());
    plugin.prepare (input.sampleRate, input.audio.getNumChannels());

    // A copy, because processing is in place and the untouched input is still needed for the
    // levels and the window.
    auto output = input;
    plugin.process (output.audio);
    writeWav (outputFile, output);

    printLevels ("Before: ", input.audio);
    printLevels ("After:  ", output.audio);
    std::cout << "Wrote " << outputFile.getFullPathName() << std::endl;

    if (wantsWindow)
        showWindow (plugin, input);
}
} // namespace

int main (int argc, char* argv[])
{
    // Declared outside the try block, so that JUCE outlives the plug-in and the window that run
    // creates.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    juce::StringArray arguments;

    // Starts at 1 to skip the program's own name. The plain String constructor expects ASCII,
    // while this call also takes UTF-8 paths.
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::createStringFromData (argv[i], (int) std::strlen (argv[i])));

    try
    {
        run ({ "vexmor_host", arguments });
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
