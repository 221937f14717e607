#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace QF
{
inline constexpr const char* presetExtension = ".qfpreset";

/** One sub-folder of the preset folder, with the presets in it at any depth. */
struct PresetGroup
{
    juce::File folder;
    std::vector<juce::File> presets;
};

/** Lists the presets by name, whatever its case, so that a position means the same preset on every platform.
    A preset is any file whose name contains the extension. Files directly in the preset folder don't count. */
std::vector<PresetGroup> listPresetGroups (const juce::File& presetFolder);

/** The presets of all groups in one sequence. */
std::vector<juce::File> listPresets (const juce::File& presetFolder);
} // namespace QF
