#pragma once

#include <juce_core/juce_core.h>

namespace QF
{
/** A string that several threads read and write. It takes a lock, so keep it away from the audio thread. */
class SharedString
{
public:
    explicit SharedString (const juce::String& initialText) : text (initialText) {}

    juce::String load() const
    {
        const juce::ScopedLock guard (lock);
        return text;
    }

    void store (const juce::String& newText)
    {
        const juce::ScopedLock guard (lock);
        text = newText;
    }

private:
    juce::CriticalSection lock;
    juce::String text;
};
} // namespace QF
