// The state that the host keeps in its project: the parameter tree as XML in JUCE's binary wrapping, with the current
// preset and the visible distortion section as attributes of the root.

#include "engine/VexmorAudioProcessor.h"
#include "kit/PresetIds.h"
#include "kit/UntrustedXml.h"

namespace
{
constexpr const char* presetNameAttribute = "presetName";
constexpr const char* presetIdAttribute = "presetId";
constexpr const char* preSelectedAttribute = "preDistortionSelected";
constexpr const char* idProperty = "id";
constexpr const char* valueProperty = "value";

/** Undoes AudioProcessor::copyXmlToBinary(). JUCE's own counterpart would hand the text to its parser unchecked. */
std::unique_ptr<juce::XmlElement> unwrapXml (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magicNumber = 0x21324356;
    constexpr int lengthOffset = 4, textOffset = 8;

    if (data == nullptr || sizeInBytes <= textOffset || juce::ByteOrder::littleEndianInt (data) != magicNumber)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset);

    return length > 0 ? QF::parseUntrustedXml (bytes + textOffset, std::min (length, sizeInBytes - textOffset))
                      : nullptr;
}

/** Unlike ValueTree::fromXml(), this copes with stray text and decodes no binary attributes, whose stated size JUCE
    would allocate on trust. */
juce::ValueTree toValueTree (const juce::XmlElement& xml)
{
    juce::ValueTree tree (xml.getTagName());

    for (int i = 0; i < xml.getNumAttributes(); ++i)
        tree.setProperty (xml.getAttributeName (i), xml.getAttributeValue (i), nullptr);

    for (const auto* child : xml.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (toValueTree (*child), nullptr);

    return tree;
}

/** Turns the values' texts into numbers. One that is not finite is removed, so that the parameter takes its default. */
void parseValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& apvts)
{
    for (auto child : tree)
    {
        const auto* parameter = apvts.getParameter (child[idProperty].toString());

        if (parameter == nullptr || ! child.hasProperty (valueProperty))
            continue;

        if (const auto value =
                QF::parseFiniteValue (child[valueProperty].toString(), parameter->getNormalisableRange()))
            child.setProperty (valueProperty, *value, nullptr);
        else
            child.removeProperty (valueProperty, nullptr);
    }
}

/** The tree does not notice the silent correction of a LinkedParameter. */
void writeCurrentValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& apvts)
{
    for (auto child : tree)
        if (const auto* value = apvts.getRawParameterValue (child[idProperty].toString()))
            child.setProperty (valueProperty, value->load(), nullptr);
}

/** A toggle keeps whatever fraction a host gave it, and the tree leaves it so if that already counts as the same. */
void roundToggles (juce::AudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
        if (const float value = parameter->getValue(); parameter->isBoolean() && value != std::round (value))
            parameter->setValueNotifyingHost (std::round (value));
}
} // namespace

void VexmorAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto tree = apvts.copyState();
    writeCurrentValues (tree, apvts);

    const auto xml = tree.createXml();
    xml->setAttribute (presetNameAttribute, currentPresetName.load());
    xml->setAttribute (presetIdAttribute, currentPresetId.load());
    xml->setAttribute (preSelectedAttribute, preSectionSelected ? 1 : 0);

    copyXmlToBinary (*xml, destData);
}

void VexmorAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = unwrapXml (data, sizeInBytes);

    if (xml == nullptr || xml->getTagName() != stateType)
        return;

    auto tree = toValueTree (*xml);
    parseValues (tree, apvts);

    for (auto& band : bands)
    {
        band.thresholds.bottom.forgetEchoes();
        band.thresholds.top.forgetEchoes();
    }

    apvts.replaceState (tree);
    roundToggles (*this);

    currentPresetName.store (xml->getStringAttribute (presetNameAttribute, QF::initPresetName));
    currentPresetId = xml->getIntAttribute (presetIdAttribute, QF::initPresetId);
    preSectionSelected = xml->getBoolAttribute (preSelectedAttribute, true);
}
