#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a toggle button as a single letter whose colour shows the state. */
class LetterButtonsLook final : public juce::LookAndFeel_V4
{
public:
    /** The baseline lies above the button's bottom edge by its height over the divisor. */
    LetterButtonsLook (const juce::String& letterToDraw, float divisor)
        : letter (letterToDraw),
          baselineDivisor (divisor)
    {
    }

    void setFont (const juce::Font& newFont) { font = newFont; }

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    juce::Colour offColour { 0xffbdb9b1 }, onColour { 0xfff1f1f1 };

private:
    juce::Font font;
    const juce::String letter;
    const float baselineDivisor;
};
