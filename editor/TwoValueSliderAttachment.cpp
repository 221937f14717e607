#include "editor/TwoValueSliderAttachment.h"

namespace
{
float valueOf (const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (parameter.getValue());
}
} // namespace

TwoValueSliderAttachment::TwoValueSliderAttachment (juce::AudioProcessorValueTreeState& state,
                                                    const juce::String& bottomParameterId,
                                                    const juce::String& topParameterId, juce::Slider& twoValueSlider)
    : slider (twoValueSlider),
      bottomParameter (*state.getParameter (bottomParameterId)),
      topParameter (*state.getParameter (topParameterId)),
      bottomAttachment (bottomParameter, [this] (float) { showParameters(); }),
      topAttachment (topParameter, [this] (float) { showParameters(); })
{
    const auto range = state.getParameterRange (bottomParameterId);
    slider.setRange (range.start, range.end);

    slider.onDragStart = [this] { beginDrag(); };
    slider.onValueChange = [this] { writeDraggedThumb(); };
    slider.onDragEnd = [this] { endDrag(); };

    showParameters();
}

TwoValueSliderAttachment::~TwoValueSliderAttachment()
{
    // The window can close in the middle of a drag, and the host must not be left waiting for its end.
    if (thumbBeingDragged != Thumb::none)
        draggedAttachment().endGesture();

    slider.onDragStart = slider.onValueChange = slider.onDragEnd = nullptr;
}

// Neither thumb nudges the other. If the value behind the nudge were taken back, the other would stay where it was put.
void TwoValueSliderAttachment::showParameters()
{
    const float bottom = valueOf (bottomParameter), top = valueOf (topParameter);

    if (thumbBeingDragged == Thumb::bottom)
        slider.setMaxValue (top, juce::sendNotificationAsync, false);
    else if (thumbBeingDragged == Thumb::top)
        slider.setMinValue (bottom, juce::sendNotificationAsync, false);
    else
        slider.setMinAndMaxValues (bottom, top, juce::sendNotificationAsync);
}

void TwoValueSliderAttachment::beginDrag()
{
    const auto thumb = (Thumb) slider.getThumbBeingDragged();

    if (thumb != Thumb::bottom && thumb != Thumb::top)
        return;

    thumbBeingDragged = thumb;
    writtenValue = draggedValue();
    draggedAttachment().beginGesture();
}

void TwoValueSliderAttachment::writeDraggedThumb()
{
    if (thumbBeingDragged == Thumb::none)
        return;

    auto& parameter = thumbBeingDragged == Thumb::bottom ? bottomParameter : topParameter;
    const float value = draggedValue();

    // Even if the parameter has this value: it may have it from an earlier step, with a different one still to come.
    if (std::exchange (writtenValue, value) != value)
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));

    // The slider moves the other thumb by itself, in passing or with shift held, and its parameter knows nothing of it.
    showParameters();
}

void TwoValueSliderAttachment::endDrag()
{
    if (thumbBeingDragged == Thumb::none)
        return;

    // The slider reports a movement asynchronously, so the last one may still be on its way.
    writeDraggedThumb();

    // Automation may have set the parameter under a thumb that was held still.
    draggedAttachment().setValueAsPartOfGesture (draggedValue());
    draggedAttachment().endGesture();
    thumbBeingDragged = Thumb::none;
    showParameters();
}

float TwoValueSliderAttachment::draggedValue() const
{
    return (float) (thumbBeingDragged == Thumb::bottom ? slider.getMinValue() : slider.getMaxValue());
}

juce::ParameterAttachment& TwoValueSliderAttachment::draggedAttachment()
{
    return thumbBeingDragged == Thumb::bottom ? bottomAttachment : topAttachment;
}
