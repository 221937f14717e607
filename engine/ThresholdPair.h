#pragma once

#include "engine/LinkedParameter.h"

/** Keeps a band's bottom threshold below its top one. Values are those of the parameters, 0 to 1. */
struct ThresholdPair
{
    static constexpr float minGap = 0.005f;
    static constexpr float bottomMax = 0.995f;
    static constexpr float topMin = 0.005f;

    /** The bottom of a threshold's travel lies this far below full scale. */
    static constexpr float rangeDb = 80.0f;

    static float toDecibels (float threshold) { return threshold * rangeDb - rangeDb; }

    ThresholdPair (juce::AudioProcessorValueTreeState& state, const juce::String& bandName);

    /** The threshold that has changed wins, and pushes the other out of its way. Any thread may call this. */
    void update (LinkedParameter& changed);

    /** Tells the host and the editor of what update() has corrected. This belongs to the message thread. */
    void announceCorrections();

    bool isBeingDragged() const { return bottom.isBeingEdited() || top.isBeingEdited(); }

    LinkedParameter bottom, top;
};
