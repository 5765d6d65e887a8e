// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/XConnection.h"
#include "platform/Platform.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
#include <cstdio>

namespace platform {

namespace {

// Opens the X connections, keeps X errors from ending the process, and answers where the monitor
// is and whether a window manager runs. One process-wide error handler serves every connection:
// outside an ErrorTrap it logs, inside one it counts. Both queries hold a trap while they ask
// about things that can vanish between two requests. The trap counters and the shared connection
// are plain globals without a lock.
int trapDepth = 0;
// Never reset: each trap compares it with its own starting value, so traps can nest, and an error
// inside an inner trap counts for the outer one too.
unsigned long trappedErrors = 0;
Display* shared = nullptr;

// Xlib's default handler ends the process on any error; a stray error (the GL driver asking for swap
// control the server lacks, a window that vanished) must not take the game down.
int LogAndIgnoreXError(Display* display, XErrorEvent* error) {
    if (trapDepth > 0) {
        ++trappedErrors;
        return 0;
    }
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error ignored: %s (request %d.%d, resource 0x%lx)\n", text, error->request_code,
        error->minor_code, error->resourceid);
    return 0;
}

}  // namespace

void InstallXErrorHandler() { XSetErrorHandler(&LogAndIgnoreXError); }

namespace x11 {

Display* OpenPrivateDisplay() {
    InstallXErrorHandler();
    return XOpenDisplay(nullptr);
}

// Opens on first use. A failed open leaves null, so the next call tries again.
Display* SharedDisplay() {
    if (!shared) shared = OpenPrivateDisplay();
    return shared;
}

bool SharedDisplayOpen() { return shared != nullptr; }

// Pointers handed out earlier dangle after this; the next SharedDisplay opens a new connection.
void CloseSharedDisplay() {
    if (shared) XCloseDisplay(shared);
    shared = nullptr;
}

ErrorTrap::ErrorTrap(Display* display) : display(display) {
    // Errors of earlier requests belong to their senders, not to this trap.
    XSync(display, False);
    ++trapDepth;
    errorsAtStart = trappedErrors;
}

// Syncs before leaving the trap: errors arrive asynchronously, and a late one would otherwise be
// logged instead of counted.
ErrorTrap::~ErrorTrap() {
    XSync(display, False);
    --trapDepth;
}

bool ErrorTrap::Failed() {
    XSync(display, False);
    return trappedErrors != errorsAtStart;
}

namespace {

// Pixel clock divided by pixels per frame: 148500000 / (2200 * 1125) gives 60. Interlaced modes
// count fields, so 1125 lines become 562.5. 0 when the mode lacks the numbers.
float ModeRefreshHz(const XRRModeInfo& mode) {
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan) lines *= 2;
    if (mode.modeFlags & RR_Interlace) lines /= 2;
    if (mode.dotClock == 0 || mode.hTotal == 0 || lines <= 0) return 0.0f;
    return static_cast<float>(mode.dotClock / (mode.hTotal * lines));
}

// Null for a CRTC that drives no picture; otherwise the caller frees the result.
XRRCrtcInfo* ActiveCrtc(Display* display, XRRScreenResources* resources, RRCrtc crtc) {
    if (!crtc) return nullptr;
    XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, crtc);
    if (info && (info->mode == None || info->width == 0 || info->height == 0)) {
        XRRFreeCrtcInfo(info);
        info = nullptr;
    }
    return info;
}

}  // namespace

MonitorGeometry QueryMonitor(Display* display) {
    int screen = DefaultScreen(display);
    Window root = RootWindow(display, screen);
    MonitorGeometry geometry;
    // The whole X screen, which may span several monitors, stands in until an active CRTC is
    // found.
    geometry.width = DisplayWidth(display, screen);
    geometry.height = DisplayHeight(display, screen);

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor))
        return geometry;
    int version = major * 100 + minor;
    // Versions compare as major * 100 + minor, so 1.2 is 102: the first with CRTCs. 1.3 adds the
    // primary output and a resource query that does not probe the hardware again.
    if (version < 102) return geometry;

    ErrorTrap trap(display);
    XRRScreenResources* resources =
        version >= 103 ? XRRGetScreenResourcesCurrent(display, root) : XRRGetScreenResources(display, root);
    if (!resources) return geometry;

    XRRCrtcInfo* crtc = nullptr;
    if (version >= 103) {
        if (RROutput primary = XRRGetOutputPrimary(display, root)) {
            if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, primary)) {
                crtc = ActiveCrtc(display, resources, output->crtc);
                XRRFreeOutputInfo(output);
            }
        }
    }
    // Without an active primary output, the first active CRTC wins.
    for (int i = 0; !crtc && i < resources->ncrtc; ++i) crtc = ActiveCrtc(display, resources, resources->crtcs[i]);

    if (crtc) {
        geometry.x = crtc->x;
        geometry.y = crtc->y;
        geometry.width = static_cast<int>(crtc->width);
        geometry.height = static_cast<int>(crtc->height);
        for (int i = 0; i < resources->nmode; ++i)
            if (resources->modes[i].id == crtc->mode) geometry.refreshHz = ModeRefreshHz(resources->modes[i]);
        XRRFreeCrtcInfo(crtc);
    }
    XRRFreeScreenResources(resources);
    return geometry;
}

namespace {

Window SupportingWindow(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        // Xlib hands out format 32 items as longs, even where a long has 64 bits.
        if (type == XA_WINDOW && format == 32 && count == 1) found = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return found;
}

}  // namespace

bool WindowManagerRuns(Display* display) {
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Window child = SupportingWindow(display, DefaultRootWindow(display), check);
    if (!child) return false;
    // A window manager that died leaves the root property behind; its check window then is gone.
    ErrorTrap trap(display);
    Window self = SupportingWindow(display, child, check);
    // A live check window names itself in the same property, which also rules out an unrelated
    // window that reuses the id.
    return !trap.Failed() && self == child;
}

}  // namespace x11
}  // namespace platform
