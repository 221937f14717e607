/*
 * Couples a slider, the look that paints it and the link to a parameter in one component. The
 * owner sets text and colours through the public look, and painting reads them afresh, so a change
 * needs a repaint to show.
 */
#pragma once

#include "kit/SliderAttachment.h"

namespace QF
{
/** A plain horizontal slider for one parameter: a bar that fills from the left, with a text across it. */
class BasicSlider final : public juce::Component
{
public:
    struct SliderLook final : juce::LookAndFeel_V4
    {
        void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                               juce::Slider&) override;

        // Drawn as it stands: the owner has to renew it when the value changes.
        juce::String labelText;
        juce::Font labelFont;
        juce::Colour trackColour { 0xff0f0b0c };
        juce::Colour valueColour { 0xffbd3b3b };
        juce::Colour textColour { 0xfff1f1f1 };
    };

    BasicSlider();

    // A further call replaces the earlier link.
    void attachToParameter (const juce::String& parameterId, juce::AudioProcessorValueTreeState& state);

    void resized() override { slider.setBounds (getLocalBounds()); }

    // Declared before the slider that refers to it, so that it is destroyed later.
    SliderLook look;
    juce::Slider slider { juce::Slider::LinearBar, juce::Slider::NoTextBox };

private:
    // Declared after the slider, so the link is gone before the slider is destroyed.
    std::unique_ptr<SliderAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasicSlider)
};
} // namespace QF
