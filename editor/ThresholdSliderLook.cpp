/*
 * Paints the shading first, then the two threshold lines, then a background-coloured frame over
 * both, so the frame rounds off whatever was drawn before it.
 */
#include "editor/ThresholdSliderLook.h"

void ThresholdSliderLook::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float minSliderPos,
                                            float maxSliderPos, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto& scheme = processor.getColourScheme();
    const auto bounds = slider.getLocalBounds().toFloat();
    const float lineThickness = bounds.getHeight() / 65.0f;
    frameSize = bounds.getWidth() / 10.0f;

    g.setColour (scheme.secondary.withAlpha (0.5f));
    // y grows downwards, so this shades from the lower thumb to the bottom edge.
    g.fillRect (bounds.withTop (minSliderPos));
    g.fillRect (bounds.withBottom (maxSliderPos));

    g.setColour (scheme.secondary);

    for (const float y : { minSliderPos, maxSliderPos })
        g.drawLine (0.0f, y, bounds.getWidth(), y, lineThickness);

    // Most of this stroke lies outside the slider. Only its rounded inner edge shows.
    const float frameThickness = frameSize * 1.2f;
    g.setColour (scheme.background);
    // At a width of 100 the stroke is 12 thick and centred 5 outside the edge, so 1 shows inside.
    g.drawRoundedRectangle (bounds.expanded (frameSize * 0.5f), frameThickness, frameThickness);
}
