#include "editor/TwoValueSliderAttachment.h"

TwoValueSliderAttachment::TwoValueSliderAttachment (juce::AudioProcessorValueTreeState& state,
                                                    const juce::String& bottomParameterId,
                                                    const juce::String& topParameterId, juce::Slider& twoValueSlider)
    : slider (twoValueSlider),
      bottomAttachment (*state.getParameter (bottomParameterId), [this] (float value) { showBottom (value); }),
      topAttachment (*state.getParameter (topParameterId), [this] (float value) { showTop (value); })
{
    const auto range = state.getParameterRange (bottomParameterId);
    slider.setRange (range.start, range.end);

    slider.onDragStart = [this] { beginDrag(); };
    slider.onValueChange = [this] { writeDraggedThumb(); };
    slider.onDragEnd = [this] { endDrag(); };

    topAttachment.sendInitialUpdate();
    bottomAttachment.sendInitialUpdate();
}

TwoValueSliderAttachment::~TwoValueSliderAttachment()
{
    // The window can close in the middle of a drag, and the host must not be left waiting for its end.
    if (thumbBeingDragged != Thumb::none)
        draggedAttachment().endGesture();

    slider.onDragStart = slider.onValueChange = slider.onDragEnd = nullptr;
}

void TwoValueSliderAttachment::showBottom (float value)
{
    shownBottom = value;
    slider.setMinValue (value, juce::sendNotificationAsync, true);
}

void TwoValueSliderAttachment::showTop (float value)
{
    shownTop = value;
    slider.setMaxValue (value, juce::sendNotificationAsync, true);
}

void TwoValueSliderAttachment::beginDrag()
{
    const auto thumb = (Thumb) slider.getThumbBeingDragged();

    if (thumb != Thumb::bottom && thumb != Thumb::top)
        return;

    thumbBeingDragged = thumb;
    draggedAttachment().beginGesture();
}

void TwoValueSliderAttachment::writeDraggedThumb()
{
    if (thumbBeingDragged == Thumb::none)
        return;

    const bool isBottom = thumbBeingDragged == Thumb::bottom;
    const auto value = (float) (isBottom ? slider.getMinValue() : slider.getMaxValue());

    // What came from the parameter is not written back. By now it may be out of date.
    if (value != (isBottom ? shownBottom : shownTop))
        draggedAttachment().setValueAsPartOfGesture (value);

    // The slider moves the other thumb by itself, in passing or with shift held, and its parameter knows nothing of it.
    (isBottom ? topAttachment : bottomAttachment).sendInitialUpdate();
}

void TwoValueSliderAttachment::endDrag()
{
    if (thumbBeingDragged == Thumb::none)
        return;

    // The slider reports a movement asynchronously, so the last one may still be on its way.
    writeDraggedThumb();
    draggedAttachment().endGesture();
    thumbBeingDragged = Thumb::none;
}

juce::ParameterAttachment& TwoValueSliderAttachment::draggedAttachment()
{
    return thumbBeingDragged == Thumb::bottom ? bottomAttachment : topAttachment;
}
