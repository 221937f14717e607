/*
 * Draws a stage's transfer curve from the current parameters. The layout fixes the plot area and
 * the line widths, and each paint then sets up the shaper, samples it across the plot and draws in
 * layers from the level band up to the frame. The band and the curve share one mapping from signal
 * values to pixels, so they stay aligned.
 */
#include "editor/DistortionVisualizer.h"

DistortionVisualizer::DistortionVisualizer (const VexmorAudioProcessor& owner, const std::atomic<float>* negative,
                                            const std::atomic<float>* positive, const juce::String& stagePrefix)
    : processor (owner),
      negativeLevel (negative),
      positiveLevel (positive),
      prefix (stagePrefix)
{
}

void DistortionVisualizer::resized()
{
    const auto side = (float) std::min (getWidth(), getHeight());

    outlineThickness = side / 30.0f;
    cornerSize = side / 13.0f;
    curveStroke.setStrokeThickness (outlineThickness * 0.85f);
    // The outline is stroked along the edge of this area, half of it outside, so the inset keeps
    // it within the square.
    plotArea = getLocalBounds().toFloat().withSizeKeepingCentre (side, side).reduced (outlineThickness * 0.5f);
}

void DistortionVisualizer::paint (juce::Graphics& g)
{
    // Before the first layout the area is empty, and the step in createCurve() would divide by
    // zero.
    if (plotArea.isEmpty())
        return;

    const auto& scheme = processor.getColourScheme();

    g.setColour (scheme.foreground);
    // The corners are the negative level at the top and the positive level at the bottom, so
    // levels of -0.5 and 0.5 fill the middle half.
    g.fillRect (juce::Rectangle (plotPoint (*negativeLevel, 1.0f), plotPoint (*positiveLevel, -1.0f)));

    updateShaper();
    g.setColour (scheme.secondary);
    g.strokePath (createCurve(), curveStroke);

    // Covers what the band and the curve left outside the frame's rounded corners.
    g.setColour (scheme.background);
    g.drawRect (getLocalBounds().toFloat(), outlineThickness);

    g.setColour (scheme.foreground);
    g.drawRoundedRectangle (plotArea, cornerSize, outlineThickness);
}

void DistortionVisualizer::updateShaper()
{
    const auto valueOf = [this] (const char* suffix)
    { return processor.apvts.getRawParameterValue (prefix + suffix)->load(); };

    params.amount = valueOf ("Dist");
    params.drive = valueOf ("Drive");
    params.type = valueOf ("Type");
    params.gain = valueOf ("Gain");
    shaper.update();
}

juce::Path DistortionVisualizer::createCurve() const
{
    const float step = 2.0f / plotArea.getWidth(); // one point for each pixel

    juce::Path curve;
    curve.startNewSubPath (plotPoint (-1.0f, shaper.processSample (-1.0f)));

    for (float input = -1.0f + step; input <= 1.0f; input += step)
        curve.lineTo (plotPoint (input, shaper.processSample (input)));

    return curve;
}

// The vertical axis is flipped, since pixels count downwards. In a plot 100 wide that starts at
// 10, an input of 0.5 lands at 85. Values beyond -1 to 1 aren't clamped and fall outside the plot.
juce::Point<float> DistortionVisualizer::plotPoint (float input, float output) const
{
    return { plotArea.getX() + (input + 1.0f) * plotArea.getWidth() * 0.5f,
             plotArea.getBottom() - (output + 1.0f) * plotArea.getHeight() * 0.5f };
}
