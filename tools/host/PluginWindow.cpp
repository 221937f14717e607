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
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, closeButton, false),
      audioThread (playLoop, std::ref (plugin), std::move (loop))
{
    constexpr int screenMargin = 40, wakeUpMs = 100;

    setUsingNativeTitleBar (true);
    setContentOwned (plugin.getInstance().createEditorIfNeeded(), true);
    setTopLeftPosition (screenMargin, screenMargin);

    // Only now that it has its size, or a late report of the empty window's would shrink the editor.
    addToDesktop();
    setVisible (true);
    startTimer (wakeUpMs);
}

// JUCE looks at its X events only when a new one arrives, so the one that would show the editor can be left waiting.
// Drawing makes the server send another.
void PluginWindow::timerCallback()
{
    repaint (0, 0, 1, 1);
}
