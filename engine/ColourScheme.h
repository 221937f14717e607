#pragma once

#include <juce_graphics/juce_graphics.h>

/** The four colours that the whole window is drawn in. */
struct ColourScheme
{
    juce::String name;
    juce::Colour background, foreground, secondary, accent;
};
