#pragma once

#include "editor/DistortionVisualizer.h"
#include "kit/ArcSlider.h"

/** The panel of one distortion stage: four knobs in two rows, and the curve view to their right. */
class DistortionSection final : public juce::Component
{
public:
    /** The prefix is "pre" or "post". The levels are those of the signal that enters the stage. */
    DistortionSection (VexmorAudioProcessor& owner, const std::atomic<float>* negativeLevel,
                       const std::atomic<float>* positiveLevel, const juce::String& prefix);

    /** Draws nothing, but hands the knobs their colours before they are drawn. */
    void paint (juce::Graphics&) override;
    void resized() override;

    DistortionVisualizer visualizer;

private:
    auto knobs() { return std::array { &distKnob, &driveKnob, &typeKnob, &gainKnob }; }

    const VexmorAudioProcessor& processor;
    QF::ArcSlider distKnob, driveKnob, typeKnob, gainKnob;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DistortionSection)
};
