#pragma once

#include "engine/VexmorAudioProcessor.h"

/** Draws a toggle button as a switch of two halves. "Pre" is lit while the button is on, "Post" while it is off. */
class PrePostToggleLook final : public juce::LookAndFeel_V4
{
public:
    explicit PrePostToggleLook (const VexmorAudioProcessor& colourSource) : processor (colourSource) {}

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

private:
    const VexmorAudioProcessor& processor;
};
