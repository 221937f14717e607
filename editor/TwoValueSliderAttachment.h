#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Ties the two thumbs of a slider to two parameters of the same range. Only a thumb that is being dragged is written
    to its parameter, inside one gesture. It takes over the slider's onDragStart, onValueChange and onDragEnd.

    While a thumb is held only the pointer moves it: what the parameters report then may be earlier steps of the same
    drag, which the host hands back some blocks late. */
class TwoValueSliderAttachment
{
public:
    /** Numbered as by juce::Slider::getThumbBeingDragged(). */
    enum class Thumb
    {
        none = 0,
        bottom = 1,
        top = 2
    };

    TwoValueSliderAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& bottomParameterId,
                              const juce::String& topParameterId, juce::Slider& twoValueSlider);
    ~TwoValueSliderAttachment();

    /** Unlike the slider, this still knows the thumb while the slider's listeners hear that the drag has ended. */
    Thumb getThumbBeingDragged() const { return thumbBeingDragged; }

private:
    void showParameters();
    void beginDrag();
    void writeDraggedThumb();
    void endDrag();
    float draggedValue() const;
    juce::ParameterAttachment& draggedAttachment();

    juce::Slider& slider;
    juce::RangedAudioParameter& bottomParameter;
    juce::RangedAudioParameter& topParameter;
    juce::ParameterAttachment bottomAttachment, topAttachment;
    float writtenValue = 0.0f;
    Thumb thumbBeingDragged = Thumb::none;

    JUCE_DECLARE_NON_COPYABLE (TwoValueSliderAttachment)
};
