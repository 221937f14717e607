/*
 * Draws the letter around the middle of the button. With a height of 30 and a divisor of 3, its
 * baseline lies at 20.
 */
#include "editor/LetterButtonsLook.h"

#include "kit/Geometry.h"

void LetterButtonsLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    const int baseline = button.getHeight() - QF::fractionOf (button.getHeight(), baselineDivisor);

    g.setColour (button.getToggleState() ? onColour : offColour);
    g.setFont (font);
    g.drawSingleLineText (letter, button.getWidth() / 2, baseline, juce::Justification::horizontallyCentred);
}
