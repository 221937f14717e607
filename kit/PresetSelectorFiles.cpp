// Preset files: one XML element with an attribute for each parameter, in the parameter's own units.

#include "kit/PresetListing.h"
#include "kit/PresetSelector.h"
#include "kit/UntrustedXml.h"

namespace QF
{
namespace
{
constexpr const char* presetTag = "xmlToSave";
constexpr const char* nameAttribute = "preset_name";
constexpr const char* versionAttribute = "plugin_version";

std::unique_ptr<juce::XmlElement> readPreset (const juce::File& file)
{
    constexpr juce::int64 largestPreset = 1 << 20; // a thousand times the usual size
    juce::MemoryBlock bytes;

    if (file.getSize() == 0 || file.getSize() > largestPreset || ! file.loadFileAsData (bytes))
        return nullptr;

    return parseUntrustedXml (bytes.getData(), (int) bytes.getSize());
}

/** Leaves an earlier file alone unless the new one is complete. XmlElement::writeTo() does not notice a disk that
    fills up half way. */
bool writePreset (const juce::XmlElement& xml, const juce::File& file)
{
    if (file.isDirectory())
        return false;

    const juce::TemporaryFile draft (file);
    const auto text = xml.toString();

    if (juce::FileOutputStream stream (draft.getFile()); stream.openedOk())
    {
        stream << text;
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    return draft.getFile().loadFileAsString() == text && draft.overwriteTargetFileWithTemporary();
}

/** Sets each parameter to the normalised value that valueFor gives it, and tells the host. */
template <typename ValueFunction>
void setParameters (juce::AudioProcessorValueTreeState& state, const std::vector<juce::String>& ids,
                    ValueFunction valueFor)
{
    std::vector<std::pair<juce::RangedAudioParameter*, float>> targets;

    for (const auto& id : ids)
        targets.emplace_back (state.getParameter (id), valueFor (*state.getParameter (id)));

    for (const auto& [parameter, value] : targets)
        parameter->setValueNotifyingHost (value);

    // A linked parameter may have been held back by a partner that had not moved yet.
    constexpr float snappingError = 1.0e-6f;

    for (const auto& [parameter, value] : targets)
        if (std::abs (parameter->getValue() - value) > snappingError)
            parameter->setValueNotifyingHost (value);
}

/** The id one step on, among the files up to lastId. */
int idAfterStep (int id, bool forward, int lastId)
{
    const auto next = (juce::int64) id + (forward ? 1 : -1); // a damaged state can hold any id

    if (next < firstFilePresetId)
        return lastId;

    return next > lastId ? firstFilePresetId : (int) next;
}

std::size_t positionOf (int id)
{
    return (std::size_t) (id - firstFilePresetId);
}
} // namespace

juce::String PresetSelector::presetDisplayName (const juce::String& fullPath)
{
    const auto name = juce::File (fullPath).getFileNameWithoutExtension();
    return name.endsWith (presetExtension) ? name.upToLastOccurrenceOf (presetExtension, false, false) : name;
}

int PresetSelector::findSteppedId (bool forward) const
{
    const int lastId = presetBox.getNumItems();
    int id = idAfterStep (*processorPresetId, forward, lastId);

    if (lastId == initPresetId)
        return id == initPresetId ? id : noPresetId;

    for (int tried = firstFilePresetId; tried <= lastId; ++tried)
    {
        if (readPreset (listedPresets[positionOf (id)]) != nullptr)
            return id;

        id = idAfterStep (id, forward, lastId);
    }

    return noPresetId;
}

void PresetSelector::loadListedPreset (int id)
{
    const auto file = listedPresets[positionOf (id)];

    // The folder may have changed while the menu was open, and the file's position with it.
    if (loadPresetFile (file))
        findPresetId (file.getFullPathName());
    else
        showAlert ("Preset not loaded", file.getFileName().quoted() + " can't be read.");
}

bool PresetSelector::loadPresetFile (const juce::File& file)
{
    const auto xml = readPreset (file);

    if (xml != nullptr)
        applyPresetXml (*xml);

    return xml != nullptr;
}

void PresetSelector::applyPresetXml (const juce::XmlElement& xml)
{
    // A missing attribute reads as 0 rather than as the default. Existing presets may rely on it.
    const auto storedValue = [&xml] (const juce::RangedAudioParameter& parameter)
    {
        const auto value =
            parseFiniteValue (xml.getStringAttribute (parameter.paramID), parameter.getNormalisableRange());
        return parameter.convertTo0to1 (value.value_or (0.0f));
    };

    setParameters (*state, *parameterIds, storedValue);
    processorPresetName->store (xml.getStringAttribute (nameAttribute, initPresetName));
    showPresetName();
}

void PresetSelector::loadInitPreset()
{
    setParameters (*state, *parameterIds, [] (const auto& parameter) { return parameter.getDefaultValue(); });
}

bool PresetSelector::savePresetFile (const juce::File& file)
{
    const auto name = file.getFileNameWithoutExtension();

    juce::XmlElement xml (presetTag);
    writeParameterValues (xml);
    xml.setAttribute (nameAttribute, name);
    xml.setAttribute (versionAttribute, pluginVersion);

    if (! writePreset (xml, file))
        return false;

    processorPresetName->store (name);
    findPresetId (file.getFullPathName());
    refreshPresetList();
    showPresetName();
    return true;
}

void PresetSelector::writeParameterValues (juce::XmlElement& xml) const
{
    for (const auto& id : *parameterIds)
        xml.setAttribute (id, (double) state->getRawParameterValue (id)->load());
}

/** A file outside the list leaves the id as it is. */
void PresetSelector::findPresetId (const juce::String& fullPath)
{
    const auto presets = listPresets (presetFolder);

    if (const auto found = std::ranges::find (presets, juce::File (fullPath)); found != presets.end())
        *processorPresetId = firstFilePresetId + (int) (found - presets.begin());
}
} // namespace QF
