/*
 * Checks how presets are saved: the bytes written, the name and id that result, and what stays
 * when a write fails. The first tests call savePresetFile directly; those with
 * PresetDialogsOnScreen go through the Save button and its dialogs. The file's contents and
 * presets.current() show the outcome, where "-init-" with id 1 is the state before a preset is
 * chosen.
 */
#include "tests/support/Presets.h"

#include <csignal>
#include <sys/resource.h>

namespace
{
TEST (PresetSaving, KeepsTheFileFormatToTheByte)
{
    Presets presets;
    const auto file = presetFile ("User/Mine.qfpreset");

    for (auto* parameter : presets.plugin.processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getName (100).contains ("Top") ? 1.0f : 0.0f);

    // set takes the parameter's own value. The loop above gave positions from 0 to 1, so a bipolar
    // parameter such as in is written as -1.0 for 0.
    presets.plugin.set ("mix", 0.5f);
    ASSERT_TRUE (presets.selector.savePresetFile (file));

    // The raw string ends its lines with LF, but the file has CR LF.
    EXPECT_EQ (file.loadFileAsString(), juce::String (R"(<?xml version="1.0" encoding="UTF-8"?>

<xmlToSave thresholdBottomLow="0.0" thresholdTopLow="1.0" thresholdBottomMid="0.0"
           thresholdTopMid="1.0" thresholdBottomHigh="0.0" thresholdTopHigh="1.0"
           expansionLow="0.0" expansionMid="0.0" expansionHigh="0.0" soloLow="0.0"
           soloMid="0.0" soloHigh="0.0" bypassLow="0.0" bypassMid="0.0"
           bypassHigh="0.0" preDist="0.0" postDist="0.0" preDrive="0.0"
           postDrive="0.0" preType="0.0" postType="0.0" preGain="-1.0" postGain="-1.0"
           in="-1.0" speed="0.0" depth="0.0" out="-1.0" mix="0.5" preset_name="Mine"
           plugin_version="1.0.0"/>
)")
                                            .replace ("\n", "\r\n"));
    EXPECT_EQ (presets.current(), preset ("Mine", 2));
}

TEST (PresetSaving, OutsideTheListChangesTheNameButNotTheId)
{
    Presets presets;
    ASSERT_TRUE (presets.selector.savePresetFile (homeFile ("Away.qfpreset")));
    EXPECT_EQ (presets.current(), preset ("Away", 1));
}

TEST (PresetSaving, AFullDiskLeavesTheEarlierFileAndTheName)
{
    writePreset ("User/Mine.qfpreset");
    const auto file = presetFile ("User/Mine.qfpreset");
    const auto before = file.loadFileAsString();
    Presets presets;

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, because a process without privileges can't raise its hard
    // limit again.
    const rlimit roomForHalf { 400, usual.rlim_max };
    // By default SIGXFSZ ends the process; ignored, it lets the write past 400 bytes fail with an
    // error, as on a full disk.
    std::signal (SIGXFSZ, SIG_IGN);

    setrlimit (RLIMIT_FSIZE, &roomForHalf);
    const bool saved = presets.selector.savePresetFile (file);
    // The limit holds for the whole process, so it goes back before the checks below, whose
    // reports may go to a file.
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_FALSE (saved);
    EXPECT_EQ (file.loadFileAsString(), before);
    // A leftover temporary file would make this 2.
    EXPECT_EQ (presetFile ("User").getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (presets.current(), preset ("-init-", 1));
}

// Drives the selector through its modal dialogs. Presets sits in an optional so that a test can
// destroy it halfway, and it is built before the test body writes its files.
struct PresetDialogsOnScreen : testing::Test
{
    // The second click must not open a second dialog. A question or an alert that follows the save
    // is left open for the caller. The ASSERT ends only this helper, not the test that called it.
    void saveAs (const juce::String& name)
    {
        presets->selector.saveButton.onClick();
        presets->selector.saveButton.onClick();
        ASSERT_EQ (juce::Component::getNumCurrentlyModalComponents(), 1);

        findAll<juce::FileBrowserComponent> (*dialog()).at (0)->setFileName (name);
        deliverMessages();
        press ("Save");
    }

    static juce::String alertText() { return dialog() != nullptr ? dialog()->getDescription() : "no alert"; }

    std::optional<Presets> presets { std::in_place };
};

TEST_F (PresetDialogsOnScreen, SavingAddsTheExtensionAndAsksOnceBeforeReplacing)
{
    // The dot must not pass for an extension, which would give My.qfpreset.
    saveAs ("My.Mix");
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (presets->current(), preset ("My.Mix", 2));
    const auto file = presetFile ("User/My.Mix.qfpreset");

    for (const auto* typed : { "My.Mix", "My.Mix.qfpreset" })
    {
        writeFile (file, "earlier");
        saveAs (typed);
        press ("Cancel");
        EXPECT_EQ (file.loadFileAsString(), "earlier");

        saveAs (typed);
        press ("Replace");
        EXPECT_EQ (dialog(), nullptr);
        EXPECT_TRUE (file.loadFileAsString().contains ("xmlToSave"));
    }
}

TEST_F (PresetDialogsOnScreen, CancellingLeavesNoHiddenWindowForX11ToStumbleOver)
{
    presets->selector.saveButton.onClick();
    dialog()->setVisible (false); // all that its Cancel button does

    // Checked before messages are delivered, so the window has to be gone as soon as it is hidden.
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        EXPECT_NE (juce::ComponentPeer::getPeer (i)->getComponent().getName(), "Save preset");

    deliverMessages();
    EXPECT_EQ (presets->current(), preset ("-init-", 1));

    saveAs ("Mine");
    EXPECT_EQ (presets->current(), preset ("Mine", 2));
}

TEST_F (PresetDialogsOnScreen, AFailedSaveSaysSo)
{
    // A folder in the file's place makes the write fail.
    presetFile ("User/Mine.qfpreset").createDirectory();
    saveAs ("Mine");

    EXPECT_TRUE (alertText().contains ("\"Mine.qfpreset\" can't be written")) << alertText();
    EXPECT_EQ (presets->current(), preset ("-init-", 1));
}

TEST_F (PresetDialogsOnScreen, ADamagedOrVanishedFileIsNamedAndChangesNothing)
{
    writePreset ("User/A.qfpreset", "mix='0.5'");
    writeFile (presetFile ("User/B.qfpreset"), "\x01\x02 not XML");
    // The files came after the selector was built, so the list is read again; A becomes 2 and B 3.
    presets->selector.refreshPresetList();
    presets->choose (2);

    for (const bool vanished : { false, true })
    {
        if (vanished)
            presetFile ("User").deleteRecursively();

        presets->choose (3);
        EXPECT_TRUE (alertText().contains ("\"B")) << alertText();
        press ("OK");

        presets->plugin.expectValues ({ { "mix", 0.5f } });
        EXPECT_EQ (presets->current(), preset ("A", 2));
        EXPECT_EQ (presets->shownName(), "A");
    }
}

TEST_F (PresetDialogsOnScreen, AnOpenQuestionGoesWithTheSelector)
{
    writeFile (presetFile ("User/Mine.qfpreset"), "earlier");
    saveAs ("Mine");
    ASSERT_NE (dialog(), nullptr);

    // Destroying the selector has to take its open question along, without an answer reaching the
    // file.
    presets.reset();
    deliverMessages();
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
    EXPECT_EQ (presetFile ("User/Mine.qfpreset").loadFileAsString(), "earlier");
}
} // namespace
