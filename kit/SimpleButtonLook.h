#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QF
{
/** Draws a button as a rounded box with one centred line of text. The sizes are divisors of the button's height. */
struct SimpleButtonLook final : juce::LookAndFeel_V4
{
    enum Style
    {
        solid,
        outlined
    };

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                               bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    /** Draws the text too, so give the button itself none. */
    void paintButton (juce::Graphics& g, juce::Button& button, bool down) const;

    juce::Font font;
    juce::String text;
    Style style = solid;
    juce::Colour backgroundColour { 0xfff1f1f1 };
    juce::Colour foregroundColour { 0xff0f0b0c };
    juce::Colour accentColour { 0xffbd3b3b }; ///< fills a button that is down or on
    float outlineDivisor = 8.0f;
    float cornerDivisor = 5.0f;
    bool textFromComponentId = false; ///< draws the button's component ID in place of text
};
} // namespace QF
