#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/*  Whole WAV files in memory. Errors throw std::runtime_error. */

struct Recording
{
    juce::AudioBuffer<float> audio;
    double sampleRate;
};

Recording readWav (const juce::File& file);

/** Writes 32-bit floats, so that nothing is rounded or clipped. */
void writeWav (const juce::File& file, const Recording& recording);
