// The window's layout. Every size is a fraction of the rectangle that it is cut from.

#include "editor/Fonts.h"
#include "editor/Labels.h"
#include "editor/VexmorAudioProcessorEditor.h"

using QF::fractionOf;

namespace
{
juce::Rectangle<int> insetByFractions (juce::Rectangle<int> bounds, float widthDivisor, float heightDivisor)
{
    // reduced() takes the amount off both sides, so a divisor of 4 leaves about half, and one of 2
    // would leave next to nothing.
    return bounds.reduced (fractionOf (bounds.getWidth(), widthDivisor),
                           fractionOf (bounds.getHeight(), heightDivisor));
}

juce::Rectangle<int> insetVertically (juce::Rectangle<int> bounds, float heightDivisor)
{
    return bounds.reduced (0, fractionOf (bounds.getHeight(), heightDivisor));
}

juce::Rectangle<int> loweredByAFifth (juce::Rectangle<int> bounds)
{
    // The shift keeps the height, so callers inset first to have room below. With a divisor of 3.7
    // the margin there is 27% of the height, and the shift uses about 9%.
    return bounds.translated (0, fractionOf (bounds.getHeight(), 5.0f));
}

/** As high as the label, or just as much lower as its whole text needs. */
juce::Font largestFontFor (const juce::Label& label)
{
    constexpr float roundingMargin = 0.5f;

    const auto height = (float) label.getHeight();
    const float textWidth = editorFont (height).getStringWidthFloat (label.getText());

    // The text is measured at full height and scaled down if too wide: 199 wide in a label of 100,
    // it gets 99.5 / 199, half the height. The limit of 1 stops short text from outgrowing the
    // label.
    return editorFont (height * std::min (1.0f, ((float) label.getWidth() - roundingMargin) / textWidth));
}
} // namespace

void VexmorAudioProcessorEditor::resized()
{
    storeWidth();

    auto area = getLocalBounds();
    // Each step cuts its piece from what the previous ones left, so changing one divisor or the
    // order moves everything after it. At 600 by 361 the header takes about 55 of the height, and
    // the bands then take about 273 of the width.
    layOutHeader (area.removeFromTop (fractionOf (area.getHeight(), 6.5f)));
    layOutBands (area.removeFromLeft (fractionOf (area.getWidth(), 2.2f)));
    layOutDistortion (area.removeFromTop (fractionOf (area.getHeight(), 1.6f)));
    layOutKnobs (area.removeFromTop (fractionOf (area.getHeight(), 1.7f)));
    layOutCredits (area);
}

void VexmorAudioProcessorEditor::layOutHeader (juce::Rectangle<int> header)
{
    header.reduce (fractionOf (header.getWidth(), 48.0f), 0);

    const auto productBounds = header.removeFromLeft (fractionOf (header.getWidth(), 3.5f));
    productLabel.setBounds (productBounds);
    // Needs the bounds set just before, because the font is fitted to the label's size.
    productLabel.setFont (largestFontFor (productLabel));

    const auto versionBounds = insetVertically (header.removeFromLeft (fractionOf (header.getWidth(), 6.5f)), 6.5f);
    versionLabel.setBounds (versionBounds);
    versionLabel.setFont (editorFont ((float) versionBounds.getHeight() * 0.5f));

    layOutPresetSelector (loweredByAFifth (insetVertically (header, 3.7f)));
}

void VexmorAudioProcessorEditor::layOutPresetSelector (juce::Rectangle<int> presetBounds)
{
    const auto font = editorFont ((float) presetBounds.getHeight() / 1.45f);

    presetSelector.setFonts (font, font, font);
    presetSelector.arrowOffset = (float) presetBounds.getWidth() / -75.0f;
    presetSelector.setBounds (presetBounds);
}

void VexmorAudioProcessorEditor::layOutBands (juce::Rectangle<int> area)
{
    const int verticalMargin = fractionOf (area.getHeight(), 46.0f);
    area.reduce (fractionOf (area.getWidth(), 40.0f), verticalMargin);
    // Moving down by half the margin leaves one and a half margins above the columns and half a
    // margin below.
    area.translate (fractionOf (area.getWidth(), 30.0f), verticalMargin / 2);

    // Dividing the remaining width by the remaining columns spreads the rounding: 101 becomes 33,
    // 34 and 34.
    int columnsLeft = (int) numBands;

    for (auto* column : thresholdSliders())
        column->setBounds (area.removeFromLeft (area.getWidth() / columnsLeft--));
}

void VexmorAudioProcessorEditor::layOutDistortion (juce::Rectangle<int> distortionBounds)
{
    // Both sections get the same place, so switching between them needs no new layout.
    preSection.setBounds (distortionBounds);
    postSection.setBounds (distortionBounds);

    const auto knobColumns = distortionBounds.withWidth (fractionOf (distortionBounds.getWidth(), 2.32f));
    prePostToggle.setBounds (insetByFractions (knobColumns, 9.6f, 2.21f));
}

void VexmorAudioProcessorEditor::layOutKnobs (juce::Rectangle<int> row)
{
    const int knobWidth = row.getWidth() / (int) knobs().size();
    const auto font = editorFont (knobFontHeight (row));

    for (auto* knob : knobs())
    {
        knob->setFont (font);
        // The last knob takes the remainder of the division: a row of 328 gives four knobs 65 and
        // the last one 68.
        knob->setBounds (knob == knobs().back() ? row : row.removeFromLeft (knobWidth));
    }
}

void VexmorAudioProcessorEditor::layOutCredits (juce::Rectangle<int> area)
{
    credits.setBounds (loweredByAFifth (insetByFractions (area, 70.0f, 3.1f)));
}
