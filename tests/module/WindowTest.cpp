/*
 * Works the editor with a real pointer and real keys and checks what reaches the module, the host
 * and the screen. Clicks go to fixed positions within the editor, so a change of its layout must
 * be followed here. Since the window answers through the message loop, the tests wait for a result
 * before the next step that depends on it. Menus and dialogs are noticed by the number of windows
 * on the screen or by the title of the active one.
 */
#include "tests/module/Window.h"

namespace
{
constexpr juce::Point toggle (340, 150), presetBox (350, 32), nextArrow (503, 32);

/** A threshold's row in the window of 600 pixels. */
int rowOf (float threshold)
{
    // Rows count downwards: threshold 0 is at row 322, 1 at row 89, and 0.3 at 322 - 70 = 252.
    return 322 - juce::roundToInt (threshold * 233.0f);
}

int numWindowsOnScreen()
{
    // xdotool prints one window id to a line. Depth 1 keeps the search to direct children of the
    // root window, so windows nested in others don't count.
    return juce::StringArray::fromLines (Window::xdotool ("search --onlyvisible --maxdepth 1 --name .*").trim()).size();
}

TEST (WindowOnScreen, EveryControlWorksItsOwnParameter)
{
    Module module;
    const Window window (module);
    EXPECT_TRUE (window.changes ({ 14, 89, 260, 233 }, window.snapshot())) << "the meters stand still";

    // A knob's whole travel takes 250 pixels.
    const auto turn = [&] (juce::Point<int> knob, const juce::String& name)
    {
        // The step leads away from the nearer end, so it always fits: 1.0 goes to 0.8 and 0.0 to
        // 0.2. For +0.2 the drag is 50 pixels upwards, hence the minus sign below.
        const float before = module.get (name), change = before > 0.5f ? -0.2f : 0.2f;
        // Taken before the pointer arrives, while the label under the knob still shows the name.
        const auto withName = window.snapshot();
        window.moveTo (knob);
        EXPECT_TRUE (window.changes ({ knob.x - 25, knob.y + 20, 50, 14 }, withName)) << name << " shows no value";

        window.drag (knob, knob.translated (0, juce::roundToInt (-250.0f * change)));
        EXPECT_TRUE (module.hears (name, before + change));
    };

    for (const auto& [x, name] :
         { std::pair (304, "Speed"), { 369, "Depth" }, { 434, "In" }, { 499, "Out" }, { 566, "Mix" } })
        turn ({ x, 275 }, name);

    // The same four positions serve both stages, as the click on the toggle at the end of the
    // first turn brings up the second stage.
    for (const juce::String stage : { "Pre", "Post" })
    {
        turn ({ 306, 92 }, stage + " Distortion Amount");
        turn ({ 374, 92 }, stage + " Distortion Drive");
        turn ({ 306, 200 }, stage + " Distortion Type");
        turn ({ 374, 200 }, stage + " Distortion Gain");
        window.click (toggle);
    }

    for (const auto& [x, band] : { std::pair<int, juce::String> (14, "Low"), { 100, "Mid" }, { 187, "High" } })
    {
        // A drag that starts at 0.45, below the defaults of both thresholds, must move the top
        // one, and one that starts at 0.9, above both, the bottom one. One pixel is about 0.0043
        // of the range, so a drag can't hit a value exactly.
        window.drag ({ x + 28, rowOf (0.45f) }, { x + 28, rowOf (0.8f) });
        EXPECT_TRUE (module.hears ("Threshold Top " + band, 0.805f, 0.005f));
        window.drag ({ x + 28, rowOf (0.9f) }, { x + 28, rowOf (0.3f) });
        EXPECT_TRUE (module.hears ("Threshold Bottom " + band, 0.295f, 0.005f));

        for (const auto& [position, name] : { std::pair (juce::Point (x + 65, rowOf (0.3f)), "Expansion "),
                                              { { x + 14, 76 }, "Solo " },
                                              { { x + 42, 76 }, "Bypass " } })
        {
            window.click (position);
            EXPECT_TRUE (module.hears (name + band, 1.0f));
        }
    }

    // The solo of the high band was clicked last and must have switched this one off.
    EXPECT_TRUE (module.hears ("Solo Mid", 0.0f));
}

TEST (WindowOnScreen, APresetIsSavedThroughTheDialogAndComesBack)
{
    Module module, neighbour;
    Window neighboursWindow (neighbour);
    neighboursWindow.frame.setTopLeftPosition (40, 700);
    const Window window (module);

    module.set ("Mix", 0.25f);
    window.savePreset ("Mine");

    window.click (presetBox);
    runMessageLoop (300); // JUCE takes a quicker click for the end of the one that opened the menu
    // This entry puts Mix back to 1, so the 0.25 below has to come from the saved preset and not
    // from what was set before saving.
    window.click (presetBox.translated (0, 30));
    EXPECT_TRUE (module.hears ("Mix", 1.0f));

    window.click (nextArrow);
    EXPECT_TRUE (module.hears ("Mix", 0.25f));
    EXPECT_EQ (neighbour.get ("Mix"), 1.0f);
}

TEST (WindowOnScreen, NoKeyChangesOrOpensAnythingWhateverWasClickedLast)
{
    writeFile (presetFile ("User/Mine.qfpreset"), "<xmlToSave/>");
    Module module;
    const Window window (module);
    const int numWindows = numWindowsOnScreen();

    // The background, a threshold, a solo, the toggle, an arrow and a knob.
    for (const auto position :
         { juce::Point (3, 3), { 42, rowOf (0.3f) }, { 28, 76 }, toggle, nextArrow, { 566, 275 } })
    {
        window.click (position);
        // Depth is moved off its default after the click, which may itself have loaded a preset. A
        // key that puts Depth back then shows in the state.
        module.set ("Depth", 0.25f);
        runMessageLoop (100);
        const auto before = stateOf (module.getInstance());

        // The last entry is a whole sequence: Tab may move the focus, and the keys after it would
        // then work whatever received it.
        for (const auto* key : { "Return", "Right", "Down", "Tab space Left Up Return" })
        {
            Window::xdotool (juce::String ("key ") + key);
            ASSERT_TRUE (stateOf (module.getInstance()) == before) << key << " after " << position.toString();
        }

        // An opened menu need not alter the state, so windows are counted as well.
        ASSERT_EQ (numWindowsOnScreen(), numWindows) << position.toString();
    }
}

TEST (WindowOnScreen, KeysReachTheHostAfterAClickAndAfterTheMenu)
{
    struct Keys final : juce::KeyListener
    {
        bool keyPressed (const juce::KeyPress& key, juce::Component*) override
        {
            typed += key.getTextCharacter();
            return true;
        }

        juce::String typed;
    } host;

    Module module;
    Window window (module);
    window.frame.addKeyListener (&host);
    const int numWindows = numWindowsOnScreen();

    window.click ({ 566, 275 });
    Window::xdotool ("key a");

    window.click (presetBox);
    // Escape must meet an open menu, or it would go to the host, and "b" must wait until the menu
    // has gone, or the menu could take it.
    ASSERT_TRUE (waitUntil ([&] { return numWindowsOnScreen() > numWindows; }));
    Window::xdotool ("key Escape");
    ASSERT_TRUE (waitUntil ([&] { return numWindowsOnScreen() == numWindows; }));
    Window::xdotool ("key b");

    EXPECT_TRUE (waitUntil ([&] { return host.typed == "ab"; })) << host.typed;
}

TEST (WindowOnScreen, TheMenuShowsTheFolderAsItIsAndItAndTheMessagesTakeKeys)
{
    writeFile (presetFile ("User/Drums.qfpreset"), "<xmlToSave mix='0.25'/>");
    Module module;
    const Window window (module);
    const int numWindows = numWindowsOnScreen();

    const auto chooseFirstPreset = [&] (const std::function<void()>& whileOpen)
    {
        window.click (presetBox);
        // A failure here leaves only the lambda, and the test goes on.
        ASSERT_TRUE (waitUntil ([&] { return numWindowsOnScreen() > numWindows; }));
        whileOpen();
        Window::xdotool ("key --delay 50 Down Down Right Return");
    };

    writeFile (presetFile ("User/Bass.qfpreset"), "<xmlToSave mix='0.5'/>");
    // Bass must be first: Drums would give 0.25, so the menu has to read the folder when it opens.
    // Alto, written while it is open, would give 0.75 and must not shift the choice.
    chooseFirstPreset ([] { writeFile (presetFile ("User/Alto.qfpreset"), "<xmlToSave mix='0.75'/>"); });
    EXPECT_TRUE (module.hears ("Mix", 0.5f));

    // Now Alto is listed first but gone when it is chosen, so a message must appear and Mix must
    // stay at 0.5.
    chooseFirstPreset ([] { presetFile ("User/Alto.qfpreset").deleteFile(); });
    ASSERT_TRUE (waitUntil ([] { return Window::xdotool ("getactivewindow getwindowname").contains ("not loaded"); }));
    Window::xdotool ("key Return");
    EXPECT_TRUE (waitUntil ([&] { return numWindowsOnScreen() == numWindows; }));
    EXPECT_TRUE (module.hears ("Mix", 0.5f));
}

TEST (WindowOnScreen, ClosingWhileAKnobIsHeldEndsItsGesture)
{
    struct Gestures final : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override {}
        void parameterGestureChanged (int, bool isStarting) override { numOpen += isStarting ? 1 : -1; }
        int numOpen = 0;
    } gestures;

