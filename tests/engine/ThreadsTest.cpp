/*
 * Changes linked parameters from several threads at once, alongside rendering, preparing, saving,
 * loading and choosing presets, and then checks that everything comes to rest. The end values
 * depend on timing, so expectSettled() tests rules instead of numbers: the host agrees on the
 * linked parameters, at most one solo is on, and each pair of thresholds keeps its distance. The
 * other threads must have been joined before that check.
 */
#include "tests/support/Presets.h"
#include "tools/host/DrumLoop.h"

#include <thread>

namespace
{
// Moves a threshold and a solo of one random band, then a parameter without a link, so that
// corrections mix with plain changes.
void moveSomethingLinked (Plugin& plugin, juce::Random& random)
{
    const auto band = juce::String (std::array { "Low", "Mid", "High" }[(std::size_t) random.nextInt (3)]);

    plugin.set ((random.nextBool() ? "thresholdBottom" : "thresholdTop") + band, random.nextFloat());
    plugin.set ("solo" + band, random.nextBool() ? 1.0f : 0.0f);
    plugin.set (random.nextBool() ? "speed" : "preType", random.nextFloat());
}

void expectSettled (Plugin& plugin)
{
    // Only the linked parameters: when two threads set any other at once, JUCE may report the two in either order.
    const auto isSettled = [&] (const juce::String& id)
    {
        const bool isLinked = id.startsWith ("threshold") || id.startsWith ("solo");
        const auto& parameter = plugin.parameter (id);
        return ! isLinked
               || (plugin.hostKnows (parameter) && std::abs (plugin.get (id) - parameter.getValue()) < 1.0e-6f);
    };

    EXPECT_TRUE (waitUntil ([&] { return std::ranges::all_of (allParameterIds(), isSettled); }));
    EXPECT_LE (plugin.get ("soloLow") + plugin.get ("soloMid") + plugin.get ("soloHigh"), 1.0f);

    for (const juce::String band : { "Low", "Mid", "High" })
        EXPECT_GT (plugin.get ("thresholdTop" + band) - plugin.get ("thresholdBottom" + band), 0.00499f);
}

TEST (Threads, OppositeMovesOnTwoThreadsDoNotDeadlock)
{
    Plugin plugin;

    // Each thread corrects the parameter that the other one is moving: the top pushes the bottom
    // and the bottom the top, and each solo turns the other off. Locks taken in opposite orders
    // would block here.
    const auto keepMoving = [&plugin] (const char* threshold, const char* solo, int seed)
    {
        juce::Random random (seed);

        for (int i = 0; i < 20000; ++i)
            plugin.set ({ { threshold, random.nextFloat() }, { solo, 1.0f } });
    };

    {
        // Joined at the end of this block, so both threads have finished before the values are
        // checked.
        const std::jthread automation (keepMoving, "thresholdTopLow", "soloLow", 1);
        keepMoving ("thresholdBottomLow", "soloMid", 2);
    }

    expectSettled (plugin);
}

TEST (ThreadsStress, AudioAutomationEditingPresetsAndStatesAllAtOnce)
{
    Presets presets;
    auto& plugin = presets.plugin;
    const auto file = presetFile ("User/Mine.qfpreset");
    ASSERT_TRUE (presets.selector.savePresetFile (file));

    for (int round = 0; round < 20; ++round)
    {
        std::jthread audio (
            [&plugin, round] (std::stop_token stop)
            {
                // At a rate of 32 Hz the loop has few samples, so the thread gets through many
                // blocks and parameter moves.
                const auto input = makeDrumLoop (32.0, 2);
                juce::Random random (round);

                for (int block = 0; ! stop.stop_requested(); ++block)
                {
                    // Preparing happens on the thread that renders, so the two cannot overlap, but
                    // it does run against saving and loading.
                    if (block % 10 == 0)
                        plugin.prepare (44100.0, 1 + random.nextInt (2));

                    moveSomethingLinked (plugin, random);
                    plugin.render (input);
                }
            });

        std::jthread autosave (
            [&plugin] (std::stop_token stop)
            {
                while (! stop.stop_requested())
                    stateOf (plugin.processor);
            });

        juce::Random random (-round);

        for (int i = 0; i < 30; ++i)
        {
            // Taken before the moves and restored after them, so that loading has real changes to
            // overwrite.
            const auto state = stateOf (plugin.processor);

            for (int move = 0; move < 20; ++move)
                moveSomethingLinked (plugin, random);

            presets.choose (1 + i % 2);
            restore (plugin.processor, state);
        }

        // Assigning an empty jthread asks the old one to stop and joins it.
        audio = {};
        autosave = {};
        expectSettled (plugin);
    }
}
} // namespace
