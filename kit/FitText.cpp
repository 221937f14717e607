#include "kit/FitText.h"

namespace QF
{
void fitTextToWidth (int maxWidth, const juce::Font& font, juce::String& text)
{
    const auto fits = [&] (const juce::String& candidate)
    { return std::ceil (font.getStringWidthFloat (candidate)) <= (float) maxWidth; };

    if (fits (text))
        return;

    // Found by halving, because a name from a file can be of any length.
    const juce::String dots ("...");
    int kept = 0, mostThatMayFit = text.length() - dots.length();

    while (kept < mostThatMayFit)
    {
        const int middle = (kept + mostThatMayFit + 1) / 2;

        if (fits (text.substring (0, middle) + dots))
            kept = middle;
        else
            mostThatMayFit = middle - 1;
    }

    text = text.substring (0, kept) + dots;
}
} // namespace QF
