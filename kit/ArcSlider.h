#pragma once

#include "kit/SliderAttachment.h"

namespace QF
{
/** Writes the text under a knob. It is called before every drawing, with the text of the last one. */
using LabelTextFunction = std::function<void (juce::String&)>;

/** A rotary knob for one parameter: a disc inside an arc that shows the value, with a line of text underneath. */
class ArcSlider final : public juce::Component
{
public:
    struct SliderLook final : juce::LookAndFeel_V4
    {
        static constexpr float noLabelOffset = -1.0f;

        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

        juce::String labelText;
        juce::Font labelFont;
        float labelOffsetDivisor = noLabelOffset; ///< moves the text by the knob's height divided by this
        bool offsetLabelDown = true;
        juce::Colour baseColour { 0xff0f0b0c };   ///< completes the set of four; nothing is drawn in it
        juce::Colour accentColour { 0xffbd3b3b }; ///< value arc and pointer
        juce::Colour knobColour { 0xff0f0b0c };   ///< disc, track and text
        juce::Colour valueColour { 0xffbfbfbf };  ///< value arc and pointer without useAccentColour
        bool useAccentColour = true;
        bool bipolar = false; ///< the value arc grows from the top rather than from the start
        LabelTextFunction labelTextFunction = [] (juce::String& text) { text.clear(); };

    private:
        int labelOffset (int height) const;
    };

    ArcSlider();

    /** Until this is called the knob is a plain JUCE slider. A second call replaces the first. */
    void attachToParameter (const juce::String& parameterId, juce::AudioProcessorValueTreeState& state,
                            LabelTextFunction function, bool bipolar);

    void setFont (const juce::Font& font) { look.labelFont = font; }
    void setColours (juce::Colour base, juce::Colour accent, juce::Colour knob, juce::Colour value);

    void resized() override { slider.setBounds (getLocalBounds()); }

    SliderLook look;
    juce::Slider slider;

private:
    std::unique_ptr<SliderAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArcSlider)
};
} // namespace QF
