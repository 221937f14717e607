// What happens when a parameter changes. This may run on the audio thread, and on several threads at once.

#include "engine/VexmorAudioProcessor.h"

namespace
{
// The end of the ID picks the field, so one function serves both stages. An ID with another ending
// changes nothing.
void setShaperParam (ShaperParams& params, const juce::String& parameterID, float newValue)
{
    if (parameterID.endsWith ("Dist"))
        params.amount = newValue;
    else if (parameterID.endsWith ("Drive"))
        params.drive = newValue;
    else if (parameterID.endsWith ("Type"))
        params.type = newValue;
    else if (parameterID.endsWith ("Gain"))
        params.gain = newValue;
}
} // namespace

void VexmorAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    // More speed means a smaller scale and so shorter detector times: 0 gives 0.7, 0.5 gives 0.4
    // and 1 gives 0.1.
    if (parameterID == "speed")
        speedScale = (1.0f - newValue) * (slowestSpeedScale - fastestSpeedScale) + fastestSpeedScale;
    else if (parameterID.startsWith ("pre"))
        setShaperParam (preShaperParams, parameterID, newValue);
    else if (parameterID.startsWith ("post"))
        setShaperParam (postShaperParams, parameterID, newValue);

    for (auto& band : bands)
    {
        // Threshold IDs end in the band's name, as in thresholdBottomLow.
        if (! parameterID.endsWith (band.name))
            continue;

        if (parameterID.startsWith ("solo"))
            updateSoloStates (band);
        else if (parameterID.startsWith ("thresholdBottom"))
            band.thresholds.update (band.thresholds.bottom);
        else if (parameterID.startsWith ("thresholdTop"))
            band.thresholds.update (band.thresholds.top);
    }
}

void VexmorAudioProcessor::updateSoloStates (const Band& changed)
{
    // Without this, switching one solo off would clear the others too.
    if (changed.solo.get() == 0.0f)
        return;

    for (auto& band : bands)
        if (&band != &changed)
            band.solo.correct (0.0f);
}

// Completes what parameterChanged() began: the corrections it made on any thread are announced
// from here, as the host must not be notified from the audio thread.
void VexmorAudioProcessor::timerCallback()
{
    for (auto& band : bands)
    {
        band.thresholds.announceCorrections();
        band.solo.announceCorrection();
    }
}
