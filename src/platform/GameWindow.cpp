// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/Platform.h"
#include "platform/XConnection.h"

#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xutil.h>
#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

// Talks to the X server about the game's window over the shared display connection: finding it by
// title, describing it to the window manager, placing it, switching full screen, and watching for
// exposure and destruction. Callers pass plain window ids, usually of windows made on another
// connection, so requests are mostly wrapped in an error trap and a missing display or id ends a
// call early. State kept between calls is the arrow cursor and the two pending event flags.
// CreateArrowCursor must succeed before RestoreCursor has any effect, and ShutdownWindowing ends
// the use of both cursor and connection.
Cursor arrowCursor = 0;

// Asks for the attributes under a trap of its own, because an id that is no longer valid raises an
// X error rather than just a zero result.
bool WindowExists(Display* display, Window window) {
    if (!window) return false;
    x11::ErrorTrap trap(display);
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && !trap.Failed();
}

// Tries the old WM_NAME text first and then the UTF-8 property the caller passes in, so a window
// that carries the title in just one of them is still found. The match is exact and
// case-sensitive.
bool NameMatches(Display* display, Window window, const char* title, Atom netName, Atom utf8) {
    char* name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match) return true;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so up to 4096 bytes are read; a longer name arrives
    // cut off.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        // With format 8, count is in bytes. Comparing the lengths first keeps memcmp inside both
        // buffers and rejects a name that merely starts with the title.
        match = format == 8 && std::strlen(title) == count && std::memcmp(data, title, count) == 0;
        XFree(data);
    }
    return match;
}

// Depth first: a window manager puts the game window inside a frame of its own.
Window FindNamed(Display* display, Window parent, const char* title, Atom netName, Atom utf8, int depth) {
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window that cannot be queried ends this branch only; the caller goes on with its next
    // child.
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    // All children of this level are compared before any of them is entered, so a match here wins
    // over one nested deeper.
    for (unsigned int i = 0; i < count && !found; ++i)
        if (NameMatches(display, children[i], title, netName, utf8)) found = children[i];
    // The walk starts at depth 0 with the root's children, and a call at depth 8 still compares
    // its children but goes no further, so windows up to nine levels below the root are reached.
    for (unsigned int i = 0; i < count && !found && depth < 8; ++i)
        found = FindNamed(display, children[i], title, netName, utf8, depth + 1);
    if (children) XFree(children);
    return found;
}

// Sends a request to the window manager in the form its conventions ask for: a client message
// naming the window but delivered to the root, with the substructure masks, since the manager is
// the client listening there. The meaning of the four values depends on the message type.
void SendRootMessage(Display* display, Window window, Atom type, long a, long b, long c, long d) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = a;
    event.xclient.data.l[1] = b;
    event.xclient.data.l[2] = c;
    event.xclient.data.l[3] = d;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Writes the full-screen state straight into a window the manager does not handle yet.
void SetStateProperty(Display* display, Window window, Atom state, Atom fullScreenAtom, bool fullScreen) {
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        // Xlib returns format 32 items as an array of long, whatever the width of long, which is
        // why they can be read as Atom.
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        // The other states are kept and the full-screen atom is left out, then added once at the
        // end if wanted. Setting it twice therefore never lists it twice, and clearing it leaves,
        // say, a maximised state in place.
        for (unsigned long i = 0; i < count; ++i)
            if (atoms[i] != fullScreenAtom) states.push_back(atoms[i]);
        XFree(data);
    }
    if (fullScreen) states.push_back(fullScreenAtom);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

}  // namespace

// Returns the first window whose title matches exactly, or 0 when there is none. The atoms are
// looked up once here and handed down, which spares a server round trip for each window visited.
unsigned long FindWindowByTitle(const char* title) {
    Display* display = x11::SharedDisplay();
    if (!display || !title) return 0;
    x11::ErrorTrap trap(display);  // windows of other clients may vanish during the walk
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    return FindNamed(display, DefaultRootWindow(display), title, netName, utf8, 0);
}

void SetWindowTitle(unsigned long window, const char* title) {
    Display* display = x11::SharedDisplay();
    if (!display || !window || !title) return;
    x11::ErrorTrap trap(display);
    // Sets the older property for managers that read only that one; the UTF-8 property below
    // carries the same bytes for the others. NameMatches accepts either.
    XStoreName(display, window, title);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace, reinterpret_cast<const unsigned char*>(title),
        static_cast<int>(std::strlen(title)));
}

