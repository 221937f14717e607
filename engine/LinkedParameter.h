#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A parameter that the engine may overrule when another one changes: a pushed threshold, a switched-off solo.

    Such a correction can't simply be made with setValueNotifyingHost(). That would take this parameter's listener lock
    while the other's is held, which deadlocks against a thread doing the opposite, and the VST3 wrapper drops whatever
    is said during a change that came from the host. So correct() changes the value at once but silently, and
    announceCorrection() tells the host and the editor later.

    announceCorrection() belongs to the message thread. The rest takes no lock and may be called from any thread. */
class LinkedParameter final : private juce::AudioProcessorParameter::Listener
{
public:
    LinkedParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    ~LinkedParameter() override;

    float get() const { return rawValue.load(); }

    void correct (float newValue);
    void announceCorrection();

    /** Hosts send an announced value back to the plug-in a block or two later, when it may be out of date. Call this
        once for each change: if the change is only such an echo, it is taken back and the result is true. */
    bool undoEcho();

    /** Makes the next change count as a real one, whatever its value. */
    void forgetEchoes();

    /** True during a gesture, and afterwards for as long as the host may still hand back its steps. */
    bool isBeingEdited() const;

private:
    struct Echo
    {
        float value;
        juce::uint32 announcedAtMs;
    };

    bool takeEcho (float value);
    void parameterValueChanged (int, float newNormalisedValue) override;
    void parameterGestureChanged (int, bool isStarting) override;

    static constexpr Echo noEcho { std::numeric_limits<float>::infinity(), 0 };
    static_assert (std::atomic<Echo>::is_always_lock_free);

    juce::RangedAudioParameter& parameter;
    std::atomic<float>& rawValue;
    std::atomic<bool> unannounced { false };
    std::atomic<float> valueBeforeChange;
    std::atomic<bool> inGesture { false };
    std::atomic<juce::uint32> lastGestureMs { 0 };

    /** The latest announcements, with room for all that are made while the echo of one may still come. */
    std::array<std::atomic<Echo>, 32> expectedEchoes;
    std::size_t numAnnouncements = 0;

    JUCE_DECLARE_NON_COPYABLE (LinkedParameter)
};
