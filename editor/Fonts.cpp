#include "editor/Fonts.h"

#include <BinaryData.h>

namespace
{
/** Shared by all windows. A static would outlive JUCE itself when the module unloads. */
struct EmbeddedTypeface final : juce::DeletedAtShutdown
{
    EmbeddedTypeface()
    {
        int size = 0;
        const auto* data = getEmbeddedResource ("days_one_ttf", size);
        typeface = juce::Typeface::createSystemTypefaceFor (data, (std::size_t) size);
    }

    ~EmbeddedTypeface() override { clearSingletonInstance(); }

    juce::Typeface::Ptr typeface;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (EmbeddedTypeface)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypeface)
} // namespace

const char* getEmbeddedResource (const char* name, int& size)
{
    return BinaryData::getNamedResource (name, size);
}

juce::Font editorFont (float height)
{
    // Text that doesn't fit is shortened, never squeezed.
    juce::Font::setDefaultMinimumHorizontalScaleFactor (1.0f);

    return juce::Font (EmbeddedTypeface::getInstance()->typeface).withHeight (height);
}