bool SetWindowIcon(unsigned long window, const uint32_t* argb, int width, int height) {
    Display* display = x11::SharedDisplay();
    // The size limit also bounds the request: at most 1024 * 1024 + 2 values.
    if (!display || !window || !argb || width <= 0 || height <= 0 || width > 1024 || height > 1024) return false;
    // The property holds 32-bit values, which Xlib takes as an array of long.
    std::vector<long> data;
    data.reserve(2 + static_cast<size_t>(width) * height);
    // The icon format is width, height, then the pixels row by row from the top, so a 2 x 2 icon
    // gives 6 values.
    data.push_back(width);
    data.push_back(height);
    for (int i = 0; i < width * height; ++i) data.push_back(static_cast<long>(argb[i]));
    x11::ErrorTrap trap(display);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    return !trap.Failed();
}

void SetWindowIdentity(unsigned long window, const char* className) {
    Display* display = x11::SharedDisplay();
    if (!display || !window || !className) return;
    x11::ErrorTrap trap(display);
    XClassHint hint;
    // XClassHint wants writable strings, hence the copy. It must live until XSetClassHint returns;
    // instance and class get the same name.
    std::string name = className;
    hint.res_name = name.data();
    hint.res_class = name.data();
    XSetClassHint(display, window, &hint);
    // The process id means something only together with the machine it runs on.
    char host[256] = {};
    // The buffer starts zeroed and its last byte is held back, so the name is terminated even if
    // gethostname had to cut it.
    if (gethostname(host, sizeof host - 1) == 0 && host[0]) {
        char* hosts[] = {host};
        XTextProperty machine{};
        if (XStringListToTextProperty(hosts, 1, &machine)) {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
        }
    }
    // Held in a long because Xlib reads format 32 data as longs; passing the address of a pid_t
    // would make it read past the variable where long is wider.
    const long pid = static_cast<long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&pid), 1);
}

void SetWindowSizeHints(unsigned long window, int minWidth, int minHeight, bool placed) {
    Display* display = x11::SharedDisplay();
    if (!display || !window) return;
    x11::ErrorTrap trap(display);
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    // The US flags tell the manager that position and size were chosen by the user, so it should
    // not place the window itself. Static gravity makes positions refer to the window's own area
    // rather than to the manager's frame, matching what QueryWindowPlacement reports.
    hints->flags = PMinSize | PWinGravity | (placed ? USPosition | USSize : 0);
    hints->min_width = minWidth;
    hints->min_height = minHeight;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

// Reports a placement worth remembering for a normal window. It returns false and leaves rect
// untouched if the window is not viewable, is full screen or is maximised both ways; maximised
// along one axis still counts as normal.
bool QueryWindowPlacement(unsigned long window, WindowRect& rect) {
    Display* display = x11::SharedDisplay();
    if (!display || !window) return false;
    x11::ErrorTrap trap(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool fullScreen = false, maximisedWide = false, maximisedHigh = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type,
            &format, &count, &after, &data) == Success &&
        data) {
        const Atom* states = reinterpret_cast<const Atom*>(data);
        const Atom full = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        const Atom wide = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
        const Atom high = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
        for (unsigned long i = 0; i < count; ++i) {
            fullScreen = fullScreen || states[i] == full;
            maximisedWide = maximisedWide || states[i] == wide;
            maximisedHigh = maximisedHigh || states[i] == high;
        }
        XFree(data);
    }
    if (fullScreen || (maximisedWide && maximisedHigh)) return false;
    Window child = 0;
    int x = 0, y = 0;
    // The x and y in the attributes are relative to the parent, which may be the manager's frame,
    // so the window's corner is translated to root coordinates.
    if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child)) return false;
    if (trap.Failed()) return false;
    rect = WindowRect{x, y, attributes.width, attributes.height};
    return true;
}

void PlaceWindow(unsigned long window, const WindowRect& rect) {
    Display* display = x11::SharedDisplay();
    if (!display || !window || rect.width <= 0 || rect.height <= 0) return;
    x11::ErrorTrap trap(display);
    XMoveResizeWindow(
        display, window, rect.x, rect.y, static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height));
}

