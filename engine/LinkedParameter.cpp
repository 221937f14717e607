#include "engine/LinkedParameter.h"

namespace
{
/** JUCE snaps a value to the parameter's grid at every conversion, which can move it by a step or two. */
bool isSameValue (float a, float b)
{
    constexpr float snappingError = 5.0e-7f;
    return std::abs (a - b) <= snappingError;
}

/** Whether a host may still hand back what it was told at that time. Its longest blocks take under half as long. */
bool isRecent (juce::uint32 timeMs)
{
    constexpr juce::uint32 longestEchoDelayMs = 500;
    return juce::Time::getMillisecondCounter() - timeMs < longestEchoDelayMs;
}
} // namespace

LinkedParameter::LinkedParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
    : parameter (*state.getParameter (parameterId)),
      rawValue (*state.getRawParameterValue (parameterId)),
      valueBeforeChange (get())
{
    forgetEchoes();
    parameter.addListener (this);
}

LinkedParameter::~LinkedParameter()
{
    parameter.removeListener (this);
}

void LinkedParameter::correct (float newValue)
{
    if (isSameValue (newValue, get()))
        return;

    const float normalised = parameter.convertTo0to1 (newValue);
    parameter.setValue (normalised);

    // Not read back from the parameter: if another thread has set that meanwhile, the two must differ, so that the
    // tree sees a change when we announce and has the listener settle it.
    rawValue = valueBeforeChange = parameter.convertFrom0to1 (normalised);
    unannounced = true;
}

void LinkedParameter::announceCorrection()
{
    if (! unannounced.exchange (false))
        return;

    const float normalised = parameter.getValue();
    parameter.sendValueChangedMessageToListeners (normalised);
    expectedEchoes[numAnnouncements++ % expectedEchoes.size()] =
        Echo { parameter.convertFrom0to1 (normalised), juce::Time::getMillisecondCounter() };
}

bool LinkedParameter::undoEcho()
{
    const float value = get(), before = valueBeforeChange.exchange (value);

    if (isSameValue (value, before) || ! takeEcho (value))
        return false;

    correct (before);
    return true;
}

bool LinkedParameter::takeEcho (float value)
{
    for (auto& expected : expectedEchoes)
        if (auto echo = expected.load(); isSameValue (echo.value, value) && isRecent (echo.announcedAtMs))
            return expected.compare_exchange_strong (echo, noEcho);

    return false;
}

void LinkedParameter::forgetEchoes()
{
    for (auto& expected : expectedEchoes)
        expected = noEcho;
}

bool LinkedParameter::isBeingEdited() const
{
    return inGesture || isRecent (lastGestureMs);
}

void LinkedParameter::parameterGestureChanged (int, bool isStarting)
{
    lastGestureMs = juce::Time::getMillisecondCounter();
    inGesture = isStarting;
}

void LinkedParameter::parameterValueChanged (int, float newNormalisedValue)
{
    // Everyone is hearing a value now, so an older correction needs no word. Clearing before comparing means that a
    // correction made by another thread at this very moment is not lost.
    unannounced = false;

    if (! isSameValue (newNormalisedValue, parameter.getValue()))
        unannounced = true;
}
