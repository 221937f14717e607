/*
 * Paints the expansion switch from two drawings that are loaded once, at construction. The toggle
 * state picks the drawing, and the colour shows whether the button is held down. The colours are
 * fetched at each paint, so a changed scheme shows at the next one.
 */
#include "editor/ThresholdSlider.h"
#include "kit/Geometry.h"
#include "resources/drawings/expansionOffIcon.h"
#include "resources/drawings/expansionOnIcon.h"

ThresholdSlider::ExpansionButtonLook::ExpansionButtonLook (const VexmorAudioProcessor& colourSource)
    : processor (colourSource),
      onIcon (QF::loadDrawing (expansionOnIconData)),
      offIcon (QF::loadDrawing (expansionOffIconData))
{
}

void ThresholdSlider::ExpansionButtonLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool,
                                                             bool down)
{
    const auto& scheme = processor.getColourScheme();

    g.setColour (down ? scheme.foreground : scheme.secondary);
    QF::fillDrawing (g, button.getToggleState() ? onIcon : offIcon, button.getLocalBounds().toFloat());
}
