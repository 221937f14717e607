#pragma once

#include "engine/ColourScheme.h"
#include "kit/ArcSlider.h"

/*  How the window's labels and knobs are set up, and what a knob says about its value. */

/** Also takes away the label's border, since the layout leaves the margins. */
void configureLabel (juce::Label& label, const juce::String& text, juce::Colour colour,
                     juce::Justification justification);

/** Turns a parameter's value into the text under its knob. Percentages and decibels are truncated towards zero. */
using ValueText = juce::String (*) (float value);

juce::String percentText (float value);
juce::String inOutGainText (float value);
juce::String shaperGainText (float value);

/** The position among the curves, from 0 to 6 in tenths. */
juce::String shaperTypeText (float value);

/** Attaches a knob that shows its name, or its value while the pointer is over it or dragging it. */
void configureKnob (QF::ArcSlider& knob, juce::AudioProcessorValueTreeState& state, const juce::String& parameterId,
                    const juce::String& name, ValueText valueText);

void colourKnob (QF::ArcSlider& knob, const ColourScheme& scheme);

/** The height of the text under a knob. */
inline float knobFontHeight (const juce::Rectangle<int>& knobBounds)
{
    return (float) knobBounds.getHeight() / 4.5f;
}
