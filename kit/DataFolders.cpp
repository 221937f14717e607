#include "kit/DataFolders.h"

namespace QF
{
namespace
{
constexpr const char* makerName = "Quillfen";

#if JUCE_LINUX || JUCE_BSD
constexpr bool followsXdg = true;
#else
constexpr bool followsXdg = false;
#endif

juce::File xdgFolder (const char* variable, const char* defaultInHome)
{
    const auto path = juce::SystemStats::getEnvironmentVariable (variable, {});

    // By the XDG rules a relative path counts as not set.
    return path.startsWithChar ('/')
               ? juce::File (path)
               : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (defaultInHome);
}
} // namespace

juce::File getPresetFolder (const juce::String& productName)
{
    const auto base = followsXdg ? xdgFolder ("XDG_DATA_HOME", ".local/share")
                                 : juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);

    return base.getChildFile (makerName).getChildFile (productName).getChildFile ("Presets");
}

juce::String getSettingsFolderName()
{
    // Given the bare name on Linux, JUCE would make that folder straight in the home folder.
    return followsXdg ? xdgFolder ("XDG_CONFIG_HOME", ".config").getChildFile (makerName).getFullPathName()
                      : juce::String (makerName);
}
} // namespace QF
