#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace QF
{
/** JUCE's attachment of a slider to a parameter, except that it ends the gesture of a drag that it doesn't outlast.
    The window can close at any moment, and the host must not be left waiting. The slider must outlive it. */
class SliderAttachment
{
public:
    SliderAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId,
                      juce::Slider& attachedSlider)
        : slider (attachedSlider),
          parameter (state.getParameter (parameterId)),
          attachment (state, parameterId, attachedSlider)
    {
    }

    ~SliderAttachment()
    {
        if (parameter != nullptr && slider.getThumbBeingDragged() >= 0)
            parameter->endChangeGesture();
    }

private:
    const juce::Slider& slider;
    juce::RangedAudioParameter* const parameter;
    juce::AudioProcessorValueTreeState::SliderAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE (SliderAttachment)
};
} // namespace QF
