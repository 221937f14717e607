#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace QF
{
/** A share of a length in whole pixels, truncated. Every layout is made of these. */
inline int fractionOf (int length, float divisor)
{
    return (int) ((float) length / divisor);
}

/** Reads one of the drawings in resources/drawings. */
inline juce::Path loadDrawing (std::span<const unsigned char> pathData)
{
    juce::Path path;
    path.loadPathFromData (pathData.data(), pathData.size());
    return path;
}

/** Fills a drawing as large as it fits in the area, centred and in proportion. */
inline void fillDrawing (juce::Graphics& g, const juce::Path& drawing, juce::Rectangle<float> area)
{
    if (! area.isEmpty())
        g.fillPath (drawing, drawing.getTransformToScaleToFit (area, true));
}

inline juce::PathStrokeType roundedStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}
} // namespace QF
