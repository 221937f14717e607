#pragma once

#include "tools/host/AudioFiles.h"
#include "tools/host/HostedPlugin.h"

#include <thread>

/** Shows a plug-in's editor while a thread loops a recording through it in real time, so that its meters move.
    The plug-in must be prepared for the recording. Nothing goes to a sound card. */
class PluginWindow final : public juce::DocumentWindow, private juce::Timer
{
public:
    PluginWindow (HostedPlugin& plugin, Recording loop);

    void closeButtonPressed() override { closed = true; }
    bool wasClosed() const { return closed; }

private:
    void timerCallback() override;

    bool closed = false;
    std::jthread audioThread;
};
