/*
 * Draws a JUCE rotary slider as a knob and ties it to a parameter. attachToParameter() gives the
 * look its text function and direction before it installs the look, and from then on the slider's
 * painting ends up in drawRotarySlider(). The geometry there is derived afresh from the current
 * size, so a resize needs no other step.
 */
#include "kit/ArcSlider.h"

#include "kit/Geometry.h"

namespace QF
{
ArcSlider::ArcSlider()
{
    addAndMakeVisible (slider);
}

// The function must hold a callable, since drawing calls it without a test.
void ArcSlider::attachToParameter (const juce::String& parameterId, juce::AudioProcessorValueTreeState& state,
                                   LabelTextFunction function, bool bipolar)
{
    look.labelTextFunction = std::move (function);
    look.bipolar = bipolar;

    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // The slider refers to the look without owning it. The look is declared before the slider, so
    // it is destroyed after it.
    slider.setLookAndFeel (&look);

    // An earlier attachment goes first, or it would pass the new parameter's value on to the old parameter.
    attachment.reset();
    attachment = std::make_unique<SliderAttachment> (state, parameterId, slider);
}

// Nothing is repainted here: new colours show when the slider is next drawn.
void ArcSlider::setColours (juce::Colour base, juce::Colour accent, juce::Colour knob, juce::Colour value)
{
    look.baseColour = base;
    look.accentColour = accent;
    look.knobColour = knob;
    look.valueColour = value;
}

void ArcSlider::SliderLook::drawRotarySlider (juce::Graphics& g, int, int, int width, int height, float sliderPos,
                                              float rotaryStartAngle, float rotaryEndAngle, juce::Slider&)
{
    // A knob of 176 by 176 gets a diameter of 100, a centre at (88, 76.5) and, without a label
    // offset, a baseline at 152.
    const float diameter = (float) std::min (width, height) / 1.76f;
    const float radius = diameter * 0.5f;
    const float discInset = diameter / 9.5f;
    const auto trackStroke = roundedStroke (diameter / 11.0f), valueStroke = roundedStroke (diameter / 10.0f);

    // Above the middle, to leave room for the text.
    const juce::Point centre ((float) width * 0.5f, (float) height * 0.5f / 1.15f);
    const int baseline = (int) (centre.y + 1.51f * radius) + labelOffset (height);

    const auto arc = [&] (float fromAngle, float toAngle)
    {
        juce::Path path;
        path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
        return path;
    };

    g.setColour (knobColour);
    g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre (centre).reduced (discInset));
    g.strokePath (arc (rotaryStartAngle, rotaryEndAngle), trackStroke);

    // JUCE measures angles clockwise from the top, and its default range runs from 1.2 pi to 2.8
    // pi, so the top is 2 pi rather than 0. There a position of 0.25 ends at 1.6 pi, and the
    // bipolar arc runs backwards from the top.
    const auto valueArc = arc (bipolar ? juce::MathConstants<float>::twoPi : rotaryStartAngle,
                               rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle));
    juce::Path pointer;
    pointer.startNewSubPath (centre);
    // The arc's path ends at the value's angle, so its last point is also the pointer's tip,
    // whichever way the arc runs.
    pointer.lineTo (valueArc.getCurrentPosition());

    g.setColour (useAccentColour ? accentColour : valueColour);
    g.strokePath (valueArc, valueStroke);
    g.strokePath (pointer, trackStroke);

    labelTextFunction (labelText);
    g.setColour (knobColour);
    g.setFont (labelFont);
    g.drawSingleLineText (labelText, (int) centre.x, baseline, juce::Justification::horizontallyCentred);
}

// A height of 90 and a divisor of 20 give 4 pixels, or -4 with offsetLabelDown off, as the cast
// truncates towards zero. The divisor must not be 0.
int ArcSlider::SliderLook::labelOffset (int height) const
{
    if (labelOffsetDivisor == noLabelOffset)
        return 0;

    return fractionOf (height, offsetLabelDown ? labelOffsetDivisor : -labelOffsetDivisor);
}
} // namespace QF
