#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Ties the two thumbs of a slider to two parameters of the same range. Only a thumb that is being dragged is written
    to its parameter, inside one gesture. It takes over the slider's onDragStart, onValueChange and onDragEnd. */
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
    void showBottom (float value);
    void showTop (float value);
    void beginDrag();
    void writeDraggedThumb();
    void endDrag();
    juce::ParameterAttachment& draggedAttachment();

    juce::Slider& slider;
    juce::ParameterAttachment bottomAttachment, topAttachment;
    float shownBottom = 0.0f, shownTop = 0.0f;
    Thumb thumbBeingDragged = Thumb::none;

    JUCE_DECLARE_NON_COPYABLE (TwoValueSliderAttachment)
};
