/*
 * Drags the thumbs of a threshold column with made-up mouse events, and compares what the slider,
 * the plugin and the host hold afterwards. An edit goes from the slider to the parameters and on
 * to the host, which may hand it back late. The rule behind the expected numbers is that the top
 * stays at least 0.005 above the bottom, and that a dragged thumb pushes the other one along. A
 * new Column for each case starts again from the default thresholds, 0.49 and 0.5775.
 */
#include "editor/ThresholdSlider.h"
#include "tests/support/LateHost.h"

namespace
{
constexpr const char *bottom = "thresholdBottomLow", *top = "thresholdTopLow";

/** A column whose slider is 200 pixels high, with a record of what the host holds when each gesture ends. */
struct Column final : private juce::AudioProcessorListener
{
    Column()
    {
        column->setSize (112, 253);
        plugin.processor.addListener (this);
    }

    // Runs before the members are destroyed, so the processor is still there to be left.
    ~Column() override { plugin.processor.removeListener (this); }

    juce::Slider& slider() { return *findAll<juce::Slider> (*column).at (0); }

    // The top edge stands for 1 and the bottom edge for 0: on 200 pixels, 0.2 is at y = 160.
    // Values outside that range give points beyond the slider, as in a drag that leaves it: 1.2 is
    // at y = -40.
    juce::MouseEvent pointerAt (float value, int modifiers = 0)
    {
        const juce::Point position (10.0f, (1.0f - value) * (float) slider().getHeight());
        const juce::ModifierKeys keys (juce::ModifierKeys::leftButtonModifier | modifiers);
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 position,
                 keys,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 &slider(),
                 &slider(),
                 {},
                 position,
                 {},
                 1,
                 false };
    }

    /** So quick that no message is delivered before the release. */
    void flick (float from, float to, int modifiers = 0)
    {
        slider().mouseDown (pointerAt (from));
        slider().mouseDrag (pointerAt (to, modifiers));
        slider().mouseUp (pointerAt (to));
    }

    // Takes its record inside the callback, so that an edit which arrives after the gesture's end
    // is not counted as part of it.
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        endedGestures.push_back (index);
        hostWasUpToDate = plugin.hostIsUpToDate();
        valuesAtRelease = { plugin.get (bottom), plugin.get (top) };
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++numChanges; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    Plugin plugin;
    // Declared after the plugin it refers to, so it is destroyed first. It is optional so that a
    // test can close the column early and keep the plugin.
    std::optional<ThresholdSlider> column { std::in_place, plugin.processor, "Low", plugin.processor.lowDynamics };
    std::vector<int> endedGestures;
    std::pair<float, float> valuesAtRelease;
    bool hostWasUpToDate = false;
    int numChanges = 0;
};

TEST (ThresholdSlider, AQuickDragReachesTheHostInsideItsGesture)
{
    // The press takes the nearer thumb: 0.45 is 0.04 from the bottom and 0.1275 from the top, so
    // it moves the bottom. Dragging that to 0.7 pushes the top to 0.705. At the ends the pushed
    // thumb stops the dragged one: a drag to 1.2 leaves the bottom at 0.995, under a top of 1.
    // With the shift key held, the result has to be the same as without.
    const struct
    {
        float from, to;
        const char* dragged;
        float bottomAfter, topAfter;
        int modifiers = 0;
    } cases[] { { 0.2f, 0.2f, bottom, 0.2f, 0.5775f },
                { 0.6f, 0.8f, top, 0.49f, 0.8f },
                { 0.45f, 0.7f, bottom, 0.7f, 0.705f },
                { 0.6f, 0.3f, top, 0.295f, 0.3f },
                { 0.45f, 1.2f, bottom, 0.995f, 1.0f },
                { 0.6f, -0.2f, top, 0.0f, 0.005f },
                { 0.6f, 0.8f, top, 0.49f, 0.8f, juce::ModifierKeys::shiftModifier } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.dragged + std::to_string (c.to));
        Column low;
        low.flick (c.from, c.to, c.modifiers);
        deliverMessages();

        // Just one gesture, that of the dragged parameter, even where the other one was pushed
        // along.
        EXPECT_EQ (low.endedGestures, std::vector { low.plugin.parameter (c.dragged).getParameterIndex() });
        EXPECT_TRUE (low.hostWasUpToDate);
        EXPECT_NEAR (low.valuesAtRelease.first, c.bottomAfter, 1.0e-5f);
        EXPECT_NEAR (low.valuesAtRelease.second, c.topAfter, 1.0e-5f);
        // Read after the messages have been delivered, so a late update that moves a thumb back
        // shows up here.
        EXPECT_NEAR (low.slider().getMinValue(), c.bottomAfter, 1.0e-5f);
        EXPECT_NEAR (low.slider().getMaxValue(), c.topAfter, 1.0e-5f);
    }
}

