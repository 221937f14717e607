#pragma once

#include <juce_graphics/juce_graphics.h>

/** The bytes of a file that is compiled into the module, or null and a size of 0 for an unknown name. */
const char* getEmbeddedResource (const char* name, int& size);

/** The window's typeface at a height in pixels. Message thread only. */
juce::Font editorFont (float height);

/** The font of the distortion sections, which share the window's typeface. */
inline juce::Font sectionFont (float height)
{
    return editorFont (height);
}
