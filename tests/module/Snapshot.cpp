/*
 * Copies a window's rectangle from the X server's root window into a JUCE image, so anything that
 * covers the window is in the picture too.
 */
#include "tests/module/Snapshot.h"

#include <X11/Xutil.h>

juce::Image snapshotFromScreen (const juce::Component& window)
{
    const int width = window.getWidth(), height = window.getHeight();
    const auto origin = window.getScreenPosition();
    juce::Image snapshot (juce::Image::RGB, width, height, true);

    auto* display = XOpenDisplay (nullptr);
    // The rectangle is in root window coordinates and must lie wholly on the screen, or X reports
    // an error.
    auto* pixels = XGetImage (display, XDefaultRootWindow (display), origin.x, origin.y, (unsigned) width,
                              (unsigned) height, XAllPlanes(), ZPixmap);
    const juce::Image::BitmapData destination (snapshot, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            destination.setPixelColour (x, y, juce::Colour (0xff000000 | (juce::uint32) XGetPixel (pixels, x, y)));

    XDestroyImage (pixels);
    XCloseDisplay (display);
    return snapshot;
}
