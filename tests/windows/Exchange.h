#pragma once

#include "tests/module/Module.h"

/*  What the Linux module makes and the Windows module is checked against. */

/** Both distortion stages are on, and every band does something else. */
inline const std::pair<const char*, float> exchangedSettings[] {
    { "Pre Distortion Amount", 0.8f },
    { "Pre Distortion Drive", 0.6f },
    { "Pre Distortion Type", 0.3f },
    { "Post Distortion Amount", 1.0f },
    { "Post Distortion Type", 0.75f },
    { "Post Distortion Gain", 0.6f },
    { "Expansion Mid", 1.0f },
    { "Threshold Top High", 0.7f },
    { "In", 0.55f },
    { "Speed", 0.4f },
    { "Mix", 0.9f },
};

inline juce::AudioBuffer<float> renderDrumLoop (Module& module)
{
    return module.render (makeDrumLoop (Module::sampleRate, 2));
}

inline juce::File fileFromLinux (const char* name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("VEXMOR_LINUX_FILES", {});

    if (folder.isEmpty())
        throw std::runtime_error ("VEXMOR_LINUX_FILES must name a folder");

    return juce::File (folder).getChildFile (name);
}
