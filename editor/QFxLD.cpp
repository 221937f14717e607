/*
 * Paints two logos with a line between them and lays a link over each. The layout stores both
 * areas and paint() draws into them, so the links and the logos stay aligned. A new splitRatio
 * therefore takes effect at the next layout, the colour and the divisors at the next paint.
 */
#include "editor/QFxLD.h"

#include "kit/Geometry.h"
#include "resources/drawings/makerLogo.h"
#include "resources/drawings/partnerLogo.h"

namespace
{
constexpr const char* partnerAddress = "https://lorendal.example";
constexpr const char* makerAddress = "https://quillfen.example";

constexpr float makerInsetDivisor = 7.0f;
} // namespace

QFxLD::QFxLD() : partnerLink ({}, juce::URL (partnerAddress)), makerLink ({}, juce::URL (makerAddress))
{
    addAndMakeVisible (partnerLink);
    addAndMakeVisible (makerLink);
}

void QFxLD::resized()
{
    partnerArea = getLocalBounds().toFloat();
    // Cuts the maker's share off the partner's area: a width of 170 over 1.7 leaves 100 and 70.
    makerArea = partnerArea.removeFromRight ((float) getWidth() / splitRatio)
                    .reduced (0.0f, (float) getHeight() / makerInsetDivisor);

    makerLink.setBounds (makerArea.toNearestInt());
    partnerLink.setBounds (partnerArea.toNearestInt());
}

void QFxLD::paint (juce::Graphics& g)
{
    g.setColour (drawColour);
    QF::fillDrawing (g, QF::loadDrawing (partnerLogoData), partnerArea);
    QF::fillDrawing (g, QF::loadDrawing (makerLogoData), makerArea);

    const float x = partnerArea.getRight() + partnerArea.getWidth() / separatorOffsetDivisor;
    const float inset = partnerArea.getHeight() / separatorInsetDivisor;

    juce::Path separator;
    separator.startNewSubPath (x, partnerArea.getY() + inset);
    separator.lineTo (x, partnerArea.getBottom() - inset);
    g.strokePath (separator, QF::roundedStroke (partnerArea.getWidth() / separatorThicknessDivisor));
}
