#include "tools/host/PluginWindow.h"

namespace
{
void playLoop (std::stop_token stop, HostedPlugin& plugin, const Recording& loop)
{
    juce::AudioBuffer<float> block;
    auto due = std::chrono::steady_clock::now();

    for (int start = 0; ! stop.stop_requested(); start = (start + block.getNumSamples()) % loop.audio.getNumSamples())
    {
        const int length = std::min (HostedPlugin::blockSize, loop.audio.getNumSamples() - start);
        block.setSize (loop.audio.getNumChannels(), length, false, false, true);

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, loop.audio, channel, start, length);

        plugin.process (block);

        due += std::chrono::duration_cast<std::chrono::nanoseconds> (
            std::chrono::duration<double> (length / loop.sampleRate));
        std::this_thread::sleep_until (due);
    }
}
} // namespace

PluginWindow::PluginWindow (HostedPlugin& plugin, Recording loop)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, closeButton),
      audioThread (playLoop, std::ref (plugin), std::move (loop))
{
    constexpr int screenMargin = 40;

    setUsingNativeTitleBar (true);
    setContentOwned (plugin.getInstance().createEditorIfNeeded(), true);
    setTopLeftPosition (screenMargin, screenMargin);
    setVisible (true);
}
