// The selector as a component: its parts, their layout, and what they do when used.

#include "kit/PresetSelector.h"

#include "kit/DataFolders.h"
#include "kit/FitText.h"
#include "kit/Geometry.h"
#include "kit/HostKeyboard.h"
#include "kit/PresetListing.h"
#include "resources/drawings/arrow.h"

namespace QF
{
// The members that take part in the initialisers rely on their declaration order: presetFolder is
// set before userPresetFolder, and both before saveChooser.
PresetSelector::PresetSelector (const juce::String& productName, juce::AudioProcessorValueTreeState* parameterState,
                                const std::vector<juce::String>* presetParameterIds, SharedString* currentPresetName,
                                std::atomic<int>* currentPresetId, const juce::String& version)
    : state (parameterState),
      parameterIds (presetParameterIds),
      processorPresetName (currentPresetName),
      processorPresetId (currentPresetId),
      pluginVersion (version),
      presetFolder (getPresetFolder (productName)),
      userPresetFolder (presetFolder.getChildFile ("User")),
      saveChooser ("Save preset", userPresetFolder, juce::String ("*") + presetExtension)
{
    // Creates missing parent folders as well, and comes before the first listing of the preset
    // folder below.
    userPresetFolder.createDirectory();
    // Hands the looks' own default colours back to setColours(), because the arrows were
    // constructed with transparent ones.
    setColours (dropdownLook.foregroundColour, dropdownLook.backgroundColour, saveButtonLook.accentColour);

    // The looks are declared before the components that use them, so they are destroyed after
    // them. Keep that order.
    presetBox.setLookAndFeel (&dropdownLook);
    presetBox.onOpening = [this] { refreshPresetList(); };
    presetBox.onChange = [this] { presetChosen(); };
    refreshPresetList();

    saveButtonLook.style = SimpleButtonLook::outlined;
    saveButtonLook.textFromComponentId = true;
    saveButton.setComponentID ("Save");
    saveButton.setLookAndFeel (&saveButtonLook);
    saveButton.onClick = [this] { launchSaveDialog(); };

    auto arrow = loadDrawing (arrowData);
    nextButton.setShape (arrow, false, true, false);
    nextButton.onClick = [this] { stepPreset (true); };

    // Half a turn makes the next arrow point the other way. nextButton already has its own copy of
    // the path, and each button fits its shape to its bounds, so it doesn't matter that the
    // rotation moves the path.
    arrow.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi));
    prevButton.setShape (arrow, false, true, false);
    prevButton.onClick = [this] { stepPreset (false); };

    // The arrows come after the box because they lie on top of it: later children are in front and
    // get the clicks.
    for (auto* child : std::initializer_list<Component*> { &presetBox, &saveButton, &prevButton, &nextButton })
        addAndMakeVisible (child);
}

void PresetSelector::setColours (juce::Colour foreground, juce::Colour background, juce::Colour accent)
{
    dropdownLook.foregroundColour = saveButtonLook.foregroundColour = foreground;
    dropdownLook.backgroundColour = saveButtonLook.backgroundColour = background;
    saveButtonLook.accentColour = accent;

    for (auto* arrow : { &prevButton, &nextButton })
        arrow->setColours (foreground, foreground, accent);
}

void PresetSelector::setFonts (const juce::Font& boxFont, const juce::Font& menuFont, const juce::Font& buttonFont)
{
    dropdownLook.boxFont = boxFont;
    dropdownLook.menuFont = menuFont;
    saveButtonLook.font = buttonFont;
}

void PresetSelector::resized()
{
    // With the default divisors, a width of 552 gives the Save button 92 and leaves 460. An inset
    // of 20 on either side makes the box 420 wide, and the two arrows share about 76 of that.
    auto layoutArea = getLocalBounds();
    saveButton.setBounds (layoutArea.removeFromRight (fractionOf (getWidth(), saveWidthDivisor)));

    auto comboArea = layoutArea.reduced (fractionOf (layoutArea.getWidth(), comboInsetDivisor), 0);
    presetBox.setBounds (comboArea);

    // Cut from comboArea after the box has been given its bounds, so the box keeps its full width
    // beneath the arrows.
    auto arrows = comboArea.removeFromRight (fractionOf (presetBox.getWidth(), arrowWidthDivisor))
                      .reduced (0, fractionOf (presetBox.getHeight(), arrowInsetDivisor))
                      .translated ((int) arrowOffset, 0);
    prevButton.setBounds (arrows.removeFromLeft (arrows.getWidth() / 2));
    nextButton.setBounds (arrows);

    // The name was shortened for the earlier width or font, so it has to be fitted again.
    showPresetName();
}

void PresetSelector::followProcessor()
{
    // Compares whole names, not the shortened text in the box, or a long name would look changed
    // at every call.
    if (processorPresetName->load() != shownPresetName)
        showPresetName();
}

