/*
 * Paints a JUCE slider as a filled bar and links it to a parameter. The look is installed at
 * construction, so the bar has its own appearance even before attachToParameter().
 */
#include "kit/BasicSlider.h"

namespace QF
{
BasicSlider::BasicSlider()
{
    slider.setLookAndFeel (&look);
    addAndMakeVisible (slider);
}

void BasicSlider::attachToParameter (const juce::String& parameterId, juce::AudioProcessorValueTreeState& state)
{
    // Ends the old link before the new one can move the slider, so the old parameter keeps its
    // value.
    attachment.reset();
    attachment = std::make_unique<SliderAttachment> (state, parameterId, slider);
}

void BasicSlider::SliderLook::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                float, float, juce::Slider::SliderStyle, juce::Slider&)
{
    const auto track = juce::Rectangle (x, y, width, height).toFloat();

    g.setColour (trackColour);
    g.fillRect (track);
    g.setColour (valueColour);
    // sliderPos is an x coordinate, not a width: with x at 2 and sliderPos at 50 the bar is 48
    // wide.
    g.fillRect (track.withRight (sliderPos));
    g.setColour (textColour);
    g.setFont (labelFont);
    g.drawText (labelText, track, juce::Justification::centred);
}
} // namespace QF
