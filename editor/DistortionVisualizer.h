#pragma once

#include "engine/VexmorAudioProcessor.h"
#include "kit/Geometry.h"

/** Plots one distortion stage's output over its input, both from -1 to 1, with a band that shows how far the signal
    reaches into the curve. It shapes with the engine's own code, so what is drawn is what is heard.
    Every paint reads the parameters and the levels afresh. */
class DistortionVisualizer final : public juce::Component
{
public:
    /** The prefix is "pre" or "post". The levels are those of the signal that enters the stage. */
    DistortionVisualizer (const VexmorAudioProcessor& owner, const std::atomic<float>* negative,
                          const std::atomic<float>* positive, const juce::String& stagePrefix);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void updateShaper();
    juce::Path createCurve() const;
    juce::Point<float> plotPoint (float input, float output) const;

    const VexmorAudioProcessor& processor;
    const std::atomic<float>* const negativeLevel;
    const std::atomic<float>* const positiveLevel;
    const juce::String prefix;

    ShaperParams params;
    Waveshaper shaper { params };

    juce::PathStrokeType curveStroke = QF::roundedStroke (1.0f);
    juce::Rectangle<float> plotArea;
    float outlineThickness = 0.0f, cornerSize = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DistortionVisualizer)
};
