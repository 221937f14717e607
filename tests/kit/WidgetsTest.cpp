/*
 * Checks the kit's controls mostly by drawing them into an image and comparing single pixels with
 * the colours of their look. The sliders are attached to parameters of a Plugin, and the tests
 * cover both directions: a parameter shown on screen and a slider that sets its parameter.
 * fitTextToWidth is checked on strings alone, with widths measured in the same font.
 */
#include "kit/ArcSlider.h"
#include "kit/BasicSlider.h"
#include "kit/FitText.h"
#include "kit/SimpleButtonLook.h"
#include "tests/support/Plugin.h"

namespace
{
TEST (ArcSlider, ItsArcAndPointerShowTheValue)
{
    // A knob of 100 by 100 has its centre at (50, 43.5) and its arc 28.4 from there.
    const juce::Point left (21, 43), right (78, 43), pointingUp (50, 30);

    // A plain arc grows from its start at the left, so at 0.5 it has passed the left point and the
    // pointer stands upright. A bipolar arc grows from the top: 0 lights neither side, -1 the left
    // and 1 the right.
    const struct
    {
        const char* id;
        bool bipolar;
        float value;
        bool leftLit, rightLit, pointsUp;
    } cases[] { { "mix", false, 0.0f, false, false, false }, { "mix", false, 0.5f, true, false, true },
                { "mix", false, 1.0f, true, true, false },   { "in", true, 0.0f, false, false, true },
                { "in", true, -1.0f, true, false, false },   { "in", true, 1.0f, false, true, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id + std::to_string (c.value));
        // Declared before the knob so that it outlives the knob's attachment.
        Plugin plugin;
        QF::ArcSlider knob;
        knob.setSize (100, 100);
        knob.attachToParameter (
            c.id, plugin.processor.apvts, [] (juce::String&) {}, c.bipolar);
        plugin.set (c.id, c.value);

        const auto image = snapshotOf (knob);

        for (const auto& [point, lit] :
             { std::pair (left, c.leftLit), { right, c.rightLit }, { pointingUp, c.pointsUp } })
            EXPECT_EQ (image.getPixelAt (point.x, point.y), lit ? knob.look.accentColour : knob.look.knobColour);
    }
}

TEST (ArcSlider, AttachedAgainItLeavesTheFirstParameterAlone)
{
    Plugin plugin (Settings { { "depth", 0.25f } });
    QF::ArcSlider knob;
    knob.attachToParameter (
        "mix", plugin.processor.apvts, [] (juce::String&) {}, false);
    knob.attachToParameter (
        "depth", plugin.processor.apvts, [] (juce::String&) {}, false);

    // The synchronous notification moves the parameter before the next line reads it.
    knob.slider.setValue (0.5, juce::sendNotificationSync);
    plugin.expectValues ({ { "mix", 1.0f }, { "depth", 0.5f } });
}

TEST (BasicSlider, FillsUpToItsParametersValue)
{
    Plugin plugin (Settings { { "mix", 0.3f } });
    QF::BasicSlider bar;
    bar.setSize (100, 20);
    bar.attachToParameter ("mix", plugin.processor.apvts);

    // 0.3 of 100 pixels ends at 30, between the two points.
    EXPECT_EQ (snapshotOf (bar).getPixelAt (25, 10), bar.look.valueColour);
    EXPECT_EQ (snapshotOf (bar).getPixelAt (35, 10), bar.look.trackColour);
}

TEST (SimpleButtonLook, FillsByStyleAndState)
{
    // Declared before the button, which must be destroyed first because it uses this look.
    QF::SimpleButtonLook look;
    juce::TextButton button;
    button.setLookAndFeel (&look);
    button.setSize (60, 20);

    const auto edgeAndFill = [&button]
    { return std::pair (snapshotOf (button).getPixelAt (30, 1), snapshotOf (button).getPixelAt (30, 10)); };

    EXPECT_EQ (edgeAndFill().second, look.foregroundColour);

    look.style = QF::SimpleButtonLook::outlined;
    EXPECT_EQ (edgeAndFill(), std::pair (look.foregroundColour, look.backgroundColour));

    button.setState (juce::Button::buttonDown);
    EXPECT_EQ (edgeAndFill(), std::pair (look.foregroundColour, look.accentColour));
}

TEST (FitText, KeepsAsMuchAsFitsAndAlwaysEnds)
{
    const juce::Font font (15.0f);
    // Rounded up, so a text fits into its own width but not into one pixel less.
    const auto widthOf = [&font] (const char* text) { return (int) std::ceil (font.getStringWidthFloat (text)); };

    // The dots are kept even where they don't fit, as with a width of -1.
    const std::tuple<juce::String, int, const char*> cases[] {
        { "WWWWWWWWWW", widthOf ("WWWWWWWWWW"), "WWWWWWWWWW" },
        { "WWWWWWWWWW", widthOf ("WWWWWWWWWW") - 1, "WWWWWWW..." },
        { "ABCDEFGHIJ", widthOf ("ABC..."), "ABC..." },
        { "ABCDEFGHIJ", widthOf ("ABC...") - 1, "AB..." },
        { "ABC", widthOf ("ABC") - 1, "..." },
        { "ABCDEFGHIJ", -1, "..." },
        { juce::String::repeatedString ("A", 500000), widthOf ("AA..."), "AA..." },
    };

    // Copied, since fitTextToWidth changes the text in place and the cases are const.
    for (auto [text, width, expected] : cases)
    {
        QF::fitTextToWidth (width, font, text);
        EXPECT_EQ (text, expected);
    }
}
} // namespace
