/*
 * Paints push buttons and toggle buttons through one routine, paintButton(), which knows a single
 * "down" state: pressed for a push button, switched on for a toggle button.
 */
#include "kit/SimpleButtonLook.h"

namespace QF
{
void SimpleButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                             bool down)
{
    paintButton (g, button, down);
}

void SimpleButtonLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    paintButton (g, button, button.getToggleState());
}

void SimpleButtonLook::paintButton (juce::Graphics& g, juce::Button& button, bool down) const
{
    const auto bounds = button.getLocalBounds().toFloat();
    const float thickness = bounds.getHeight() / outlineDivisor;
    const float corner = bounds.getHeight() / cornerDivisor;
    // A line is drawn half to each side of its path. At a height of 40 the outline is 5 thick, and
    // an inset of 2.5 keeps it all within the button.
    const auto box = bounds.reduced (thickness * 0.5f);
    const auto restingFill = style == solid ? foregroundColour : backgroundColour;

    g.setColour (down ? accentColour : restingFill);
    g.fillRoundedRectangle (box, corner);

    if (style == outlined)
    {
        g.setColour (foregroundColour);
        g.drawRoundedRectangle (box, corner, thickness);
    }

    // Text on an accent or foreground fill takes the background colour, to stand out.
    g.setColour (down || style == solid ? backgroundColour : foregroundColour);
    g.setFont (font);
    g.drawText (textFromComponentId ? button.getComponentID() : text, box, juce::Justification::centred, true);
}
} // namespace QF
