#pragma once

#include "editor/DistortionSection.h"
#include "editor/PrePostToggleLook.h"
#include "editor/QFxLD.h"
#include "editor/ThresholdSlider.h"
#include "kit/HostKeyboard.h"
#include "kit/PresetSelector.h"

/** The plug-in's window. It keeps a fixed shape, scales everything with its size, and remembers its width for the next
    window. Like all of the editor, it belongs to the message thread. */
class VexmorAudioProcessorEditor final : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    explicit VexmorAudioProcessorEditor (VexmorAudioProcessor& owner);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Repaints what moves, the meters and the visible curve, and catches up with a restored state. */
    void timerCallback() override;

private:
    void parentHierarchyChanged() override { QF::leaveKeysToHost (*this); }
    void mouseDown (const juce::MouseEvent&) override { QF::leaveKeysToHost (*this); }

    void setUpKnobs();
    void setUpHeader();
    void setUpToggle();
    void setUpCredits();
    void addChildren();
    void showSelectedSection();

    void configureSettings (const juce::String& applicationName);
    void applyResizeLimits (double ratio);
    int readStoredWidth();
    void storeWidth();

    void layOutHeader (juce::Rectangle<int> header);
    void layOutPresetSelector (juce::Rectangle<int> presetBounds);
    void layOutBands (juce::Rectangle<int> area);
    void layOutDistortion (juce::Rectangle<int> distortionBounds);
    void layOutKnobs (juce::Rectangle<int> row);
    void layOutCredits (juce::Rectangle<int> area);

    auto thresholdSliders() { return std::array { &lowThresholdSlider, &midThresholdSlider, &highThresholdSlider }; }
    auto knobs() { return std::array { &speedKnob, &depthKnob, &inKnob, &outKnob, &mixKnob }; }

    VexmorAudioProcessor& pluginProcessor;
    juce::ApplicationProperties settings;
    const std::vector<juce::String> presetParameterIds;

    ThresholdSlider lowThresholdSlider, midThresholdSlider, highThresholdSlider;
    DistortionSection preSection, postSection;
    PrePostToggleLook prePostToggleLook { pluginProcessor };
    juce::ToggleButton prePostToggle;
    QF::ArcSlider speedKnob, depthKnob, inKnob, outKnob, mixKnob;
    QFxLD credits;
    juce::Label productLabel, versionLabel;
    QF::PresetSelector presetSelector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VexmorAudioProcessorEditor)
};
