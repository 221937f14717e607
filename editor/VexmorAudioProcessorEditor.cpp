/*
 * Builds the plug-in's window and keeps it in step with the processor. The constructor prepares
 * the controls, adds them as children and only then sets the size, because resized() lays them out
 * and stores the width. After that a timer polls the processor about 60 times a second. The choice
 * of section lives in the processor: a click on the toggle writes it there, and both the click and
 * the timer show it through showSelectedSection().
 */
#include "editor/VexmorAudioProcessorEditor.h"

#include "editor/Labels.h"
#include "engine/Parameters.h"
#include "kit/DataFolders.h"

namespace
{
constexpr double aspectRatio = 1.66;
constexpr int minWidth = 350, defaultWidth = 600, maxWidth = 1500;
constexpr int tickMs = 16;
constexpr const char* widthKey = "width";

void setShown (juce::Component& component, bool shown)
{
    component.setVisible (shown);
    component.setInterceptsMouseClicks (shown, shown);
}

/** JUCE gives the focus to the nearest button or box after any click, and a key meant for the host would work that. */
void refuseKeyboardFocus (juce::Component& component)
{
    component.setWantsKeyboardFocus (false);

    for (auto* child : component.getChildren())
        refuseKeyboardFocus (*child);
}
} // namespace

// Defined here, so that the engine needs to know nothing of the editor.
juce::AudioProcessorEditor* VexmorAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new VexmorAudioProcessorEditor (*this);
}

VexmorAudioProcessorEditor::VexmorAudioProcessorEditor (VexmorAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      pluginProcessor (owner),
      presetParameterIds (allParameterIds()),
      lowThresholdSlider (owner, "Low", owner.lowDynamics),
      midThresholdSlider (owner, "Mid", owner.midDynamics),
      highThresholdSlider (owner, "High", owner.highDynamics),
      preSection (owner, &owner.inputNegativeLevel, &owner.inputPositiveLevel, "pre"),
      postSection (owner, &owner.outputNegativeLevel, &owner.outputPositiveLevel, "post"),
      presetSelector (JucePlugin_Name, &owner.apvts, &presetParameterIds, &owner.currentPresetName,
                      &owner.currentPresetId, JucePlugin_VersionString)
{
    setUpKnobs();
    setUpHeader();
    setUpToggle();
    setUpCredits();
    addChildren();
    // Has to follow addChildren(), because it walks the children present at this moment. One added
    // later would keep its own focus setting.
    refuseKeyboardFocus (*this);
    // With true, clicks on nested children reach mouseDown() as well, so that leaveKeysToHost()
    // also runs after a click on a control.
    addMouseListener (this, true);

    configureSettings (JucePlugin_Name);
    // The storage options must be set before this, and it must come before setSize(), whose
    // resized() writes the current width over the stored one.
    const int width = readStoredWidth();
    applyResizeLimits (aspectRatio);
    setSize (width, (int) (width / aspectRatio));

    startTimer (tickMs);
}

void VexmorAudioProcessorEditor::setUpKnobs()
{
    auto& state = pluginProcessor.apvts;
    // The ids must match those in parameterDefinitions, so an id changed there has to change here
    // too.
    configureKnob (speedKnob, state, "speed", "Speed", percentText);
    configureKnob (depthKnob, state, "depth", "Depth", percentText);
    configureKnob (inKnob, state, "in", "In", inOutGainText);
    configureKnob (outKnob, state, "out", "Out", inOutGainText);
    configureKnob (mixKnob, state, "mix", "Mix", percentText);

    for (auto* knob : knobs())
        colourKnob (*knob, pluginProcessor.getColourScheme());
}

void VexmorAudioProcessorEditor::setUpHeader()
{
    const auto& scheme = pluginProcessor.getColourScheme();
    configureLabel (productLabel, JucePlugin_Name, scheme.foreground, juce::Justification::bottomLeft);
    configureLabel (versionLabel, "v" JucePlugin_VersionString, scheme.foreground, juce::Justification::centredBottom);

    presetSelector.setColours (scheme.foreground, scheme.background, scheme.accent);
    presetSelector.dropdownLook.boxTextInsetDivisor = 30.0f;
    presetSelector.dropdownLook.menuTextInsetDivisor = 20.0f;
    presetSelector.arrowWidthDivisor = 6.5f;
    presetSelector.arrowInsetDivisor = 3.4f;
}

void VexmorAudioProcessorEditor::setUpToggle()
{
    // The toggle doesn't own its look. The look is declared before the toggle in the class and
    // therefore outlives it.
    prePostToggle.setLookAndFeel (&prePostToggleLook);
    prePostToggle.onClick = [this]
    {
        pluginProcessor.preSectionSelected = prePostToggle.getToggleState();
        showSelectedSection();
    };

    showSelectedSection();
}

void VexmorAudioProcessorEditor::setUpCredits()
{
    credits.drawColour = pluginProcessor.getColourScheme().foreground;
    credits.splitRatio = 1.63f;
    credits.separatorThicknessDivisor = 70.0f;
    credits.separatorInsetDivisor = 7.0f;
    credits.separatorOffsetDivisor = 200.0f;
}

void VexmorAudioProcessorEditor::addChildren()
{
    for (auto* column : thresholdSliders())
        addAndMakeVisible (column);

    for (auto* knob : knobs())
        addAndMakeVisible (knob);

    // Unlike addAndMakeVisible(), this keeps the visibility that setUpToggle() has already given
    // the two sections, so just one of them shows.
    addChildComponent (preSection);
    addChildComponent (postSection);

    // After the sections, because the toggle lies on top of them.
    for (auto* child :
         std::initializer_list<Component*> { &prePostToggle, &productLabel, &versionLabel, &presetSelector, &credits })
        addAndMakeVisible (child);
}

void VexmorAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (pluginProcessor.getColourScheme().background);
}

