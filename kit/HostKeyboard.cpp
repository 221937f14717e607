#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "kit/HostKeyboard.h"

namespace QF
{
namespace
{
#if JUCE_LINUX
/** JUCE's connection to the X server, and the window of a peer. */
class NativeWindow
{
public:
    explicit NativeWindow (const juce::ComponentPeer& peer) : window ((::Window) peer.getNativeHandle()) {}

    /** A key goes to the window under the pointer if that listens, even while its parent has the focus. */
    void listenToKeys (bool shouldListen) const
    {
        constexpr long keyEvents = KeyPressMask | KeyReleaseMask;
        const long otherEvents = attributesOf (window).your_event_mask & ~keyEvents;
        x.xSelectInput (display, window, shouldListen ? otherEvents | keyEvents : otherEvents);
        x.xFlush (display);
    }

    void focusHost() const
    {
        auto host = parentOf (window);

        while (host != None && ! isTopLevel (host))
            host = parentOf (host);

        // Focusing a hidden window is an X error, which would end the host.
        if (host != None && attributesOf (host).map_state == IsViewable)
            x.xSetInputFocus (display, host, RevertToParent, CurrentTime);
    }

private:
    XWindowAttributes attributesOf (::Window other) const
    {
        XWindowAttributes attributes {};
        x.xGetWindowAttributes (display, other, &attributes);
        return attributes;
    }

    ::Window parentOf (::Window child) const
    {
        ::Window root = None, parent = None, *children = nullptr;
        unsigned int numChildren = 0;

        if (x.xQueryTree (display, child, &root, &parent, &children, &numChildren) != 0 && children != nullptr)
            x.xFree (children);

        return parent;
    }

    /** The window manager marks each window that it manages with WM_STATE. */
    bool isTopLevel (::Window other) const
    {
        const auto state = juce::XWindowSystem::getInstance()->getAtoms().state;
        return juce::XWindowSystemUtilities::GetXProperty (display, other, state, 0, 1, false, state).numItems > 0;
    }

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    juce::X11Symbols& x = *juce::X11Symbols::getInstance();
    ::Display* const display = juce::XWindowSystem::getInstance()->getDisplay();
    const ::Window window;
};
#else
struct NativeWindow
{
    explicit NativeWindow (const juce::ComponentPeer&) {}
    void listenToKeys (bool) const {}
    void focusHost() const {}
};
#endif
} // namespace

void leaveKeysToHost (juce::Component& component)
{
    if (auto* peer = component.getPeer())
    {
        const NativeWindow window (*peer);

        if (peer->isFocused())
            window.focusHost();

        window.listenToKeys (false);
    }
}

void borrowKeysFromHost (juce::Component& component)
{
    if (auto* peer = component.getPeer())
    {
        peer->grabFocus();
        NativeWindow (*peer).listenToKeys (true);
    }
}
} // namespace QF
