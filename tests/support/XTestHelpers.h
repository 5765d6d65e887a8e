// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Small Xlib helpers for tests under a private X server: plain windows, finding a window by its title,
// properties, geometry, synthetic input and closing, waiting, and forked children.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace xtest {

// Deadlines are made for a machine busy with other work: a condition that holds comes true long before.
constexpr int kDeadlineMs = 60000;

inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kDeadlineMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// A mapped top-level window (without a window manager it is viewable once this returns).
inline Window CreateWindow(Display* display, int x, int y, int width, int height, const char* name = nullptr) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.event_mask = StructureNotifyMask;
    Window window = XCreateWindow(display, DefaultRootWindow(display), x, y, width, height, 0, CopyFromParent,
        InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    if (name) XStoreName(display, window, name);
    XMapWindow(display, window);
    XSync(display, False);
    WaitUntil([&] {
        XWindowAttributes state{};
        XGetWindowAttributes(display, window, &state);
        return state.map_state == IsViewable;
    });
    return window;
}

// openbox announces itself before it handles map requests, and drops the requests of its first
// moments: wait until a probe window really gets mapped.
inline bool WaitForWindowManager(Display* display, int timeoutMs = kDeadlineMs) {
    XSetWindowAttributes attributes{};
    Window probe = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, CopyFromParent, InputOutput,
        CopyFromParent, 0, &attributes);
    bool mapped = false;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!mapped && std::chrono::steady_clock::now() < end) {
        XUnmapWindow(display, probe);
        XMapWindow(display, probe);
        XSync(display, False);
        mapped = WaitUntil(
            [&] {
                XWindowAttributes state{};
                XGetWindowAttributes(display, probe, &state);
                return state.map_state == IsViewable;
            },
            500);
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return mapped;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// Position on the screen and size of the window itself (inside any frame).
inline Geometry RootGeometry(Display* display, Window window) {
    XWindowAttributes attributes{};
    Geometry geometry;
    if (!XGetWindowAttributes(display, window, &attributes)) return geometry;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry.x, &geometry.y, &child);
    geometry.width = attributes.width;
    geometry.height = attributes.height;
    return geometry;
}

// The 32-bit values of a property (Xlib hands them over as long); empty when it is missing.
inline std::vector<long> LongProperty(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False, AnyPropertyType,
            &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32) values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        XFree(data);
    }
    return values;
}

inline bool HasAtom(Display* display, Window window, const char* property, const char* atom) {
    Atom wanted = XInternAtom(display, atom, False);
    for (long value : LongProperty(display, window, property))
        if (static_cast<Atom>(value) == wanted) return true;
    return false;
}

inline void SendKey(Display* display, Window window, KeySym symbol) {
    for (int type : {KeyPress, KeyRelease}) {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.keycode = XKeysymToKeycode(display, symbol);
        event.xkey.same_screen = True;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XFlush(display);
}

inline void SendClick(Display* display, Window window, int x, int y) {
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.button = Button1;
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.same_screen = True;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    XFlush(display);
}

// The window (at any depth below `from`, a window manager's frames included) with exactly this title.
inline Window FindWindowNamed(Display* display, Window from, const char* title) {
    char* name = nullptr;
    if (XFetchName(display, from, &name) && name) {
        const bool match = std::string(name) == title;
        XFree(name);
        if (match) return from;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindWindowNamed(display, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

// Asks the window to close, as a window manager's close button does.
inline void SendClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Runs body in a child process (which must not touch the parent's X connections).
inline pid_t Fork(const std::function<void()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}

// The child's exit status, or -1 when it had to be killed after the timeout.
inline int WaitForChild(pid_t pid, int timeoutMs = kDeadlineMs) {
    int status = 0;
    bool ended = WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Counts pixels of a window close to a colour (0xRRGGBB); the window must be on screen.
inline int CountPixels(
    Display* display, Window window, const std::function<bool(unsigned, unsigned, unsigned)>& match) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return -1;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return -1;
    int count = 0;
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            if (match((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF)) ++count;
        }
    XDestroyImage(image);
    return count;
}

}  // namespace xtest
