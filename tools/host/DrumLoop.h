#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Two seconds of decaying hits of bass, tone and noise, always the same. Each hit starts loud and dies away, so the
    loop crosses both default thresholds in every band. */
juce::AudioBuffer<float> makeDrumLoop (double sampleRate, int numChannels);