void VexmorAudioProcessorEditor::timerCallback()
{
    showSelectedSection();
    presetSelector.followProcessor();

    for (auto* column : thresholdSliders())
        column->repaint();

    (preSection.isVisible() ? preSection : postSection).visualizer.repaint();
}

void VexmorAudioProcessorEditor::showSelectedSection()
{
    const bool showPre = pluginProcessor.preSectionSelected;

    // Silent, because a notification would run onClick, which writes the flag back and calls this
    // method again.
    prePostToggle.setToggleState (showPre, juce::dontSendNotification);
    setShown (preSection, showPre);
    setShown (postSection, ! showPre);
}

void VexmorAudioProcessorEditor::applyResizeLimits (double ratio)
{
    setResizable (true, true);

    auto& limits = *getConstrainer();
    limits.setMinimumWidth (minWidth);
    limits.setMaximumWidth (maxWidth);
    limits.setFixedAspectRatio (ratio);
    // Rounded up to fit the minimum width: 350 / 1.66 is 210.8, which gives 211. A height of 210
    // would go with a width of 348.6, below the minimum.
    limits.setMinimumHeight ((int) (minWidth / ratio) + 1);
}

void VexmorAudioProcessorEditor::configureSettings (const juce::String& applicationName)
{
    juce::PropertiesFile::Options options;
    options.applicationName = applicationName;
    options.filenameSuffix = ".preferences";
    options.folderName = QF::getSettingsFolderName();
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = true;
    options.ignoreCaseOfKeyNames = true;
    // Zero makes a changed value go to the file at once instead of after a delay.
    options.millisecondsBeforeSaving = 0;
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    settings.setStorageParameters (options);
}

int VexmorAudioProcessorEditor::readStoredWidth()
{
    const auto text = settings.getUserSettings()->getValue (widthKey);
    char* end = nullptr;
    const long width = std::strtol (text.toRawUTF8(), &end, 10);

    // Without a leading number, as when nothing is stored yet, strtol() leaves end at the start
    // and the default of 600 applies. Otherwise the number is clamped: 200 becomes 350, and 9000
    // becomes 1500.
    return end == text.toRawUTF8() ? defaultWidth : (int) std::clamp<long> (width, minWidth, maxWidth);
}

void VexmorAudioProcessorEditor::storeWidth()
{
    // The height needs no entry, because the constructor derives it from the width: 600 / 1.66
    // gives 361.
    settings.getUserSettings()->setValue (widthKey, getWidth());
    settings.saveIfNeeded();
}