bool CreateArrowCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) {
    Display* display = x11::SharedDisplay();
    if (!display || !argb || width <= 0 || height <= 0 || width > 256 || height > 256) return false;
    XcursorImage* image = XcursorImageCreate(width, height);
    if (!image) return false;
    // A hot spot outside the picture is moved to its nearest edge: for width 32, 40 becomes 31 and
    // -3 becomes 0.
    image->xhot = static_cast<XcursorDim>(hotX < 0 ? 0 : (hotX >= width ? width - 1 : hotX));
    image->yhot = static_cast<XcursorDim>(hotY < 0 ? 0 : (hotY >= height ? height - 1 : hotY));
    // The server wants the colour channels multiplied by alpha.
    for (int i = 0; i < width * height; ++i) {
        uint32_t pixel = argb[i];
        uint32_t alpha = pixel >> 24;
        // For example 0x80FF0000 has alpha 128, so red becomes 255 * 128 / 255 = 128 and the
        // stored pixel is 0x80800000.
        uint32_t red = ((pixel >> 16) & 0xFF) * alpha / 255;
        uint32_t green = ((pixel >> 8) & 0xFF) * alpha / 255;
        uint32_t blue = (pixel & 0xFF) * alpha / 255;
        image->pixels[i] = (alpha << 24) | (red << 16) | (green << 8) | blue;
    }
    Cursor cursor = XcursorImageLoadCursor(display, image);
    XcursorImageDestroy(image);
    if (!cursor) return false;
    // The old cursor is given up only once the new one exists, so a failure above leaves the
    // previous one in use. Windows take the new cursor at the next RestoreCursor.
    if (arrowCursor) XFreeCursor(display, arrowCursor);
    arrowCursor = cursor;
    XFlush(display);
    return true;
}

void RestoreCursor(unsigned long window) {
    Display* display = x11::SharedDisplay();
    if (!display || !window || !arrowCursor) return;
    x11::ErrorTrap trap(display);
    XDefineCursor(display, window, arrowCursor);
}

// With a window manager running the change is requested from it; without one the window is moved
// and sized directly. Width and height matter only when leaving full screen, and values of zero or
// less leave the size alone.
bool SetFullScreen(unsigned long window, bool fullScreen, int width, int height) {
    Display* display = x11::SharedDisplay();
    if (!display || !WindowExists(display, window)) return false;
    x11::MonitorGeometry monitor = x11::QueryMonitor(display);
    x11::ErrorTrap trap(display);

    if (x11::WindowManagerRuns(display)) {
        Atom state = XInternAtom(display, "_NET_WM_STATE", False);
        Atom fullScreenAtom = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        // A window whose map request the manager has not handled yet may miss the message: the manager
        // then reads the property when it takes the window over.
        if (attributes.map_state == IsUnmapped) SetStateProperty(display, window, state, fullScreenAtom, fullScreen);
        // Action codes of the _NET_WM_STATE message; the last value marks the sender as an
        // ordinary application.
        const long add = 1, remove = 0, fromApplication = 1;
        SendRootMessage(
            display, window, state, fullScreen ? add : remove, static_cast<long>(fullScreenAtom), 0, fromApplication);
        // The manager handles the state change before this request, so windowed ends at the asked size.
        if (!fullScreen && width > 0 && height > 0) XResizeWindow(display, window, width, height);
    } else if (fullScreen) {
        // Nobody else would do it here: the window is laid over the monitor's rectangle and raised
        // above its siblings.
        XMoveResizeWindow(display, window, monitor.x, monitor.y, monitor.width, monitor.height);
        XRaiseWindow(display, window);
    } else if (width > 0 && height > 0) {
        XResizeWindow(display, window, width, height);
    }
    return !trap.Failed();
}

