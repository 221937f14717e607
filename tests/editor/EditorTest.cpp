/*
 * Opens the editor on a processor and judges it from outside, by the bounds of its components, the
 * pixels of its snapshots and the settings it leaves on disk. Each test declares its Plugin before
 * the editor, which refers to the processor and so has to be destroyed first. No message loop runs
 * the editor's timer here, so tests that change the processor behind an open editor call
 * timerCallback() before they look. The pixel positions in the later tests rest on the layout that
 * the first test pins down.
 */
#include "editor/VexmorAudioProcessorEditor.h"
#include "tests/support/Plugin.h"

namespace
{
using Bounds = std::vector<juce::Rectangle<int>>;

// Lists the bounds in the order of the children, relative to the parent, so a comparison also
// fixes that order. The corner for resizing is left out, as it is no part of the layout.
Bounds boundsOfChildren (const juce::Component& parent)
{
    Bounds bounds;

    for (const auto* child : parent.getChildren())
        if (dynamic_cast<const juce::ResizableCornerComponent*> (child) == nullptr)
            bounds.push_back (child->getBounds());

    return bounds;
}

TEST (EditorLayout, HoldsToThePixel)
{
    Plugin plugin;
    VexmorAudioProcessorEditor editor (plugin.processor);
    // The default width of 600 divided by the ratio of 1.66 gives 361.4, hence a height of 361.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle (600, 361));

    // Three bands, five knobs, two sections, toggle, product, version, presets, credits.
    EXPECT_EQ (boundsOfChildren (editor), (Bounds { { 14, 64, 86, 294 },
                                                    { 100, 64, 87, 294 },
                                                    { 187, 64, 87, 294 },
                                                    { 272, 246, 65, 67 },
                                                    { 337, 246, 65, 67 },
                                                    { 402, 246, 65, 67 },
                                                    { 467, 246, 65, 67 },
                                                    { 532, 246, 68, 67 },
                                                    { 272, 55, 328, 191 },
                                                    { 272, 55, 328, 191 },
                                                    { 286, 141, 113, 19 },
                                                    { 12, 0, 164, 55 },
                                                    { 176, 8, 63, 39 },
                                                    { 239, 19, 349, 27 },
                                                    { 276, 331, 320, 18 } }));

    // These bounds count from the section's own corner: with the section at (272, 55), the first
    // child's (0, 7) is (272, 62) in the editor.
    EXPECT_EQ (
        boundsOfChildren (*findAll<DistortionSection> (editor).at (0)),
        (Bounds {
            { 0, 7, 68, 68 }, { 68, 7, 69, 68 }, { 0, 116, 68, 68 }, { 68, 116, 69, 68 }, { 152, 15, 161, 161 } }));

    EXPECT_EQ (boundsOfChildren (*findAll<QFxLD> (editor).at (0)), (Bounds { { 0, 0, 124, 18 }, { 124, 3, 196, 13 } }));

    // The same editor is resized, so the layout must follow from the new size and keep nothing of
    // the old one. Whole pixels leave a remainder in the row of knobs: of 191 pixels, four knobs
    // get 38 each and the last gets 39, so that the row still ends at the right edge.
    editor.setSize (350, 211);
    EXPECT_EQ (boundsOfChildren (editor), (Bounds { { 8, 36, 51, 173 },
                                                    { 59, 36, 51, 173 },
                                                    { 110, 36, 51, 173 },
                                                    { 159, 143, 38, 40 },
                                                    { 197, 143, 38, 40 },
                                                    { 235, 143, 38, 40 },
                                                    { 273, 143, 38, 40 },
                                                    { 311, 143, 39, 40 },
                                                    { 159, 32, 191, 111 },
                                                    { 159, 32, 191, 111 },
                                                    { 167, 82, 66, 11 },
                                                    { 7, 0, 96, 32 },
                                                    { 103, 4, 36, 24 },
                                                    { 139, 11, 204, 16 },
                                                    { 161, 194, 187, 10 } }));
}

// Tries each whole width in the range that the editor allows, since rounding can make a text too
// wide at one size and not at its neighbours.
TEST (EditorLayout, NoLabelIsCutOffAtAnyWidth)
{
    Plugin plugin;
    homeFile (".config").create(); // a file in the folder's way spares the disk a thousand settings
    VexmorAudioProcessorEditor editor (plugin.processor);

    for (int width = 350; width <= 1500; ++width)
    {
        editor.setSize (width, (int) (width / 1.66));

        for (const auto* label : findAll<juce::Label> (editor))
        {
            // Negative if the text is wider than its label. The title also has an upper bound:
            // less than one spare pixel, so its font has to grow with the width.
            const float spare = (float) label->getWidth() - label->getFont().getStringWidthFloat (label->getText());
            ASSERT_GE (spare, 0.0f) << label->getText() << " at " << width;
            ASSERT_TRUE (label->getText() != "Vexmor" || spare < 1.0f) << "the title is needlessly small at " << width;
        }
    }
}

TEST (EditorWidth, IsRememberedAndBroughtIntoRange)
{
    Plugin plugin;
    // This editor is gone at the end of the statement, so the next one can know the width of 830
    // from what was stored alone.
    VexmorAudioProcessorEditor (plugin.processor).setSize (830, 500);
    EXPECT_EQ (VexmorAudioProcessorEditor (plugin.processor).getWidth(), 830);

    // Numbers are brought into the range from 350 to 1500, even one with twenty digits, which no
    // 64-bit integer can hold. A word in place of a number gives the default of 600.
    for (const auto& [stored, width] : { std::pair ("2000", 1500),
                                         { "0", 350 },
                                         { "-5", 350 },
                                         { "99999999999999999999", 1500 },
                                         { "wide", 600 },
                                         { "", 600 } })
    {
        // The file changes behind the plugin's back while no editor is open, so each new editor
        // has to read it afresh.
        writeFile (settingsFile(),
                   "<PROPERTIES><VALUE name='WIDTH' val='" + juce::String (stored) + "'/></PROPERTIES>");
        EXPECT_EQ (VexmorAudioProcessorEditor (plugin.processor).getWidth(), width) << stored;
    }

    // Comes last because it moves the settings folder for the rest of the test. Opening an editor
    // must be enough to create the file there, as the check runs before this one closes.
    setenv ("XDG_CONFIG_HOME", homeFile ("config").getFullPathName().toRawUTF8(), 1);
    const VexmorAudioProcessorEditor elsewhere (plugin.processor);
    EXPECT_TRUE (homeFile ("config/Quillfen/Vexmor.preferences").existsAsFile());
}

TEST (Editor, AgreesWithTheProcessorOnOpeningAndAfterARestore)
{
    Plugin plugin;
    VexmorAudioProcessorEditor editor (plugin.processor);
    const auto sections = findAll<DistortionSection> (editor);
    const auto& scheme = plugin.processor.getColourScheme();

    // Both pixels lie in the toggle, which spans 286 to 399 across: one is 7 pixels from its left
    // end, the other 7 from its right. The accent colour has to be on the left for the first stage
    // and on the right for the second, and just the matching section may be visible.
    const auto expectShown = [&] (bool pre, const char* presetName)
    {
        const auto image = snapshotOf (editor);
        EXPECT_EQ (image.getPixelAt (293, 150), pre ? scheme.accent : scheme.background);
        EXPECT_EQ (image.getPixelAt (392, 150), pre ? scheme.background : scheme.accent);
        EXPECT_EQ (sections.at (0)->isVisible(), pre);
        EXPECT_EQ (sections.at (1)->isVisible(), ! pre);
        EXPECT_EQ (findAll<juce::ComboBox> (editor).at (0)->getText(), presetName);
    };

    expectShown (true, "-init-");

    // The state differs from the opening one in both the stage and the preset's name, so an editor
    // that misses either of them fails. The sections found earlier are used again, so they must be
    // shown and hidden, not rebuilt.
    restore (plugin.processor, stateBlob (R"(<Params presetName="Warm" preDistortionSelected="0"/>)"));
    editor.timerCallback();
    expectShown (false, "Warm");
}

// A component that wants the keyboard focus would take key presses, such as the host's shortcuts,
// away from the host.
TEST (Editor, LeavesEveryKeyToTheHost)
{
    Plugin plugin;
    VexmorAudioProcessorEditor editor (plugin.processor);

    for (const auto* component : findAll<juce::Component> (editor))
        EXPECT_FALSE (component->getWantsKeyboardFocus()) << typeid (*component).name();
}

TEST (Editor, EachColumnShowsItsOwnBand)
{
    for (const auto& [frequency, band] : { std::pair (30.0, "Low"), { 500.0, "Mid" }, { 12000.0, "High" } })
    {
        // A new plugin for each tone, so that no level is left over from the one before.
        Plugin plugin (Settings { { "depth", 0.0f } });
        VexmorAudioProcessorEditor editor (plugin.processor);
        const auto columns = findAll<ThresholdSlider> (editor);

        // The sine's own band shows about -20 dB, and the crossovers keep the others well below -30 dB.
        const auto inputBarAtMinus27 = [&editor] (const auto* column)
        { return snapshotOf (editor).getPixelAt (column->getX() + 17, 168); };
        // Has to be read before any sound is rendered, as it is the colour that the others are
        // compared with.
        const auto unlit = inputBarAtMinus27 (columns.at (0));

        plugin.prepare();
        plugin.render (makeSine (frequency, -18.0f, 48000.0, 24000));

        for (auto* column : columns)
        {
            const auto name = findAll<juce::Label> (*column).at (0)->getText();
            // Checks both ways: the tone's own column must light up and the other two must stay as
            // they were, so swapped bands fail as well.
            EXPECT_EQ (inputBarAtMinus27 (column) != unlit, name == band) << name << " at " << frequency << " Hz";
        }
    }
}

TEST (Editor, EachCurveViewShowsTheLevelsThatEnterItsOwnStage)
{
    Plugin plugin;
    auto& processor = plugin.processor;
    VexmorAudioProcessorEditor editor (processor);

    // The four levels are set by hand, without any sound, and all differ in size. A view that is
    // wired to the other stage, or has its two ends swapped, therefore shows a wrong range.
    processor.inputNegativeLevel = -0.2f;
    processor.inputPositiveLevel = 0.4f;
    processor.outputNegativeLevel = -0.6f;
    processor.outputPositiveLevel = 0.8f;

    for (const auto& [pre, from, to] : { std::tuple (true, -0.2f, 0.4f), { false, -0.6f, 0.8f } })
    {
        // The selection decides which of the two overlapping sections is visible, and the timer's
        // callback carries it into the editor before the snapshot.
        processor.preSectionSelected = pre;
        editor.timerCallback();
        // The centre follows from the expected layout: 272 + 152 + 80 = 504 across and 55 + 15 +
        // 80 = 150 down. An input of 0.35 is read at 504 + 27 = 531 and must be lit for a level of
        // 0.4, while 0.45 at 539 must not.
        const auto image = snapshotOf (editor);

        // The plot has its centre at (504, 150) and reaches 78 pixels either way. The curve stays clear of these rows.
        for (const float input : { from - 0.05f, from + 0.05f, to - 0.05f, to + 0.05f })
            EXPECT_EQ (image.getPixelAt (504 + (int) (78.0f * input), input < 0.0f ? 120 : 180)
                           == processor.getColourScheme().foreground,
                       input > from && input < to)
                << (pre ? "pre" : "post") << " at " << input;
    }
}

TEST (CurveView, DrawsItsStagesCurveAndLevel)
{
    Plugin plugin;
    // The view gets pointers to these, so they are declared before it and outlive it.
    const std::atomic negative { -0.5f }, positive { 0.2f };
    DistortionVisualizer view (plugin.processor, &negative, &positive, "post");
    const auto& scheme = plugin.processor.getColourScheme();

    juce::Image canvas (juce::Image::ARGB, 10, 10, true);
    juce::Graphics g (canvas);
    view.paint (g); // must end, although there has been no layout

    // The plot runs from 5 to 295.
    view.setSize (300, 300);
    // Turns a point of the plot into a pixel, with y growing downwards: an input and output of 0.7
    // are read at (251, 48).
    const auto colourAt = [&view] (float input, float output)
    { return snapshotOf (view).getPixelAt ((int) (150.0f + 145.0f * input), (int) (150.0f - 145.0f * output)); };

    // With the settings untouched the output equals the input, so the curve is the diagonal. The
    // next three points lie well above it and show just the level, from -0.5 to 0.2.
    EXPECT_EQ (colourAt (0.7f, 0.7f), scheme.secondary);
    EXPECT_EQ (colourAt (-0.45f, 0.8f), scheme.foreground);
    EXPECT_TRUE (colourAt (-0.55f, 0.8f).isTransparent());
    EXPECT_TRUE (colourAt (0.25f, 0.8f).isTransparent());

    // The last curve at full drive gives 0.8 * 0.316 for 0.4, and a quarter of the gain's travel doubles that.
    plugin.set ({ { "postDist", 1.0f }, { "postDrive", 1.0f }, { "postType", 1.0f }, { "postGain", 0.25f } });
    // The gain spans 24 dB, so a quarter is 6 dB, about a factor of 2: 0.8 * 0.316 * 2 = 0.506.
    // The diagonal must be gone as well, which the next line checks.
    EXPECT_EQ (colourAt (0.4f, 0.505f), scheme.secondary);
    EXPECT_TRUE (colourAt (0.8f, 0.8f).isTransparent());
}
} // namespace
