/*
 * Saves states and restores them, in the same instance or another, and checks the parameters, the
 * preset's name and number and the selected section. A state is a header of eight bytes followed
 * by XML text. What a state lacks must fall back to defaults, links must hold after loading, and a
 * blob that cannot be read must leave the plugin as it was.
 */
#include "tests/support/Plugin.h"

namespace
{
TEST (State, ComesBackInAnotherInstanceWhateverThatHeld)
{
    // Here the links already act: soloMid turns soloLow off, and top 0.2 pulls the bottom to
    // 0.195. Those corrected values are the ones expected after loading.
    Plugin saved (
        { { "mix", 0.25f }, { "in", -0.5f }, { "soloLow", 1.0f }, { "soloMid", 1.0f }, { "thresholdTopLow", 0.2f } });
    // Letters beyond ASCII and the characters that XML reserves have to survive the way through
    // the text.
    saved.processor.currentPresetName.store (juce::String::fromUTF8 ("Grün & <\"laut\">"));
    saved.processor.currentPresetId = 7;
    saved.processor.preSectionSelected = false;

    // Conflicts with the saved state on purpose: another solo, a bottom above the saved top, and a
    // depth that the saved instance left at 1.
    Plugin loaded ({ { "soloHigh", 1.0f }, { "thresholdBottomLow", 0.9f }, { "depth", 0.1f } });
    restore (loaded.processor, stateOf (saved.processor));

    loaded.expectValues ({ { "mix", 0.25f },
                           { "in", -0.5f },
                           { "depth", 1.0f },
                           { "soloLow", 0.0f },
                           { "soloMid", 1.0f },
                           { "soloHigh", 0.0f },
                           { "thresholdBottomLow", 0.195f },
                           { "thresholdTopLow", 0.2f } });
    EXPECT_EQ (loaded.processor.currentPresetName.load(), saved.processor.currentPresetName.load());
    EXPECT_EQ (loaded.processor.currentPresetId, 7);
    EXPECT_FALSE (loaded.processor.preSectionSelected);
}

TEST (State, HoldsACorrectionThatTheHostHasNotHeardOfYet)
{
    Plugin saved, loaded;
    // The first state is thrown away. It makes sure that a later one takes in what has changed
    // since.
    stateOf (saved.processor);
    saved.set ("thresholdBottomMid", 0.8f);

    restore (loaded.processor, stateOf (saved.processor));
    loaded.expectValues ({ { "thresholdBottomMid", 0.8f }, { "thresholdTopMid", 0.805f } });
}

TEST (State, IsNotMistakenForAnEchoOfAPush)
{
    Plugin plugin (Settings { { "thresholdTopLow", 0.35f } });
    ASSERT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
    const auto state = stateOf (plugin.processor);

    plugin.set ("thresholdTopLow", 0.2f);
    // The host has been told of a bottom pushed to 0.345, and the state holds the same number.
    // Taken for an echo, it would be ignored and the bottom would stay at 0.195.
    restore (plugin.processor, state);
    plugin.expectValues ({ { "thresholdBottomLow", 0.345f }, { "thresholdTopLow", 0.35f } });
}

TEST (State, KeepsItsFormat)
{
    Plugin plugin;
    const auto state = stateOf (plugin.processor);
    // Skips the header and reads up to the terminating zero, so the blob has to end its text with
    // one.
    const std::string xml (state.begin() + 8);

    EXPECT_EQ (state, stateBlob (xml));
    EXPECT_TRUE (xml.starts_with (R"(<?xml version="1.0" encoding="UTF-8"?> )"
                                  R"(<Params presetName="-init-" presetId="1" preDistortionSelected="1">)"
                                  R"(<PARAM id="bypassHigh" value="0.0"/>)"))
        << xml;
}

TEST (State, WhatIsMissingOrNotFiniteTakesItsDefault)
{
    Plugin plugin ({ { "mix", 0.2f }, { "depth", 0.2f }, { "speed", 0.2f } });
    plugin.processor.currentPresetId = 5;
    plugin.processor.preSectionSelected = false;

    // Speed is missing, nan and -inf are not finite, and 1e300 is a finite double far beyond the
    // range. The unknown attribute must be written out again.
    restore (plugin.processor,
             stateBlob (R"(<Params later="kept">text<PARAM id="mix" value="nan"/><PARAM id="depth" value="-inf"/>)"
                        R"(<PARAM id="in" value="1e300"/></Params>)"));

    plugin.expectValues ({ { "mix", 1.0f }, { "depth", 1.0f }, { "speed", 1.0f }, { "in", 1.0f } });
    EXPECT_EQ (plugin.processor.currentPresetName.load(), "-init-");
    EXPECT_EQ (plugin.processor.currentPresetId, 1);
    EXPECT_TRUE (plugin.processor.preSectionSelected);
    EXPECT_TRUE (juce::String (stateOf (plugin.processor).begin() + 8).contains (R"(<Params later="kept" presetName)"));
}

TEST (State, ABadBlobChangesNothing)
{
    Plugin plugin (Settings { { "mix", 0.2f } });
    plugin.processor.currentPresetId = 5;
    const auto before = stateOf (plugin.processor);

    // Bytes 4 to 7 hold the length, lowest byte first. For such a short text, clearing byte 4
    // makes it 0, and -128 in byte 7 sets the sign bit.
    const auto patched = [] (int offset, char byte)
    {
        auto blob = stateBlob ("<Params/>");
        blob[offset] = byte;
        return blob;
    };

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "empty", {} },
        { "only a header", { before.getData(), 8 } },
        { "cut short", { before.getData(), before.getSize() / 2 } },
        { "cut between attributes", stateBlob (R"(<Params presetId="3" )") },
        { "wrong magic number", patched (0, 'X') },
        { "no length", patched (4, 0) },
        { "negative length", patched (7, -128) },
        { "another root", stateBlob ("<Other/>") },
        { "absurdly deep", stateBlob (deeplyNested ("Params")) },
    };

    for (const auto& [what, blob] : cases)
    {
        // The same plugin serves for the whole table, so damage done by one blob also shows in the
        // cases after it.
        restore (plugin.processor, blob);
        EXPECT_EQ (stateOf (plugin.processor), before) << what;
    }
}
} // namespace
