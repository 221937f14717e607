// A program of its own, because JUCE looks for a desktop's file dialog only once in a process.

#include "tests/support/Presets.h"

namespace
{
/** Puts a stand-in for zenity on the path. It answers with a file and, like the real one, asks about replacing that
    file if it exists and it is told to ask. Its question is the file "asked" in the home folder. */
void haveDesktopDialogChoose (const juce::File& chosen)
{
    const std::pair<const char*, const char*> scripts[] {
        { "which", R"([ "$1" = zenity ])" },
        { "zenity",
          R"(case "$*" in *--confirm-overwrite*) [ -e "$CHOSEN" ] && : >"$HOME/asked" ;; esac; echo "$CHOSEN")" },
    };

    for (const auto& [name, script] : scripts)
    {
        const auto file = homeFile ("bin").getChildFile (name);
        writeFile (file, juce::String ("#!/bin/sh\n") + script + "\n");
        file.setExecutePermission (true);
    }

    setenv ("PATH", homeFile ("bin").getFullPathName().toRawUTF8(), 1);
    setenv ("CHOSEN", chosen.getFullPathName().toRawUTF8(), 1);
    homeFile ("asked").deleteFile();
}

TEST (DesktopDialogOnScreen, ReplacingAPresetIsAskedAboutExactlyOnce)
{
    const auto file = presetFile ("User/Mine.qfpreset");
    const auto isReplaced = [&file] { return file.loadFileAsString().contains ("xmlToSave"); };

    for (const auto* typed : { "User/Mine.qfpreset", "User/Mine" })
    {
        SCOPED_TRACE (typed);
        writeFile (file, "earlier");
        haveDesktopDialogChoose (presetFile (typed));

        Presets presets;
        presets.selector.saveButton.onClick();
        ASSERT_TRUE (waitUntil ([&] { return isReplaced() || dialog() != nullptr; }));

        const bool desktopAsked = homeFile ("asked").exists(), weAsked = dialog() != nullptr;
        EXPECT_NE (desktopAsked, weAsked);

        if (weAsked)
            press ("Replace");

        EXPECT_TRUE (isReplaced());
    }
}
} // namespace
