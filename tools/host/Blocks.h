#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Plays audio of any length through a processor, in place and block by block. */
inline void processInBlocks (juce::AudioProcessor& processor, juce::AudioBuffer<float>& audio, int blockSize)
{
    juce::MidiBuffer noMidi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        const int length = std::min (blockSize, audio.getNumSamples() - start);
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
        processor.processBlock (block, noMidi);
    }
}
