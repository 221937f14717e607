/*
 * Works the built module through its parameters, audio and saved state and compares the results
 * with fixed numbers. Each test starts from fresh instances, so what it doesn't set is at its
 * default. Values set on an instance are followed by a render before its state is taken, and a
 * restored state is judged by parameter values, by sound or by both.
 */
#include "tests/module/Module.h"

namespace
{
TEST (Module, IntroducesItselfAndItsParameters)
{
    Module module;
    const auto description = module.getInstance().getPluginDescription();
    EXPECT_EQ (
        juce::StringArray (description.name, description.manufacturerName, description.version, description.category),
        juce::StringArray ("Vexmor", "Quillfen", "1.0.0", "Fx|Dynamics"));

    const std::pair<const char*, float> defaults[] {
        { "Threshold Bottom Low", 0.49f },
        { "Threshold Top Low", 0.5775f },
        { "Threshold Bottom Mid", 0.4775f },
        { "Threshold Top Mid", 0.6225f },
        { "Threshold Bottom High", 0.49f },
        { "Threshold Top High", 0.55625f },
        { "Expansion Low", 0.0f },
        { "Expansion Mid", 0.0f },
        { "Expansion High", 0.0f },
        { "Solo Low", 0.0f },
        { "Solo Mid", 0.0f },
        { "Solo High", 0.0f },
        { "Bypass Low", 0.0f },
        { "Bypass Mid", 0.0f },
        { "Bypass High", 0.0f },
        { "Pre Distortion Amount", 0.0f },
        { "Post Distortion Amount", 0.0f },
        { "Pre Distortion Drive", 0.0f },
        { "Post Distortion Drive", 0.0f },
        { "Pre Distortion Type", 0.0f },
        { "Post Distortion Type", 0.0f },
        { "Pre Distortion Gain", 0.5f },
        { "Post Distortion Gain", 0.5f },
        { "In", 0.5f },
        { "Speed", 1.0f },
        { "Depth", 1.0f },
        { "Out", 0.5f },
        { "Mix", 1.0f },
        { "Bypass", 0.0f },
    };

    // The loop below goes only through the table, so an added parameter would escape it without
    // this count.
    ASSERT_EQ (module.getInstance().getParameters().size(), (int) std::size (defaults));
    int index = 0;

    for (const auto& [name, value] : defaults)
    {
        // The order of the table is checked too: "Threshold Bottom Low" must have index 0 and
        // "Bypass" index 28.
        EXPECT_EQ (module.parameter (name).getParameterIndex(), index++) << name;
        EXPECT_NEAR (module.parameter (name).getDefaultValue(), value, 1.0e-6f) << name;
    }
}

TEST (Module, SoundsRightInStereoAndMono)
{
    for (const int numChannels : { 2, 1 })
    {
        Module module;
        module.prepare (Module::sampleRate, numChannels);
        auto sine = makeSine (1000.0, -12.0f, Module::sampleRate, 96000);
        sine.setSize (numChannels, sine.getNumSamples(), true);

        // A sine with its peak at -12 dB has an RMS level of about -15.01 dB, so the default
        // settings must lower it by about 6.7 dB, in mono as in stereo.
        EXPECT_NEAR (settledLevelDb (module.render (sine)), -21.71f, 0.02f);
    }
}

TEST (Module, ItsSavedStateSoundsTheSameInAnotherInstance)
{
    Module saved, loaded;
    saved.set ("Depth", 0.5f);
    saved.set ("Speed", 0.0f);
    saved.render();

    restore (loaded.getInstance(), stateOf (saved.getInstance()));
    EXPECT_TRUE (loaded.hears ("Depth", 0.5f));
    // At its defaults the module gives -21.71 dB for the same sine, so a state that was not
    // applied would miss this by 3.31 dB.
    EXPECT_NEAR (settledLevelDb (loaded.render (makeSine (1000.0, -12.0f, Module::sampleRate, 96000))), -18.40f, 0.02f);
}

TEST (Module, ARestoredToggleIsExactlyOffOrOn)
{
    Module module;
    module.set ("Bypass Mid", 1.0f);
    module.render();
    const auto state = stateOf (module.getInstance());

    // 0.32 and 0.68 lie on the same side of 0.5 as the saved 0 and 1. A restore that compared only
    // off with on would see no difference and leave them as they are.
    module.set ("Solo Low", 0.32f);
    module.set ("Bypass Mid", 0.68f);
    module.render();
    restore (module.getInstance(), state);

    EXPECT_EQ (module.get ("Solo Low"), 0.0f);
    EXPECT_EQ (module.get ("Bypass Mid"), 1.0f);
}

TEST (Module, TellsTheHostWhatItsAutomationHasPushedOrSwitchedOff)
{
    Module module;

    // Each step reaches the plug-in in the same block as the host's echo of the push before it.
    for (const auto& [moved, pushed, direction] : { std::tuple ("Threshold Top Low", "Threshold Bottom Low", -1.0f),
                                                    { "Threshold Bottom Low", "Threshold Top Low", 1.0f } })
    {
        for (int step = 1; step <= 4; ++step)
        {
            // The top goes down through 0.45, 0.4, 0.35 and 0.3 and must keep the bottom 0.005
            // below it, at 0.445 after the first step. Then the bottom goes up from 0.55 to 0.7
            // with the top 0.005 above it.
            const float value = 0.5f + direction * 0.05f * (float) step;
            module.set (moved, value);
            module.render();

            ASSERT_TRUE (module.hears (pushed, value + direction * 0.005f));
            ASSERT_TRUE (module.hears (moved, value));
        }
    }

    for (const auto* solo : { "Solo Low", "Solo Mid" })
    {
        module.set (solo, 1.0f);
        module.render();
    }

    EXPECT_TRUE (module.hears ("Solo Low", 0.0f));
    EXPECT_TRUE (module.hears ("Solo Mid", 1.0f));
}
} // namespace
