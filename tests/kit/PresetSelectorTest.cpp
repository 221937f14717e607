/*
 * Checks the preset list, the arrows, loading and the layout of the selector. Files are written
 * before or after Presets is built, which decides whether its first list knows them. Ids count
 * positions: -init- has 1 and the files follow from 2 in list order, so an id can change when
 * files come or go. menuOf reads the menu, while choose and step pick from it and
 * presets.current() gives the resulting name and id.
 */
#include "tests/support/Presets.h"

namespace
{
/** The menu as lines such as "User/Mine 2". */
juce::StringArray menuOf (Presets& presets)
{
    juce::StringArray lines;

    for (juce::PopupMenu::MenuItemIterator top (*presets.selector.presetBox.getRootMenu()); top.next();)
    {
        const auto& group = top.getItem();

        // A group that is disabled or has no submenu gives its text alone, as the empty User
        // folder does.
        if (group.subMenu == nullptr || ! group.isEnabled)
            lines.add (group.text);
        else
            for (juce::PopupMenu::MenuItemIterator item (*group.subMenu); item.next();)
                lines.add (group.text + "/" + item.getItem().text + " " + juce::String (item.getItem().itemID));
    }

    return lines;
}

TEST (PresetList, IsInNameOrderAndEndsDespiteLinks)
{
    for (const auto* path : { "User/zebra.qfpreset", "User/live/Stage.qfpreset", "User/Mine.qfpreset",
                              "User/a.qfpreset", "User/Old.qfpreset.bak", "User/Loud.QFPRESET", "User/notes.txt",
                              "Loose.qfpreset", "my.Sounds/Warm.qfpreset" })
        writePreset (path);

    // createSymbolicLink is called on the target, so both links lead to a folder above themselves,
    // and a scan that followed them would go round in circles.
    presetFile ("User").createSymbolicLink (presetFile ("User/live/back"), false);
    presetFile ("").createSymbolicLink (presetFile ("User/top"), false);

    Presets presets;
    // The order ignores case and goes by path, so live/Stage comes before Mine although it is
    // shown as Stage. The file outside a subfolder, the text file and the one with a capital
    // extension are left out.
    EXPECT_EQ (menuOf (presets), juce::StringArray ("-init-", "my/Warm 2", "User/a 3", "User/Stage 4", "User/Mine 5",
                                                    "User/Old 6", "User/zebra 7"));

    presets.choose (5);
    EXPECT_EQ (presets.current(), preset ("Mine", 5));
}

TEST (PresetList, StartsWithAnEmptyUserFolderUnderTheDataHome)
{
    setenv ("XDG_DATA_HOME", homeFile ("data").getFullPathName().toRawUTF8(), 1);
    Presets presets;

    EXPECT_TRUE (homeFile ("data/Quillfen/Vexmor/Presets/User").isDirectory());
    EXPECT_EQ (menuOf (presets), juce::StringArray ("-init-", "User"));
}

TEST (PresetList, AChoiceLoadsTheFileThatItNamesAndKeepsItsPositionOfNow)
{
    writePreset ("User/Drums.qfpreset");
    writePreset ("User/Vocal.qfpreset");
    Presets presets;

    writePreset ("User/Bass.qfpreset");
    // The menu still has Vocal at 3. Bass now sorts first on disk, so Vocal is loaded but its id
    // becomes 4.
    presets.choose (3);
    EXPECT_EQ (presets.current(), preset ("Vocal", 4));

    presets.selector.refreshPresetList();
    presetFile ("User/Bass.qfpreset").deleteFile();
    // The menu says Bass 2, Drums 3, Vocal 4; with Bass gone, choosing 3 still loads Drums, now at
    // 2.
    presets.choose (3);
    EXPECT_EQ (presets.current(), preset ("Drums", 2));
}

TEST (PresetArrows, ReachFilesThatCameLater)
{
    writePreset ("User/Drums.qfpreset");
    Presets presets;
    writePreset ("User/Bass.qfpreset");
    writePreset ("User/Vocal.qfpreset");

    for (const auto& expected : { preset ("Bass", 2), preset ("Drums", 3), preset ("Vocal", 4), preset ("Bass", 2) })
    {
        presets.step (true);
        EXPECT_EQ (presets.current(), expected);
    }
}

TEST (PresetArrows, WrapRoundAndStepOverDamagedFiles)
{
    for (const auto* path : { "User/A.qfpreset", "User/C.qfpreset", "User/D.qfpreset" })
        writePreset (path);

    writeFile (presetFile ("User/B.qfpreset"), "<xmlToSave mix=\"1\" ");
    writeFile (presetFile ("User/E.qfpreset"), deeplyNested ("xmlToSave"));
    Presets presets;

    // The ids are A 2, B 3, C 4, D 5 and E 6, with B cut short and E nested too deeply. Going back
    // from -init- wraps round past E to D; going forward from D passes E and wraps to A.
    for (const auto& [forward, name, id] :
         { std::tuple (false, "D", 5), { true, "A", 2 }, { true, "C", 4 }, { false, "A", 2 }, { false, "D", 5 } })
    {
        presets.step (forward);
        EXPECT_EQ (presets.current(), preset (name, id));
        EXPECT_EQ (presets.shownName(), name);
    }
}

TEST (PresetArrows, WithoutAReadableFileDoNothingButForInitInAnEmptyList)
{
    Presets presets;
    presets.plugin.set ("mix", 0.5f);
    presets.step (true);
    presets.plugin.expectValues ({ { "mix", 0.5f } });
    // Stepping back in an empty list loads -init- again, which returns mix to 1.0.
    presets.step (false);
    presets.plugin.expectValues ({ { "mix", 1.0f } });

    // A file without content puts an entry in the list but can't be loaded.
    presetFile ("User/Empty.qfpreset").create();
    presets.selector.refreshPresetList();
    presets.plugin.set ("mix", 0.5f);

    for (const bool forward : { true, false })
    {
        presets.step (forward);
        presets.plugin.expectValues ({ { "mix", 0.5f } });
        EXPECT_EQ (presets.current(), preset ("-init-", 1));
    }
}

TEST (PresetLoading, EveryParameterHoldsTheLoadedValueWhateverCameBefore)
{
    const Settings stored { { "thresholdBottomLow", 0.345f },
                            { "thresholdTopLow", 0.35f },
                            { "thresholdBottomMid", 0.9f },
                            { "thresholdTopMid", 0.95f },
                            { "soloLow", 0.0f },
                            { "soloMid", 1.0f },
                            { "soloHigh", 0.0f },
                            { "mix", 0.5f },
                            { "in", -0.25f } };
    Presets presets;
    auto& plugin = presets.plugin;
    plugin.set ("thresholdTopLow", 0.35f);
    ASSERT_TRUE (waitUntil ([&] { return plugin.hostIsUpToDate(); }));
    // The low pair is skipped: its top is set above, and its bottom is expected to read 0.345
    // without being set.
    plugin.set (Settings (stored.begin() + 2, stored.end()));
    ASSERT_TRUE (presets.selector.savePresetFile (presetFile ("User/Mine.qfpreset")));

    // Some of these put thresholds past the stored ones, such as a bottom of 0.9 over the stored
    // top of 0.35, and others turn on a solo that is stored as off. The load must not let one
    // parameter's arrival move another off its value.
    const Settings disturbances[] { { { "thresholdTopLow",
                                        0.2f } }, // makes the stored bottom look like the host's echo
                                    { { "mix", 0.1f } },
                                    { { "thresholdBottomLow", 0.9f }, { "thresholdTopMid", 0.1f } },
                                    { { "soloLow", 1.0f } },
                                    { { "soloHigh", 1.0f } } };

    for (const auto& disturbance : disturbances)
    {
        plugin.set (disturbance);
        ASSERT_TRUE (presets.selector.loadPresetFile (presetFile ("User/Mine.qfpreset")));
        plugin.expectValues (stored);
        // There is no wait here, so the load itself must have told the host.
        EXPECT_TRUE (plugin.hostIsUpToDate());
    }

    presets.choose (1);
    EXPECT_EQ (presets.current(), preset ("-init-", 1));
    EXPECT_TRUE (plugin.hostIsUpToDate());

    for (const auto* parameter : plugin.processor.getParameters())
        EXPECT_NEAR (parameter->getValue(), parameter->getDefaultValue(), 1.0e-6f);
}

TEST (PresetLoading, WhatIsMissingOrNoFiniteNumberReadsAsZero)
{
    // 7 is limited to 1, and Mix doesn't match mix, which therefore reads 0 and not its default of
    // 1.
    writeFile (presetFile ("User/Odd.qfpreset"), R"(<xmlToSave speed="nan" depth="inf" in="loud" out="7" Mix="1"/>)");
    Presets presets;
    presets.plugin.set ("in", 0.5f);

    presets.choose (2);
    presets.plugin.expectValues (
        { { "speed", 0.0f }, { "depth", 0.0f }, { "in", 0.0f }, { "out", 1.0f }, { "mix", 0.0f } });
    EXPECT_EQ (presets.current(), preset ("-init-", 2));
}

TEST (PresetSelector, IsLaidOutByItsDivisors)
{
    Presets presets;
    EXPECT_EQ (presets.selector.saveButton.getBounds(), juce::Rectangle (250, 0, 50, 30));
    EXPECT_EQ (presets.selector.presetBox.getBounds(), juce::Rectangle (10, 0, 230, 30));
    // The arrows lie inside the box and end at its right edge: 199 + 20 = 219 and 219 + 21 = 240.
    EXPECT_EQ (presets.selector.prevButton.getBounds(), juce::Rectangle (199, 7, 20, 16));
    EXPECT_EQ (presets.selector.nextButton.getBounds(), juce::Rectangle (219, 7, 21, 16));
}
} // namespace
