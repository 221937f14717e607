#pragma once

#include "kit/PresetIds.h"
#include "kit/SharedString.h"
#include "kit/SimpleButtonLook.h"
#include "kit/SimpleDropdownLook.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace QF
{
/** A preset browser: a drop-down that shows the current preset and lists the others, two arrows and a Save button.

    The current preset's name and id live in the processor, so that they outlast the window; they change only when a
    preset has really been loaded or written. Everything here belongs to the message thread.
    The class is split by concern over PresetSelector*.cpp. */
class PresetSelector final : public juce::Component, private juce::ComponentListener
{
public:
    /** A drop-down whose owner can fill the menu just before it opens. */
    struct PresetBox final : juce::ComboBox
    {
        void showPopup() override;

        std::function<void()> onOpening;
    };

    /** All that is pointed to must outlive the selector. A preset stores the listed parameters, in that order. */
    PresetSelector (const juce::String& productName, juce::AudioProcessorValueTreeState* parameterState,
                    const std::vector<juce::String>* presetParameterIds, SharedString* currentPresetName,
                    std::atomic<int>* currentPresetId, const juce::String& version);

    void setColours (juce::Colour foreground, juce::Colour background, juce::Colour accent);

    /** These take effect at the next layout. */
    void setFonts (const juce::Font& boxFont, const juce::Font& menuFont, const juce::Font& buttonFont);

    void resized() override;

    /** Shows the processor's preset name if something else has changed it. Cheap enough for every timer tick. */
    void followProcessor();

    /** Selects the next or the previous readable preset file, wrapping round. It is loaded asynchronously. */
    void stepPreset (bool forward);

    /** Rebuilds the menu from the preset folder. Opening the menu and stepping do so by themselves. */
    void refreshPresetList();

    /** Writes the current values, replacing any such file, and makes them the current preset.
        Returns false, having changed nothing, if the file can't be written. */
    bool savePresetFile (const juce::File& file);

    /** Sets the parameters and the name, but not the id. Returns false, having changed nothing, for a damaged file. */
    bool loadPresetFile (const juce::File& file);

    /** Sets every parameter to its default. */
    void loadInitPreset();

    /** What the menu shows for a file or a folder. */
    static juce::String presetDisplayName (const juce::String& fullPath);

    float comboInsetDivisor = 23.0f; ///< of the width left of the Save button
    float saveWidthDivisor = 6.0f;   ///< of the selector's width
    float arrowWidthDivisor = 5.5f;  ///< of the box's width, for both arrows together
    float arrowInsetDivisor = 4.0f;  ///< of the box's height
    float arrowOffset = 0.0f;        ///< pixels to the right

    SimpleDropdownLook dropdownLook { juce::Justification::left };
    PresetBox presetBox;
    SimpleButtonLook saveButtonLook;
    juce::TextButton saveButton;
    juce::ShapeButton prevButton { "prevPresetButton", {}, {}, {} };
    juce::ShapeButton nextButton { "nextPresetButton", {}, {}, {} };

private:
    // The component
    void presetChosen();
    void showPresetName();
    void showAlert (const juce::String& title, const juce::String& message, std::function<void()> onReplace = {});

    // Files
    int findSteppedId (bool forward) const;
    void loadListedPreset (int id);
    void applyPresetXml (const juce::XmlElement& xml);
    void writeParameterValues (juce::XmlElement& xml) const;
    void findPresetId (const juce::String& fullPath);

    // Saving
    void launchSaveDialog();
    void componentVisibilityChanged (juce::Component& dialog) override;
    void saveFileChosen (const juce::FileChooser& chooser);
    void saveOrReport (const juce::File& file);

    juce::AudioProcessorValueTreeState* const state;
    const std::vector<juce::String>* const parameterIds;
    SharedString* const processorPresetName;
    std::atomic<int>* const processorPresetId;
    const juce::String pluginVersion;
    const juce::File presetFolder, userPresetFolder;

    juce::String shownPresetName;
    std::vector<juce::File> listedPresets; ///< the files behind the menu's items, in the order of their ids

    // Owned here, so that they close with the window.
    juce::FileChooser saveChooser;
    bool saveDialogIsOpen = false;
    std::unique_ptr<juce::AlertWindow> alert;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSelector)
};
} // namespace QF