TEST (ThresholdSlider, ADragEndsWhereThePointerLeftItThoughTheHostHandsEditsBackLate)
{
    const struct
    {
        const char* what;
        std::vector<float> path; // one position for each block
        // A pushed thumb stays at the furthest point it was pushed to. In "down and back" the top
        // goes to 0.2 and takes the bottom to 0.195; when the top returns to 0.27, the bottom
        // stays.
        float bottomAfter, topAfter;
    } cases[] {
        { "down", { 0.6f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f }, 0.195f, 0.2f },
        { "up", { 0.45f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f }, 0.85f, 0.855f },
        { "down and a rest", { 0.6f, 0.45f, 0.4f, 0.35f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f }, 0.295f, 0.3f },
        { "down and back", { 0.6f, 0.45f, 0.4f, 0.3f, 0.2f, 0.25f, 0.27f }, 0.195f, 0.27f },
        { "trembling", { 0.45f, 0.6f, 0.7f, 0.75f, 0.7f, 0.75f, 0.7f, 0.75f }, 0.75f, 0.755f },
        { "to the limit", { 0.6f, 0.4f, 0.2f, 0.1f, -0.1f, -0.2f }, 0.0f, 0.005f },
    };

    for (const auto& c : cases)
    {
        // Late edits may arrive with either parameter first, and an old value of one can clash
        // with a new value of the other, so both orders are tried with both delays.
        for (const auto& [blocksLate, first, second] :
             { std::tuple (1, bottom, top), { 1, top, bottom }, { 2, bottom, top }, { 2, top, bottom } })
        {
            SCOPED_TRACE (testing::Message() << c.what << ", " << blocksLate << " late, " << first << " first");
            Column low;
            LateHost host (low.plugin, blocksLate, { first, second });
            auto& slider = low.slider();
            slider.mouseDown (low.pointerAt (c.path.front()));

            for (const float position : c.path)
            {
                slider.mouseDrag (low.pointerAt (position));
                host.runBlock();
                // JUCE numbers the lower thumb 1 and the upper one 2. After each block the dragged
                // thumb must still be under the pointer, whatever the host has handed back; 0.005
                // is the lowest place for the top.
                EXPECT_NEAR (slider.getThumbBeingDragged() == 1 ? slider.getMinValue() : slider.getMaxValue(),
                             std::max (position, 0.005f), 1.0e-5f);
            }

            slider.mouseUp (low.pointerAt (c.path.back()));
            // The edits still on their way have to arrive before the comparison, as they are the
            // ones that could undo the end of the drag.
            host.runUntilQuiet();

            low.plugin.expectValues ({ { bottom, c.bottomAfter }, { top, c.topAfter } });
            EXPECT_NEAR (host.lastEdit (bottom), c.bottomAfter, 1.0e-5f);
            EXPECT_NEAR (host.lastEdit (top), c.topAfter, 1.0e-5f);
            EXPECT_NEAR (slider.getMinValue(), c.bottomAfter, 1.0e-5f);
            EXPECT_NEAR (slider.getMaxValue(), c.topAfter, 1.0e-5f);
        }
    }
}

TEST (ThresholdSlider, ClosingInMidDragEndsTheGesture)
{
    Column low;
    low.slider().mouseDown (low.pointerAt (0.2f));
    // Destroys the slider while its thumb is held. No release will follow, so the destruction
    // itself has to end the gesture.
    low.column.reset();
    EXPECT_EQ (low.endedGestures.size(), 1u);
}

TEST (ThresholdSlider, FollowsAutomationWithoutWritingBack)
{
    Column low;
    // The top goes first because 0.98 is above its default. The two values are 0.02 apart, so
    // neither has to push the other.
    low.plugin.set ({ { top, 1.0f }, { bottom, 0.98f } });
    deliverMessages();

    // One change for each value set; a third would be the slider writing back.
    EXPECT_EQ (low.numChanges, 2);
    EXPECT_NEAR (low.slider().getMinValue(), 0.98, 1.0e-6);
    EXPECT_EQ (findAll<juce::ToggleButton> (*low.column).at (0)->getBounds(), juce::Rectangle (72, 22, 24, 33))
        << "the expansion switch rides along but stays beside the slider";
}

TEST (ThresholdSlider, ShowsTheLevelsOnTheThresholdsScale)
{
    Column low;
    low.plugin.set ({ { "depth", 0.0f }, { bottom, 0.0f }, { top, 1.0f } });
    low.plugin.prepare();

    juce::AudioBuffer<float> steady (2, 48000);
    steady.clear();
    // A constant 0.01 is -40 dB, and having no frequency it falls into the low band. Just the
    // second channel carries it: a mean of both would be 6 dB lower, or 15 pixels on this scale,
    // and would fail.
    juce::FloatVectorOperations::fill (steady.getWritePointer (1), 0.01f, steady.getNumSamples());
    low.plugin.render (steady);

    // -40 dB is half way down a panel that runs from 22 to 222.
    const auto image = snapshotOf (*low.column);
    const auto& scheme = low.plugin.processor.getColourScheme();

    // Row 124 is 2 pixels below the level, so both bars are lit there, each in its own colour. Row
    // 116 is 6 pixels above it, where neither is.
    for (const auto& [x, y, colour] : { std::tuple (22, 124, scheme.background),
                                        { 50, 124, scheme.accent },
                                        { 22, 116, scheme.foreground },
                                        { 50, 116, scheme.foreground } })
        EXPECT_NEAR (image.getPixelAt (x, y).getRed(), colour.getRed(), 1) << "at " << x << ", " << y;
}

TEST (ThresholdSlider, AnEchoThatTheEngineTakesBackLeavesBothThumbsInPlace)
{
    Column low;
    low.plugin.set (top, 0.4f);
    ASSERT_TRUE (waitUntil ([&] { return low.plugin.hostIsUpToDate(); }));

    // The first step pushed the bottom to 0.4 - 0.005 = 0.395. Here that value comes back after
    // the top has moved on to 0.2, as a late echo would. It must give way to 0.195, and must not
    // lift the top again.
    low.plugin.set ({ { top, 0.2f }, { bottom, 0.395f } });
    ASSERT_TRUE (waitUntil ([&] { return low.plugin.hostIsUpToDate(); }));
    EXPECT_NEAR (low.slider().getMinValue(), 0.195, 1.0e-5);
    EXPECT_NEAR (low.slider().getMaxValue(), 0.2, 1.0e-5);
}
} // namespace
