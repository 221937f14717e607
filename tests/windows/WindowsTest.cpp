// Runs in a scratch Wine prefix, together with the module's other tests.

#include "tests/windows/Exchange.h"
#include "tools/host/PluginWindow.h"

#include <windows.h>

namespace
{
juce::File underFolder (const char* variable, const char* path)
{
    return juce::File (juce::SystemStats::getEnvironmentVariable (variable, {})).getChildFile (path);
}

void expectExchangedSettings (Module& module)
{
    // EXPECT rather than ASSERT lets the loop carry on after a mismatch, so one run reports all
    // the settings that differ.
    for (const auto& [name, value] : exchangedSettings)
        EXPECT_TRUE (module.hears (name, value));
}

TEST (Windows, SoundsAsLinuxDoes)
{
    Module module;

    for (const auto& [name, value] : exchangedSettings)
        module.set (name, value);

    // Both sides render the same loop with the same settings. The limit asks for near equality,
    // not identical bits, which leaves room for small floating-point differences between the
    // platforms.
    const double difference = differenceDb (readWav (fileFromLinux ("render.wav")).audio, renderDrumLoop (module));
    std::cout << "The renders differ by " << difference << " dB\n";
    EXPECT_LT (difference, -110.0);
}

TEST (Windows, RestoresAStateSavedOnLinux)
{
    juce::MemoryBlock state;
    ASSERT_TRUE (fileFromLinux ("state").loadFileAsData (state));

    // Nothing is set by hand on this module, so the settings have to arrive through the restored
    // state.
    Module module;
    restore (module.getInstance(), state);
    expectExchangedSettings (module);
}

TEST (Windows, DrawsItsWindowKeepsItsFilesInTheUsualPlacesAndLoadsAPresetFromLinux)
{
    const auto userPresets = underFolder ("ProgramData", "Quillfen/Vexmor/Presets/User");
    const auto settings = underFolder ("APPDATA", "Quillfen/Vexmor.preferences");
    // Checked before the module and its window exist, since files left by an earlier run would
    // make the checks below prove nothing. This test leaves its preset behind, so a second run in
    // the same prefix stops here.
    ASSERT_FALSE (userPresets.exists() || settings.exists()) << "this test needs a fresh Wine prefix";

    Module module;
    const Recording loop { makeDrumLoop (Module::sampleRate, 2), Module::sampleRate };
    // Optional, so that the window can be closed and opened again on the same module.
    std::optional<PluginWindow> window (std::in_place, module, loop);

    // Reads the pixel from the real screen, so the window must not be covered. The capture is by
    // reference and therefore follows the window that emplace creates later.
    const auto shows = [&window] (int x, int y, juce::uint32 colour)
    {
        const auto onScreen = window->getContentComponent()->localPointToGlobal (juce::Point (x, y));
        const auto screen = GetDC (nullptr);
        const auto pixel = GetPixel (screen, onScreen.x, onScreen.y);
        ReleaseDC (nullptr, screen);
        return juce::Colour (GetRValue (pixel), GetGValue (pixel), GetBValue (pixel)) == juce::Colour (colour);
    };

    EXPECT_TRUE (waitUntil ([&] { return shows (3, 3, 0xff273043) && shows (293, 150, 0xffbd3b3b); }));
    EXPECT_TRUE (settings.loadFileAsString().contains (R"(name="width" val="600")"));
    ASSERT_TRUE (userPresets.isDirectory());

    // The preset is copied while no window is open, so the next one starts with the file already
    // in place.
    window.reset();
    ASSERT_TRUE (fileFromLinux ("Linux.qfpreset").copyFileTo (userPresets.getChildFile ("Linux.qfpreset")));
    window.emplace (module, loop);
    ASSERT_TRUE (waitUntil ([&] { return shows (293, 150, 0xffbd3b3b); }));

    const auto nextArrow = window->getContentComponent()->localPointToGlobal (juce::Point (503, 32));
    SetCursorPos (nextArrow.x, nextArrow.y);

    for (const int action : { MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP })
    {
        // The wait comes before each event: the first lets the cursor's move be handled, the
        // second the press, before the release is sent.
        runMessageLoop (100);
        mouse_event ((DWORD) action, 0, 0, 0, 0);
    }

    expectExchangedSettings (module);
}
} // namespace

int main (int argc, char* argv[])
{
    testing::InitGoogleTest (&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    return RUN_ALL_TESTS();
}
