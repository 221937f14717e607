/*
 * Builds the controls of one distortion stage and lays them out around a square curve view. The
 * constructor ties each knob to the parameter whose ID is the stage's prefix plus the knob's name.
 * Layout sets the bounds first and derives the fonts from them, while colours are refreshed at
 * each paint.
 */
#include "editor/DistortionSection.h"

#include "editor/Fonts.h"
#include "editor/Labels.h"

using QF::fractionOf;

namespace
{
// An odd width leaves the spare pixel to the right: 101 is split into 50 and 51.
void layOutPair (juce::Rectangle<int> row, juce::Component& left, juce::Component& right)
{
    left.setBounds (row.removeFromLeft (row.getWidth() / 2));
    right.setBounds (row);
}
} // namespace

DistortionSection::DistortionSection (VexmorAudioProcessor& owner, const std::atomic<float>* negativeLevel,
                                      const std::atomic<float>* positiveLevel, const juce::String& prefix)
    : visualizer (owner, negativeLevel, positiveLevel, prefix),
      processor (owner)
{
    const auto addKnob = [&] (QF::ArcSlider& knob, const char* name, ValueText valueText)
    {
        // The name serves twice: "pre" and "Dist" give the ID "preDist", and "Dist" is also the
        // text at rest.
        configureKnob (knob, owner.apvts, prefix + name, name, valueText);
        addAndMakeVisible (knob);
    };

    addKnob (distKnob, "Dist", percentText);
    addKnob (driveKnob, "Drive", percentText);
    addKnob (typeKnob, "Type", shaperTypeText);
    addKnob (gainKnob, "Gain", shaperGainText);
    addAndMakeVisible (visualizer);
}

void DistortionSection::paint (juce::Graphics&)
{
    for (auto* knob : knobs())
        colourKnob (*knob, processor.getColourScheme());
}

void DistortionSection::resized()
{
    auto area = getLocalBounds();

    const auto visualizerBounds = area.removeFromRight (area.getHeight());
    visualizer.setBounds (visualizerBounds.reduced (fractionOf (visualizerBounds.getWidth(), 12.0f)));

    // The editor puts the pre/post toggle in the gap between the rows.
    area.reduce (0, fractionOf (area.getHeight(), 25.0f));
    // Measured once, before either row is cut off, so that both get the same height. Together they
    // take 2 / 2.6 of the area, about 77 percent, and the rest is the gap.
    const int rowHeight = fractionOf (area.getHeight(), 2.6f);
    layOutPair (area.removeFromTop (rowHeight), distKnob, driveKnob);
    layOutPair (area.removeFromBottom (rowHeight), typeKnob, gainKnob);

    for (auto* knob : knobs())
        knob->setFont (sectionFont (knobFontHeight (knob->getBounds())));
}
