#include "engine/ThresholdPair.h"

ThresholdPair::ThresholdPair (juce::AudioProcessorValueTreeState& state, const juce::String& bandName)
    : bottom (state, "thresholdBottom" + bandName),
      top (state, "thresholdTop" + bandName)
{
}

void ThresholdPair::update (LinkedParameter& changed)
{
    // The pointer may well come back to a value that was announced before the drag.
    if (isBeingDragged())
        changed.forgetEchoes();

    // A late echo of an earlier push must not throw back the threshold that is still being moved.
    const bool changedWins = ! changed.undoEcho();
    const bool bottomWins = (&changed == &bottom) == changedWins;

    if (bottom.get() > bottomMax)
        bottom.correct (bottomMax);

    if (top.get() < topMin)
        top.correct (topMin);

    const float bottomValue = bottom.get(), topValue = top.get();

    if (bottomValue <= topValue - minGap)
        return;

    if (bottomWins)
        top.correct (bottomValue + minGap);
    else
        bottom.correct (topValue - minGap);
}

void ThresholdPair::announceCorrections()
{
    // The editor reports its own pushes. Ours come from the earlier steps that the host hands back, and the later steps
    // will put them right, unless the host is told of them and hands those back last.
    if (isBeingDragged())
        return;

    bottom.announceCorrection();
    top.announceCorrection();
}
