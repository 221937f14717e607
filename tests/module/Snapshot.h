#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the X server shows where a window is. JUCE 7.0.5's createSnapshotOfNativeWindow() frees its image according to
    an uninitialised flag, which can end the program. */
juce::Image snapshotFromScreen (const juce::Component& window);
