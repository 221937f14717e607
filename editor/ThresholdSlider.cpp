/*
 * Runs one band's column, in which the thresholds, the switches and the meters share one vertical
 * scale. A drag goes from the slider through the thumb link, which limits the dragged thumb and
 * pushes the other parameter if the gap gets too small. The layout then runs again, because the
 * expansion switch follows the thresholds. The meters are painted from the band's current levels
 * beneath the child components, in positions that the layout has stored.
 */
#include "editor/ThresholdSlider.h"

#include "editor/Fonts.h"
#include "editor/Labels.h"
#include "kit/Geometry.h"

using QF::fractionOf;

namespace
{
/** The right quarter of the column is the expansion switch's. Everything else is centred over the rest. */
juce::Rectangle<int> removeExpansionStrip (juce::Rectangle<int>& row)
{
    return row.removeFromRight (row.getWidth() / 4);
}
} // namespace

ThresholdSlider::ThresholdSlider (VexmorAudioProcessor& owner, const juce::String& bandName,
                                  const BandDynamics& bandDynamics)
    : processor (owner),
      dynamics (bandDynamics),
      bottomParameterId ("thresholdBottom" + bandName),
      topParameterId ("thresholdTop" + bandName),
      sliderAttachment (owner.apvts, bottomParameterId, topParameterId, slider),
      thumbLink { slider, *owner.apvts.getParameter (bottomParameterId), *owner.apvts.getParameter (topParameterId) },
      expansionAttachment (owner.apvts, "expansion" + bandName, expansionButton),
      soloAttachment (owner.apvts, "solo" + bandName, soloButton),
      bypassAttachment (owner.apvts, "bypass" + bandName, bypassButton)
{
    // The looks are declared before the controls that use them and so are destroyed after them, as
    // JUCE requires.
    expansionButton.setLookAndFeel (&expansionLook);
    soloButton.setLookAndFeel (&soloLook);
    bypassButton.setLookAndFeel (&bypassLook);
    slider.setLookAndFeel (&look);
    slider.addListener (this);

    configureLabel (bandLabel, bandName, processor.getColourScheme().foreground, juce::Justification::centred);

    for (auto* child :
         std::initializer_list<Component*> { &slider, &bandLabel, &expansionButton, &soloButton, &bypassButton })
        addAndMakeVisible (child);
}

void ThresholdSlider::sliderValueChanged (juce::Slider*)
{
    // Does nothing unless a thumb is being dragged, so a value that the host changes merely moves
    // the switch.
    thumbLink.update (sliderAttachment.getThumbBeingDragged());
    resized(); // the expansion switch rides between the thresholds
}

void ThresholdSlider::sliderDragEnded (juce::Slider*)
{
    thumbLink.update (sliderAttachment.getThumbBeingDragged());
}

void ThresholdSlider::ThumbLink::beginDrag()
{
    // The ends of the range, so that the first push is judged by the other parameter alone.
    lowestBottom = 1.0f;
    highestTop = 0.0f;
}

void ThresholdSlider::ThumbLink::update (Thumb dragged)
{
    // The gap is measured from the other parameter, not from its thumb, which shift moves along.
    if (dragged == Thumb::bottom)
    {
        const float low = std::min ((float) slider.getMinValue(), ThresholdPair::bottomMax);
        const float pushedTop = low + ThresholdPair::minGap;
        // Sends no notification, since this already runs inside the slider's callback.
        slider.setMinValue (low, juce::dontSendNotification);

        // Pushes only further up within a drag. With a gap of 0.1, say, and the top at 0.6, a
        // bottom of 0.55 pushes the top to 0.65. Back at 0.5 it would ask for 0.6, so the top
        // stays.
        if (pushedTop > std::max (highestTop, topParameter.getValue()))
        {
            highestTop = pushedTop;
            topParameter.setValueNotifyingHost (topParameter.convertTo0to1 (pushedTop));
        }
    }
    else if (dragged == Thumb::top)
    {
        const float high = std::max ((float) slider.getMaxValue(), ThresholdPair::topMin);
        const float pushedBottom = high - ThresholdPair::minGap;
        slider.setMaxValue (high, juce::dontSendNotification);

        if (pushedBottom < std::min (lowestBottom, bottomParameter.getValue()))
        {
            lowestBottom = pushedBottom;
            bottomParameter.setValueNotifyingHost (bottomParameter.convertTo0to1 (pushedBottom));
        }
    }
}

