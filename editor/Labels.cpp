/*
 * Turns parameter values into short texts and wires knobs to parameters. A knob's label callback
 * reads the live value and passes it to the text function chosen at setup, so that one setup
 * routine serves percentages, decibels and curve positions.
 */
#include "editor/Labels.h"

#include "engine/Parameters.h"
#include "engine/dsp/ShaperParams.h"
#include "engine/dsp/ShaperTables.h"

namespace
{
// Maps -1 to 1 onto the range in both directions: with a range of 12, a value of 0.5 gives 1.5 *
// 12 - 12, or "6 dB".
juce::String decibelText (float value, float rangeDb)
{
    return juce::String ((int) ((value + 1.0f) * rangeDb - rangeDb)) + " dB";
}
} // namespace

void configureLabel (juce::Label& label, const juce::String& text, juce::Colour colour,
                     juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
    label.setBorderSize ({});
}

juce::String percentText (float value)
{
    return juce::String ((int) (value * 100.0f)) + "%";
}

juce::String inOutGainText (float value)
{
    return decibelText (value, inOutRangeDb);
}

juce::String shaperGainText (float value)
{
    return decibelText (value, ShaperParams::gainRangeDb);
}

juce::String shaperTypeText (float value)
{
    // Counts in rounded tenths, then splits off the last digit. With seven curves 0.6 becomes 36
    // and reads "3.6", while 0.5 becomes 30 and reads "3".
    const auto [whole, tenths] = std::div ((int) (value * (float) (shaperTableCount - 1) * 10.0f + 0.5f), 10);
    return tenths == 0 ? juce::String (whole) : juce::String (whole) + "." + juce::String (tenths);
}

void configureKnob (QF::ArcSlider& knob, juce::AudioProcessorValueTreeState& state, const juce::String& parameterId,
                    const juce::String& name, ValueText valueText)
{
    // The callback keeps a reference to the knob and a pointer into the state, so both must exist
    // whenever it runs.
    const auto writeLabel =
        [&knob, value = state.getRawParameterValue (parameterId), name, valueText] (juce::String& text)
    { text = knob.isMouseOverOrDragging (true) ? valueText (*value) : name; };

    const bool bipolar = state.getParameterRange (parameterId).start < 0.0f;

    knob.attachToParameter (parameterId, state, writeLabel, bipolar);
    knob.look.labelOffsetDivisor = 20.0f;
    knob.look.offsetLabelDown = true;
}

void colourKnob (QF::ArcSlider& knob, const ColourScheme& scheme)
{
    knob.setColours (scheme.foreground, scheme.accent, scheme.foreground, scheme.secondary);
}
