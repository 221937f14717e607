#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace QF
{
/** Parses XML that may be damaged. Returns nothing unless the data holds one complete, well-formed element that is
    nested to a sensible depth and uses no entities of its own.

    JUCE's parser alone won't do: it recurses without limit, reads past the end of a broken character reference, and
    takes a document that is cut short between two attributes for a whole one. */
std::unique_ptr<juce::XmlElement> parseUntrustedXml (const void* data, int sizeInBytes);

/** Reads a text as a parameter's value, held within the parameter's range. Text that is no number reads as 0, as it
    does in JUCE; "nan", "inf" and what a double can't hold give nothing. */
std::optional<float> parseFiniteValue (const juce::String& text, const juce::NormalisableRange<float>& range);
} // namespace QF