void ThresholdSlider::resized()
{
    auto layoutArea = getLocalBounds();
    layoutArea.removeFromRight (fractionOf (getWidth(), 7.0f)); // the gap to the next column

    auto labelArea = layoutArea.removeFromBottom (fractionOf (getHeight(), 8.0f));
    // The strip is cut off and dropped, to centre the name over the slider and not over the whole
    // column.
    removeExpansionStrip (labelArea);
    bandLabel.setFont (editorFont ((float) labelArea.getHeight() / 1.6f));
    bandLabel.setBounds (labelArea);

    layOutLetterButtons (layoutArea.removeFromTop (fractionOf (layoutArea.getHeight(), 10.0f)));
    // Comes after the label and letter rows are gone, so the strip has the slider's top and bottom
    // and a threshold means the same height in both.
    layOutExpansionButton (removeExpansionStrip (layoutArea));

    sliderArea = layoutArea;
    slider.setBounds (sliderArea);
    // Reads sliderArea, so it has to follow the assignment above.
    layOutMeters();
}

void ThresholdSlider::layOutLetterButtons (juce::Rectangle<int> row)
{
    const auto font = editorFont ((float) row.getHeight() / 1.37f);
    soloLook.setFont (font);
    bypassLook.setFont (font);

    removeExpansionStrip (row);
    soloButton.setBounds (row.removeFromLeft (row.getWidth() / 2));
    bypassButton.setBounds (row);
}

void ThresholdSlider::layOutExpansionButton (juce::Rectangle<int> strip)
{
    const int height = fractionOf (strip.getHeight(), 6.0f);
    const double midValue = slider.getMaxValue() - (slider.getMaxValue() - slider.getMinValue()) * 0.5;
    // Values count upwards from the bottom. Thresholds of 0.25 and 0.75 have their middle at 0.5,
    // which in a strip 300 high lies 150 above its bottom. Near the ends, the constraint below
    // keeps the switch inside the strip.
    const int midY = strip.getBottom() - (int) (strip.getHeight() * midValue);

    expansionButton.setBounds (strip.withHeight (height).withY (midY - height / 2).constrainedWithin (strip));
}

void ThresholdSlider::layOutMeters()
{
    const auto width = (float) sliderArea.getWidth();
    const auto centre = (float) sliderArea.getCentreX();
    // For a width of 90 this is 6, so the two meters stand 12 apart around the centre.
    const float halfGap = width / 15.0f;

    meterWidth = width / 3.7f;
    inputMeterX = centre - meterWidth - halfGap;
    outputMeterX = centre + halfGap;
    peakMarkHeight = (float) sliderArea.getHeight() / -meterFloorDb; // one decibel
}

void ThresholdSlider::paint (juce::Graphics& g)
{
    const auto& scheme = processor.getColourScheme();

    // A component paints before its children, so the solo and bypass buttons pick up these colours
    // in the same pass.
    for (auto* letterLook : { &soloLook, &bypassLook })
    {
        letterLook->offColour = scheme.secondary;
        letterLook->onColour = scheme.foreground;
    }

    g.setColour (scheme.foreground);
    g.fillRoundedRectangle (sliderArea.toFloat(), look.frameSize);

    const juce::Graphics::ScopedSaveState unclipped (g);
    // A peak at the floor puts its mark just below the area, where the clip hides it.
    g.reduceClipRegion (sliderArea);

    g.setColour (scheme.background);
    // The bar shows the louder of the two channels.
    paintMeter (g, inputMeterX, std::max<float> (dynamics.inputLevelLeft, dynamics.inputLevelRight),
                dynamics.inputPeakHold);

    g.setColour (scheme.accent);
    paintMeter (g, outputMeterX, std::max<float> (dynamics.outputLevelLeft, dynamics.outputLevelRight),
                dynamics.outputPeakHold);
}

void ThresholdSlider::paintMeter (juce::Graphics& g, float x, float levelDb, float peakDb) const
{
    const auto bar = sliderArea.toFloat().withX (x).withWidth (meterWidth);
    // 0 dB is the top row and the floor the bottom one. If the floor were -60, a level of -15
    // would lie a quarter of the way down. Levels outside the scale stick to its ends.
    const auto rowOf = [&bar] (float decibels)
    { return bar.getY() + std::clamp (decibels, meterFloorDb, 0.0f) * bar.getHeight() / meterFloorDb; };

    g.fillRect (bar.withTop (rowOf (levelDb)));
    g.fillRect (bar.withY (rowOf (peakDb)).withHeight (peakMarkHeight));
}
