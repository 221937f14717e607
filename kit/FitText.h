#pragma once

#include <juce_graphics/juce_graphics.h>

namespace QF
{
/** Shortens a text that is wider than maxWidth pixels, and ends it with "...". At worst only the dots are left. */
void fitTextToWidth (int maxWidth, const juce::Font& font, juce::String& text);
} // namespace QF
