#pragma once

#include "tests/module/Module.h"
#include "tests/module/Snapshot.h"
#include "tools/host/PluginWindow.h"

/** The module's window on a real screen with sound running through it, worked by a real pointer.
    Positions are within the editor. */
struct Window
{
    explicit Window (Module& module) : frame (module, { makeDrumLoop (Module::sampleRate, 2), Module::sampleRate })
    {
        EXPECT_TRUE (waitUntil (
            [this] {
                return colourAt ({ 3, 3 }) == juce::Colour (0xff273043);
            }))
            << "nothing is drawn";
    }

    // JUCE's host answers a resize with a message that points at its window, and must not find that gone.
    ~Window() { runMessageLoop (50); }

    juce::Component& editor() const { return *frame.getContentComponent(); }

    juce::Image snapshot() const { return snapshotFromScreen (frame); }
    juce::Colour colourAt (juce::Point<int> position) const { return snapshot().getPixelAt (position.x, position.y); }

    /** Waits until what an area shows is no longer what it was in an earlier snapshot. */
    bool changes (juce::Rectangle<int> area, const juce::Image& before) const
    {
        return waitUntil ([&] { return pixelsOf (snapshot(), area) != pixelsOf (before, area); });
    }

    void moveTo (juce::Point<int> position) const
    {
        const auto onScreen = editor().localPointToGlobal (position);
        xdotool ("mousemove " + juce::String (onScreen.x) + " " + juce::String (onScreen.y));
    }

    void click (juce::Point<int> position) const
    {
        moveTo (position);
        xdotool ("click 1");
    }

    void drag (juce::Point<int> from, juce::Point<int> to) const
    {
        moveTo (from);
        xdotool ("mousedown 1");
        moveTo (to);
        xdotool ("mouseup 1");
    }

    /** Clicks Save and waits for the dialog to have the keyboard. */
    void openSaveDialog() const
    {
        click ({ 560, 32 });
        EXPECT_TRUE (waitUntil ([] { return xdotool ("getactivewindow getwindowname").contains ("Save preset"); }));
    }

    void savePreset (const juce::String& name) const
    {
        openSaveDialog();

        // Now and then the window manager opens the dialog at its smallest, so the name field is found from below.
        const auto geometry = xdotool ("getactivewindow getwindowgeometry --shell");
        const int fieldY = geometry.fromFirstOccurrenceOf ("HEIGHT=", false, false).getIntValue() - 63;

        xdotool ("getactivewindow mousemove --window %1 150 " + juce::String (fieldY) + " click 1");
        xdotool ("type " + name);
        xdotool ("key Return");
        EXPECT_TRUE (waitUntil ([&] { return presetFile ("User/" + name + ".qfpreset").existsAsFile(); }));
    }

    static juce::String xdotool (const juce::String& command)
    {
        constexpr int reactionMs = 40;

        juce::ChildProcess process;
        EXPECT_TRUE (process.start ("/usr/bin/xdotool " + command));
        waitUntil ([&] { return ! process.isRunning(); });
        runMessageLoop (reactionMs);
        return process.readAllProcessOutput();
    }

    static std::vector<juce::Colour> pixelsOf (const juce::Image& image, juce::Rectangle<int> area)
    {
        std::vector<juce::Colour> pixels;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                pixels.push_back (image.getPixelAt (x, y));

        return pixels;
    }

    PluginWindow frame;
};
