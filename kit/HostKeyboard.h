#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QF
{
/** Has keys go to the host instead of the plug-in's window, which this component is in. On Windows JUCE passes on the
    keys that no component uses. On X11 it drops them, and takes the focus at every click: call this after each. */
void leaveKeysToHost (juce::Component& component);

/** Has keys go to the plug-in's window, until leaveKeysToHost() is called. */
void borrowKeysFromHost (juce::Component& component);
} // namespace QF
