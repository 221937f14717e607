#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
/** Gives every test an empty home folder, so that none touches a person's presets and settings or another test's. */
class ScratchHome final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getChildFile ("vexmor-" + juce::Uuid().toString());
        home.createDirectory();

        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");
        unsetenv ("XDG_DATA_HOME");
    }

    void OnTestEnd (const testing::TestInfo&) override { home.deleteRecursively(); }

    juce::File home;
};
} // namespace

int main (int argc, char* argv[])
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new ScratchHome());

    // JUCE prefers a desktop's file dialog if it finds one on the path. The tests work JUCE's own.
    setenv ("PATH", "/nonexistent", 1);

    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    return RUN_ALL_TESTS();
}
