/*
 * Paints the switch in layers: two filled halves, then the divider and the frame over their edges,
 * then the words. All sizes follow from the button's height, so the switch scales as a whole.
 */
#include "editor/PrePostToggleLook.h"

#include "editor/Fonts.h"

void PrePostToggleLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    const auto& scheme = processor.getColourScheme();
    const float thickness = (float) button.getHeight() / 8.0f;
    const float corner = (float) button.getHeight() / 5.0f;

    // Half the stroke falls outside the frame, so this inset keeps it within the button.
    const auto frame = button.getLocalBounds().toFloat().reduced (thickness * 0.5f);
    const auto leftHalf = frame.withRight (frame.getCentreX());
    const auto rightHalf = frame.withLeft (frame.getCentreX());

    const auto fillHalf = [&] (juce::Rectangle<float> half, bool isLeft)
    {
        // Only the outer corners are rounded, so the halves meet in a straight edge.
        juce::Path shape;
        shape.addRoundedRectangle (half.getX(), half.getY(), half.getWidth(), half.getHeight(), corner, corner, isLeft,
                                   ! isLeft, isLeft, ! isLeft);

        // While the button is off, the right half matches, as both sides are false.
        g.setColour (isLeft == button.getToggleState() ? scheme.accent : scheme.background);
        g.fillPath (shape);
    };

    fillHalf (leftHalf, true);
    fillHalf (rightHalf, false);

    g.setColour (scheme.foreground);
    g.drawLine ({ rightHalf.getTopLeft(), rightHalf.getBottomLeft() }, thickness);
    g.drawRoundedRectangle (frame, corner, thickness);

    g.setFont (editorFont (frame.getHeight() / 1.15f));
    g.drawText ("Pre", leftHalf, juce::Justification::centred, true);
    g.drawText ("Post", rightHalf, juce::Justification::centred, true);
}
