#pragma once

#include "editor/LetterButtonsLook.h"
#include "editor/ThresholdSliderLook.h"
#include "editor/TwoValueSliderAttachment.h"

/** One band's column: its two thresholds over its input and output meters, its solo, bypass and expansion switches,
    and its name. Repaint it to move the meters. */
class ThresholdSlider final : public juce::Component, private juce::Slider::Listener
{
public:
    ThresholdSlider (VexmorAudioProcessor& owner, const juce::String& bandName, const BandDynamics& bandDynamics);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using Thumb = TwoValueSliderAttachment::Thumb;

    /** Draws two arrows that point apart while the band expands, and at each other while it compresses. */
    class ExpansionButtonLook final : public juce::LookAndFeel_V4
    {
    public:
        explicit ExpansionButtonLook (const VexmorAudioProcessor& colourSource);

        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    private:
        const VexmorAudioProcessor& processor;
        const juce::Path onIcon, offIcon;
    };

    /** Keeps the gap and the limits during a drag. The engine's link would too, but the host would hear of that only
        after the gesture. */
    struct ThumbLink
    {
        void beginDrag();
        void update (Thumb dragged);

        juce::Slider& slider;
        juce::RangedAudioParameter& bottomParameter;
        juce::RangedAudioParameter& topParameter;

        /** How far this drag has pushed. The parameters can't tell, while the host hands back earlier pushes. */
        float lowestBottom = 1.0f, highestTop = 0.0f;
    };

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override { thumbLink.beginDrag(); }
    void sliderDragEnded (juce::Slider*) override;

    void layOutLetterButtons (juce::Rectangle<int> row);
    void layOutExpansionButton (juce::Rectangle<int> strip);
    void layOutMeters();
    void paintMeter (juce::Graphics& g, float x, float levelDb, float peakDb) const;

    static constexpr float letterBaselineDivisor = 3.0f;

    const VexmorAudioProcessor& processor;
    const BandDynamics& dynamics;
    const juce::String bottomParameterId, topParameterId;

    ThresholdSliderLook look { processor };
    juce::Slider slider { juce::Slider::TwoValueVertical, juce::Slider::NoTextBox };
    TwoValueSliderAttachment sliderAttachment;
    ThumbLink thumbLink;

    juce::Label bandLabel;
    ExpansionButtonLook expansionLook { processor };
    LetterButtonsLook soloLook { "S", letterBaselineDivisor }, bypassLook { "B", letterBaselineDivisor };
    juce::ToggleButton expansionButton, soloButton, bypassButton;
    ButtonAttachment expansionAttachment, soloAttachment, bypassAttachment;

    juce::Rectangle<int> sliderArea;
    float meterWidth = 0.0f, inputMeterX = 0.0f, outputMeterX = 0.0f, peakMarkHeight = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThresholdSlider)
};
