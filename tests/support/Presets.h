#pragma once

#include "engine/Parameters.h"
#include "kit/PresetSelector.h"
#include "tests/support/Plugin.h"

/** A preset selector over the real processor and the scratch home's preset folder. */
struct Presets
{
    Presets() { selector.setSize (300, 30); }

    void choose (int presetId)
    {
        selector.presetBox.setSelectedId (presetId);
        deliverMessages();
    }

    void step (bool forward)
    {
        (forward ? selector.nextButton : selector.prevButton).onClick();
        deliverMessages();
    }

    /** The name and the id that the processor holds. */
    std::pair<juce::String, int> current() const
    {
        return { plugin.processor.currentPresetName.load(), plugin.processor.currentPresetId };
    }

    juce::String shownName()
    {
        snapshotOf (selector);
        return selector.presetBox.getText();
    }

    Plugin plugin;
    const std::vector<juce::String> ids = allParameterIds();
    QF::PresetSelector selector {
        "Vexmor", &plugin.processor.apvts, &ids, &plugin.processor.currentPresetName, &plugin.processor.currentPresetId,
        "1.0.0"
    };
};

/** The dialog or message that is open, if any. */
inline juce::Component* dialog()
{
    return juce::Component::getCurrentlyModalComponent();
}

inline void press (const juce::String& buttonText)
{
    ASSERT_NE (dialog(), nullptr);

    for (auto* button : findAll<juce::TextButton> (*dialog()))
        if (button->getButtonText() == buttonText)
            button->triggerClick();

    deliverMessages(); // the click
    deliverMessages(); // the dialog's result
}

inline std::pair<juce::String, int> preset (const juce::String& name, int id)
{
    return { name, id };
}

/** Writes a preset that is named after its file. */
inline void writePreset (const juce::String& path, const juce::String& attributes = {})
{
    const auto file = presetFile (path);
    writeFile (file, "<xmlToSave " + attributes + " preset_name=" + file.getFileNameWithoutExtension().quoted() + "/>");
}