// Polls until the window is viewable, taken over by the manager and, for full screen, as large as
// the monitor. It gives no result: the caller continues alike after success and after the timeout,
// and returns at once when no manager runs.
void AwaitWindowManager(unsigned long window, bool fullScreen, int timeoutMs) {
    Display* display = x11::SharedDisplay();
    if (!display || !window || !x11::WindowManagerRuns(display)) return;
    const x11::MonitorGeometry monitor = x11::QueryMonitor(display);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    // The frequency is in ticks per second, so at 1000000000 a timeout of 500 ms adds 500000000
    // ticks.
    const int64_t deadline = CounterNow() + CounterFrequency() * timeoutMs / 1000;
    for (;;) {
        // A fresh trap for each round, so an error in one attempt does not spoil the next.
        x11::ErrorTrap trap(display);
        XWindowAttributes attributes{};
        bool settled = XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool managed = false;
        // Managers put WM_STATE on the windows they handle, so its presence shows that this one
        // has been taken over.
        if (settled &&
            XGetWindowProperty(display, window, wmState, 0, 2, False, AnyPropertyType, &type, &format, &count, &after,
                &data) == Success) {
            managed = data && count > 0;
            if (data) XFree(data);
        }
        settled = settled && managed && !trap.Failed();
        if (settled && fullScreen) settled = attributes.width == monitor.width && attributes.height == monitor.height;
        // Checked after the attempt, so even a timeout of zero looks once.
        if (settled || CounterNow() >= deadline) return;
        SleepMs(2);
    }
}

namespace {

// What has arrived for the watched window since it was last asked, taken in one pass so neither the
// exposure nor the destruction of the window is lost to the other's question.
bool pendingExposed = false;
// Stays set once seen, until WatchWindowExposure starts on a window again.
bool pendingDestroyed = false;

// Empties the queue of this window's events without waiting for more. Being resized or mapped
// counts as exposed too, since the picture may need drawing again. The flags are only ever set
// here; clearing them is up to the callers.
void TakeWindowEvents(Display* display, unsigned long window) {
    XEvent event;
    while (XCheckWindowEvent(display, window, ExposureMask | StructureNotifyMask, &event)) {
        if (event.type == Expose || event.type == ConfigureNotify || event.type == MapNotify) pendingExposed = true;
        if (event.type == DestroyNotify) pendingDestroyed = true;
    }
}

}  // namespace

void WatchWindowExposure(unsigned long window) {
    Display* display = x11::SharedDisplay();
    if (!display || !window) return;
    x11::ErrorTrap trap(display);  // the window belongs to the engine's connection and may be gone
    // A new display's window may carry the id of the one just destroyed (the server hands a closed
    // connection's ids out again): that window's last events are not this one's.
    XSync(display, False);
    // Run for its side effect of emptying the queue; whatever it noted is thrown away on the next
    // line, before the new watch begins.
    TakeWindowEvents(display, window);
    pendingExposed = pendingDestroyed = false;
    // Every client may select these on any window; the engine's own selection is left as it is.
    XSelectInput(display, window, ExposureMask | StructureNotifyMask);
    // Sends the selection now; otherwise it could sit in Xlib's output buffer while events go by
    // unreported.
    XFlush(display);
}

// Answers once per exposure: the flag is cleared by reading. A destruction noticed in the same
// pass stays noted for WindowDestroyed. The flags do not record a window id, so ask only about the
// window being watched.
bool TakeWindowExposed(unsigned long window) {
    if (!window || !x11::SharedDisplayOpen()) return false;
    TakeWindowEvents(x11::SharedDisplay(), window);
    const bool exposed = pendingExposed;
    pendingExposed = false;
    return exposed;
}

// Unlike the exposure, this answer is not used up by asking; an exposure found on the way is kept
// for TakeWindowExposed.
bool WindowDestroyed(unsigned long window) {
    if (!window || !x11::SharedDisplayOpen()) return false;
    TakeWindowEvents(x11::SharedDisplay(), window);
    return pendingDestroyed;
}

void FocusWindow(unsigned long window) {
    Display* display = x11::SharedDisplay();
    if (!display || !window) return;
    x11::ErrorTrap trap(display);  // refused while the window is not viewable
    const long fromApplication = 1;
    // Asks the manager to activate the window, and the direct focus request after it also works
    // where no manager runs.
    SendRootMessage(
        display, window, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), fromApplication, CurrentTime, 0, 0);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
}

void ShutdownWindowing() {
    // The cursor belongs to the connection, so it is freed before that closes. Zeroing the handle
    // keeps RestoreCursor from using a stale id on a later connection.
    if (x11::SharedDisplayOpen() && arrowCursor) XFreeCursor(x11::SharedDisplay(), arrowCursor);
    arrowCursor = 0;
    x11::CloseSharedDisplay();
}

}  // namespace platform
