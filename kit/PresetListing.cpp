/*
 * Reads the preset folder from disk and turns it into sorted lists of files. listPresetGroups()
 * takes each direct sub-folder as a group and has collectPresets() gather the files beneath it;
 * listPresets() then joins the groups in that same order. Nothing is cached, so positions from two
 * calls agree only while the folder stays unchanged.
 */
#include "kit/PresetListing.h"

#include <filesystem>
#include <set>

namespace QF
{
namespace
{
using VisitedFolders = std::set<std::filesystem::path>;

/** The same for all the ways that links lead to a folder. */
std::filesystem::path realPathOf (const juce::File& folder)
{
    const std::filesystem::path path (reinterpret_cast<const char8_t*> (folder.getFullPathName().toRawUTF8()));
    std::error_code error;
    const auto realPath = std::filesystem::canonical (path, error);
    return error ? path : realPath;
}

bool comesFirstByName (const juce::File& a, const juce::File& b)
{
    const int order = a.getFileName().compareIgnoreCase (b.getFileName());
    // Names that differ only in case, such as "Pad" and "pad", are ordered by a case-sensitive
    // comparison instead of being left as equals.
    return order != 0 ? order < 0 : a.getFileName() < b.getFileName();
}

juce::Array<juce::File> childrenByName (const juce::File& folder, int whatToLookFor)
{
    auto children = folder.findChildFiles (whatToLookFor, false);
    std::sort (children.begin(), children.end(), comesFirstByName);
    return children;
}

void collectPresets (const juce::File& folder, VisitedFolders& visited, std::vector<juce::File>& presets)
{
    // Stops at a folder already entered for this group, or a link to a parent folder would recurse
    // without end.
    if (! visited.insert (realPathOf (folder)).second)
        return;

    for (const auto& child : childrenByName (folder, juce::File::findFilesAndDirectories))
    {
        if (child.isDirectory())
            collectPresets (child, visited, presets);
        else if (child.getFileName().contains (presetExtension))
            presets.push_back (child);
    }
}
} // namespace

std::vector<PresetGroup> listPresetGroups (const juce::File& presetFolder)
{
    std::vector<PresetGroup> groups;

    for (const auto& folder : childrenByName (presetFolder, juce::File::findDirectories))
    {
        // Begins with the preset folder itself, so a link back to it adds nothing. Each group has
        // its own set.
        VisitedFolders visited { realPathOf (presetFolder) };
        groups.push_back ({ folder, {} });
        collectPresets (folder, visited, groups.back().presets);
    }

    return groups;
}

std::vector<juce::File> listPresets (const juce::File& presetFolder)
{
    std::vector<juce::File> presets;

    for (const auto& group : listPresetGroups (presetFolder))
        presets.insert (presets.end(), group.presets.begin(), group.presets.end());

    return presets;
}
} // namespace QF
