#pragma once

#include "engine/VexmorAudioProcessor.h"

/** Draws a two-value slider as two lines, shaded beyond them, in a frame that rounds off what lies beneath. */
class ThresholdSliderLook final : public juce::LookAndFeel_V4
{
public:
    explicit ThresholdSliderLook (const VexmorAudioProcessor& colourSource) : processor (colourSource) {}

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    /** None, so that the thresholds share the meters' scale over the slider's whole height. */
    int getSliderThumbRadius (juce::Slider&) override { return 0; }

    /** The rounding of the frame at its latest drawing. */
    float frameSize = 0.0f;

private:
    const VexmorAudioProcessor& processor;
};
