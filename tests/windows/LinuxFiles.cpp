/*
 * Writes the three files that the Windows tests read: a render of the drum loop, the raw plug-in
 * state and a saved preset, all from one module with the exchanged settings.
 */
#include "tests/module/Window.h"
#include "tests/windows/Exchange.h"

TEST (Linux, LeavesARenderAStateAndAPreset)
{
    Module module;

    for (const auto& [name, value] : exchangedSettings)
        module.set (name, value);

    writeWav (fileFromLinux ("render.wav"), { renderDrumLoop (module), Module::sampleRate });

    const auto state = stateOf (module.getInstance());
    ASSERT_TRUE (fileFromLinux ("state").replaceWithData (state.getData(), state.getSize()));

    Window (module).savePreset ("Linux");
    ASSERT_TRUE (presetFile ("User/Linux.qfpreset").copyFileTo (fileFromLinux ("Linux.qfpreset")));
}