    Module module;
    module.parameter ("Mix").addListener (&gestures);

    {
        const Window window (module);
        window.moveTo ({ 566, 275 });
        Window::xdotool ("mousedown 1");
        EXPECT_TRUE (waitUntil ([&] { return gestures.numOpen == 1; }));
    }

    // The button is released only after the window has closed, so the end of the gesture can't
    // come from the release. Left down, it would disturb later tests.
    Window::xdotool ("mouseup 1");
    EXPECT_EQ (gestures.numOpen, 0);
}

TEST (WindowOnScreen, TheCornerResizesAtTheFixedRatioAndTheNextWindowRemembers)
{
    Module module;

    // Each window starts at the size the last one left. The pulls lead from 600 to 830, then
    // towards 1730, which stops at 1500, then towards 200, which stops at 350.
    for (const auto& [pull, expected] : { std::pair (juce::Point (230, 139), juce::Rectangle (830, 500)),
                                          { { 900, 600 }, { 1500, 904 } },
                                          { { -1300, -800 }, { 350, 211 } } })
    {
        {
            const Window window (module);
            const auto corner = window.editor().getLocalBounds().getBottomRight().translated (-4, -4);
            window.drag (corner, corner + pull);
            EXPECT_TRUE (waitUntil ([&] { return window.editor().getWidth() == expected.getWidth(); }))
                << window.editor().getWidth();
            EXPECT_NEAR (window.editor().getHeight(), expected.getHeight(), 1);
        }

        // The host fits the size to the ratio once more, which can round it by a pixel.
        EXPECT_NEAR (Window (module).editor().getWidth(), expected.getWidth(), 1);
    }
}

TEST (WindowOnScreen, ClosingLeavesNothingBehindWhateverIsOpen)
{
    writeFile (presetFile ("User/Mine.qfpreset"), "<xmlToSave/>");
    Module module;
    const int whenClosed = numWindowsOnScreen();

    // The rounds take turns: a menu with its sub-menu, the save dialog, then nothing open.
    for (int round = 0; round < 12; ++round)
    {
        {
            const Window window (module);

            if (round % 3 == 0)
            {
                window.click (presetBox);
                window.moveTo (presetBox.translated (0, 60));
                // The three are the module's window, the menu and its sub-menu.
                EXPECT_TRUE (waitUntil ([&] { return numWindowsOnScreen() >= whenClosed + 3; })) << "no sub-menu";
            }
            else if (round % 3 == 1)
            {
                window.openSaveDialog();
            }
        }

        EXPECT_TRUE (waitUntil ([&] { return numWindowsOnScreen() == whenClosed; })) << "round " << round;
    }
}
} // namespace
