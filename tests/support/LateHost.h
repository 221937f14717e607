#pragma once

#include "tests/support/Plugin.h"

#include <deque>
#include <thread>

/** Does with edits what a VST3 host and JUCE's wrapper do between them: the last edit of each parameter during a block
    comes back on the audio thread some blocks later, unless the parameter has that value anyway. */
class LateHost final : private juce::AudioProcessorListener
{
public:
    /** Within a block the parameters come back in the order of their ids here. */
    LateHost (Plugin& hosted, int blocksLate, std::vector<const char*> parameterIds)
        : plugin (hosted),
          ids (std::move (parameterIds)),
          blocks ((std::size_t) blocksLate + 1)
    {
        plugin.processor.addListener (this);
    }

    ~LateHost() override { plugin.processor.removeListener (this); }

    /** Lets the message thread run for the length of a block, and hands back the edits that are due. */
    void runBlock()
    {
        constexpr int blockMs = 11;
        runMessageLoop (blockMs);
        deliverMessages();

        std::thread ([this] { handBack (blocks.front()); }).join();
        blocks.pop_front();
        blocks.emplace_back();
        deliverMessages();
    }

    void runUntilQuiet()
    {
        constexpr int blocksForAnAnnouncement = 4;

        for (int quiet = 0, total = 0; quiet < blocksForAnAnnouncement; ++total)
        {
            ASSERT_LT (total, 200) << "the edits never end";
            runBlock();
            quiet = std::ranges::all_of (blocks, &Edits::empty) ? quiet + 1 : 0;
        }
    }

    float lastEdit (const char* id) const { return lastEdits.at (plugin.parameter (id).getParameterIndex()); }

private:
    using Edits = std::map<int, float>;

    void handBack (const Edits& edits)
    {
        for (const auto* id : ids)
        {
            auto& parameter = plugin.parameter (id);
            const auto edit = edits.find (parameter.getParameterIndex());

            if (edit != edits.end() && edit->second != parameter.getValue())
                parameter.setValueNotifyingHost (edit->second);
        }
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        if (juce::MessageManager::existsAndIsCurrentThread())
            blocks.back()[index] = lastEdits[index] = value;
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    Plugin& plugin;
    const std::vector<const char*> ids;
    std::deque<Edits> blocks;
    Edits lastEdits;
};
