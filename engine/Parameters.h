#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** One of the plug-in's parameters, in its own units. */
struct ParameterDefinition
{
    enum Kind
    {
        unit,    ///< 0 to 1
        bipolar, ///< -1 to 1
        toggle
    };

    /** How a change reaches the engine. */
    enum Delivery
    {
        listened, ///< through parameterChanged(), on the thread that made it
        polled    ///< at the start of the next block
    };

    const char* id;
    const char* name;
    Kind kind;
    float defaultValue;
    Delivery delivery;
};

/** Every parameter, in the order that the host sees and that presets store. Saved projects rely on the ids. */
inline constexpr auto parameterDefinitions = []
{
    using enum ParameterDefinition::Kind;
    using enum ParameterDefinition::Delivery;

    return std::to_array<ParameterDefinition> ({
        { "thresholdBottomLow", "Threshold Bottom Low", unit, 0.49f, listened },
        { "thresholdTopLow", "Threshold Top Low", unit, 0.5775f, listened },
        { "thresholdBottomMid", "Threshold Bottom Mid", unit, 0.4775f, listened },
        { "thresholdTopMid", "Threshold Top Mid", unit, 0.6225f, listened },
        { "thresholdBottomHigh", "Threshold Bottom High", unit, 0.49f, listened },
        { "thresholdTopHigh", "Threshold Top High", unit, 0.55625f, listened },
        { "expansionLow", "Expansion Low", toggle, 0.0f, polled },
        { "expansionMid", "Expansion Mid", toggle, 0.0f, polled },
        { "expansionHigh", "Expansion High", toggle, 0.0f, polled },
        { "soloLow", "Solo Low", toggle, 0.0f, listened },
        { "soloMid", "Solo Mid", toggle, 0.0f, listened },
        { "soloHigh", "Solo High", toggle, 0.0f, listened },
        { "bypassLow", "Bypass Low", toggle, 0.0f, polled },
        { "bypassMid", "Bypass Mid", toggle, 0.0f, polled },
        { "bypassHigh", "Bypass High", toggle, 0.0f, polled },
        { "preDist", "Pre Distortion Amount", unit, 0.0f, listened },
        { "postDist", "Post Distortion Amount", unit, 0.0f, listened },
        { "preDrive", "Pre Distortion Drive", unit, 0.0f, listened },
        { "postDrive", "Post Distortion Drive", unit, 0.0f, listened },
        { "preType", "Pre Distortion Type", unit, 0.0f, listened },
        { "postType", "Post Distortion Type", unit, 0.0f, listened },
        { "preGain", "Pre Distortion Gain", bipolar, 0.0f, listened },
        { "postGain", "Post Distortion Gain", bipolar, 0.0f, listened },
        { "in", "In", bipolar, 0.0f, polled },
        { "speed", "Speed", unit, 1.0f, listened },
        { "depth", "Depth", unit, 1.0f, polled },
        { "out", "Out", bipolar, 0.0f, polled },
        { "mix", "Mix", unit, 1.0f, polled },
    });
}();

std::vector<juce::String> allParameterIds();

/** "in" and "out" reach this far either way. */
inline constexpr float inOutRangeDb = 32.0f;
