#pragma once

#include <juce_core/juce_core.h>

/*  Where Quillfen's products keep their files. This is the one place that differs between platforms. */

namespace QF
{
/** Under the common application-data folder; on Linux, where a user can't write there, under $XDG_DATA_HOME. */
juce::File getPresetFolder (const juce::String& productName);

/** The folderName for a juce::PropertiesFile: under the user's application-data folder, or $XDG_CONFIG_HOME. */
juce::String getSettingsFolderName();
} // namespace QF
