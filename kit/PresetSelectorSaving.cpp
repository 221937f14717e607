// The conversation behind the Save button: the dialog, the question before a file is replaced, the word on a failure.

#include "kit/PresetListing.h"
#include "kit/PresetSelector.h"

namespace QF
{
namespace
{
/** A desktop's dialog may ask before replacing whether told to or not, so it is left to ask. JUCE's own is not: its
    question would stay on the screen if the plug-in's window closed meanwhile. */
bool dialogAsksBeforeReplacing()
{
    return juce::FileChooser::isPlatformDialogAvailable();
}
} // namespace

void PresetSelector::launchSaveDialog()
{
    if (std::exchange (saveDialogIsOpen, true))
        return;

    using Browser = juce::FileBrowserComponent;
    const int dialogFlags =
        Browser::saveMode | Browser::canSelectFiles | (dialogAsksBeforeReplacing() ? Browser::warnAboutOverwriting : 0);

    saveChooser.launchAsync (dialogFlags, [this] (const juce::FileChooser& chooser) { saveFileChosen (chooser); });

    if (auto* jucesOwnDialog = dynamic_cast<juce::FileChooserDialogBox*> (getCurrentlyModalComponent()))
        jucesOwnDialog->addComponentListener (this);
}

// Cancel only hides JUCE's dialog. On X11 JUCE then asks after the window manager's frame, which is just being
// destroyed, and that error ends any host that doesn't catch it. Without a window it has nothing to ask.
void PresetSelector::componentVisibilityChanged (juce::Component& dialog)
{
    if (! dialog.isVisible())
        dialog.removeFromDesktop();
}

void PresetSelector::saveFileChosen (const juce::FileChooser& chooser)
{
    saveDialogIsOpen = false;
    const auto chosen = chooser.getResult();

    if (chosen == juce::File())
        return;

    const bool hasExtension = chosen.getFileName().endsWith (presetExtension);
    const auto file = hasExtension ? chosen : juce::File (chosen.getFullPathName() + presetExtension);
    const bool alreadyAsked = hasExtension && dialogAsksBeforeReplacing();

    if (file.existsAsFile() && ! alreadyAsked)
        showAlert ("Replace preset?", file.getFileName().quoted() + " already exists.",
                   [this, file] { saveOrReport (file); });
    else
        saveOrReport (file);
}

void PresetSelector::saveOrReport (const juce::File& file)
{
    if (! savePresetFile (file))
        showAlert ("Preset not saved", file.getFileName().quoted() + " can't be written.");
}
} // namespace QF
