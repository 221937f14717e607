#include "kit/DataFolders.h"

namespace QF
{
namespace
{
constexpr const char* makerName = "Quillfen";

#if JUCE_LINUX || JUCE_BSD
juce::File xdgFolder (const char* variable, const char* defaultInHome)
{
    const auto path = juce::SystemStats::getEnvironmentVariable (variable, {});

    // By the XDG rules a relative path counts as not set.
    return path.startsWithChar ('/')
               ? juce::File (path)
               : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (defaultInHome);
}

juce::File dataFolder()
{
    return xdgFolder ("XDG_DATA_HOME", ".local/share");
}

/** Given a bare name, JUCE would make that folder straight in the home folder. */
juce::String settingsFolderName()
{
    return xdgFolder ("XDG_CONFIG_HOME", ".config").getChildFile (makerName).getFullPathName();
}
#else
juce::File dataFolder()
{
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);
}

juce::String settingsFolderName()
{
    return makerName;
}
#endif
} // namespace

juce::File getPresetFolder (const juce::String& productName)
{
    return dataFolder().getChildFile (makerName).getChildFile (productName).getChildFile ("Presets");
}

juce::String getSettingsFolderName()
{
    return settingsFolderName();
}
} // namespace QF
