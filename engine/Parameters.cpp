/*
 * Turns the table of parameterDefinitions into the parameters for the processor's state and into a
 * plain list of their ids. Both walk the same table, so a new entry of an existing kind needs no
 * change here.
 */
#include "engine/Parameters.h"

#include "engine/VexmorAudioProcessor.h"
#include "kit/MetaParameter.h"

namespace
{
std::unique_ptr<juce::RangedAudioParameter> createParameter (const ParameterDefinition& definition)
{
    const juce::String id (definition.id), name (definition.name);

    if (definition.kind == ParameterDefinition::toggle)
        return std::make_unique<QF::MetaParameter<juce::AudioParameterBool>> (id, name,
                                                                              definition.defaultValue != 0.0f);

    constexpr float interval = 0.0000001f;
    // A bipolar parameter's default of 0 therefore lies mid-range, at a normalised 0.5, while a
    // unit parameter's 0 is its lower end.
    const float start = definition.kind == ParameterDefinition::bipolar ? -1.0f : 0.0f;

    return std::make_unique<QF::MetaParameter<juce::AudioParameterFloat>> (
        id, name, juce::NormalisableRange<float> (start, 1.0f, interval), definition.defaultValue);
}
} // namespace

std::vector<juce::String> allParameterIds()
{
    std::vector<juce::String> ids;

    for (const auto& definition : parameterDefinitions)
        ids.emplace_back (definition.id);

    return ids;
}

juce::AudioProcessorValueTreeState::ParameterLayout VexmorAudioProcessor::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    // The layout takes ownership of the parameters and keeps the table's order.
    for (const auto& definition : parameterDefinitions)
        layout.add (createParameter (definition));

    return layout;
}
