#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The credits: Lorendal's logo and Quillfen's, side by side, each a link to that firm's web site. */
class QFxLD final : public juce::Component
{
public:
    QFxLD();

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Colour drawColour { 0xff292929 };
    float splitRatio = 1.7f; ///< the whole width over the maker's share

    /** The line between the logos, as divisors of the partner's area. Set them before the first paint. */
    float separatorThicknessDivisor = 1.0f, separatorInsetDivisor = 1.0f, separatorOffsetDivisor = 0.0f;

private:
    juce::Rectangle<float> partnerArea, makerArea;
    juce::HyperlinkButton partnerLink, makerLink;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QFxLD)
};