void PresetSelector::PresetBox::showPopup()
{
    // The menu has to be filled before ComboBox shows it. onOpening must be set, as calling an
    // empty std::function throws.
    onOpening();

    // A menu gets its keys through the window beneath it.
    borrowKeysFromHost (*this);
    ComboBox::showPopup();

    // The box is null here if it was deleted while the menu was open.
    const auto menuClosed = [] (int, PresetBox* box)
    {
        if (box != nullptr)
            leaveKeysToHost (*box);
    };

    // Has to follow showPopup(), which makes the menu the modal component that the callback is
    // attached to.
    juce::ModalComponentManager::getInstance()->attachCallback (
        getCurrentlyModalComponent(), juce::ModalCallbackFunction::forComponent (+menuClosed, this));
}

void PresetSelector::refreshPresetList()
{
    presetBox.clear();
    presetBox.addItem (initPresetName, initPresetId);
    listedPresets.clear();

    for (const auto& group : listPresetGroups (presetFolder))
    {
        // Sub-menus take their look from the box. Given one of their own, they would hold on to it after we are gone.
        juce::PopupMenu subMenu;

        for (const auto& file : group.presets)
        {
            // The list's size before push_back() is the file's position, and it runs on across
            // groups: three files in the first group get ids 2, 3 and 4, and the next group starts
            // at 5. Ids must have no gaps, since findSteppedId() takes the number of items as the
            // last id.
            subMenu.addItem (firstFilePresetId + (int) listedPresets.size(),
                             presetDisplayName (file.getFullPathName()));
            listedPresets.push_back (file);
        }

        // Added once it is filled, because the box's menu takes a copy.
        presetBox.getRootMenu()->addSubMenu (presetDisplayName (group.folder.getFullPathName()), subMenu);
    }
}

void PresetSelector::stepPreset (bool forward)
{
    // Brings the ids in line with the files now on disk before findSteppedId() looks them up.
    refreshPresetList();

    // The notification leads to presetChosen(), which does the loading just as for a choice from
    // the menu. If no file is readable, nothing happens.
    if (const int id = findSteppedId (forward); id != noPresetId)
        presetBox.setSelectedId (id, juce::sendNotificationAsync);
}

void PresetSelector::presetChosen()
{
    const int id = presetBox.getSelectedId();

    // Clearing the list can also report a change, with nothing selected.
    if (id == noPresetId)
        return;

    if (id == initPresetId)
    {
        // Sets the parameters only, so the name and id are stored here. loadListedPreset() sees to
        // both itself.
        loadInitPreset();
        processorPresetName->store (initPresetName);
        *processorPresetId = initPresetId;
    }
    else
    {
        loadListedPreset (id);
    }

    // Needed after a failed load too: it deselects the item and puts the current preset's name
    // back.
    showPresetName();
}

// The box rests with nothing selected, so that choosing the current preset once more loads it again.
void PresetSelector::showPresetName()
{
    // The arrows cover about 18% of the box by default. In a box 420 wide the name may take 331,
    // and the arrows start at about 344.
    constexpr float shareBesideArrows = 0.79f;

    shownPresetName = processorPresetName->load();
    auto text = shownPresetName;
    fitTextToWidth ((int) ((float) presetBox.getWidth() * shareBesideArrows), dropdownLook.menuFont, text);

    presetBox.setTextWhenNothingSelected (text);
    presetBox.setSelectedId (noPresetId, juce::dontSendNotification);
}

/** Shows a message or, given onReplace, asks whether to replace a file. */
void PresetSelector::showAlert (const juce::String& title, const juce::String& message, std::function<void()> onReplace)
{
    constexpr int dismissed = 0, confirmed = 1;
    const juce::KeyPress escapeKey (juce::KeyPress::escapeKey), returnKey (juce::KeyPress::returnKey);

    // Destroys an alert that is still open, so there is one at a time.
    alert = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::NoIcon, this);

    if (onReplace != nullptr)
    {
        alert->addButton ("Replace", confirmed, returnKey);
        alert->addButton ("Cancel", dismissed, escapeKey);
    }
    else
    {
        alert->addButton ("OK", dismissed, returnKey, escapeKey);
    }

    // The safe pointer turns null when the alert is destroyed, whether by a newer alert or along
    // with the selector. The callback then returns without touching this, which may be gone.
    const auto onClose = [this, onReplace, window = SafePointer (alert.get())] (int result)
    {
        if (window == nullptr)
            return;

        // Destroyed rather than hidden, for the reason given at componentVisibilityChanged().
        alert.reset();

        // Comes after the reset because onReplace may fail and put up an alert of its own, which
        // must survive. A plain message has no button that returns confirmed, so an empty
        // onReplace isn't called.
        if (result == confirmed)
            onReplace();
    };

    alert->setAlwaysOnTop (true); // many hosts keep the plug-in's window above all ordinary ones
    alert->enterModalState (true, juce::ModalCallbackFunction::create (onClose));
}
} // namespace QF
