// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "XvfbServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Starts a program found on the PATH with its standard streams on /dev/null; stderr stays visible
// when SERAVIN_DEBUG is set. The child closes inherited descriptors from 3 to 255 except keepFd,
// and passing -1 keeps none.
pid_t Spawn(const char* const argv[], int keepFd) {
    pid_t pid = fork();
    if (pid == 0) {
        int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        if (!getenv("SERAVIN_DEBUG")) dup2(devNull, 2);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd) close(fd);
        execvp(argv[0], const_cast<char* const*>(argv));
        // Reached only when execvp fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    return pid;
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace

XvfbServer::XvfbServer(int width, int height, bool withWindowManager, bool withOpenGl) {
    const char* previous = getenv("DISPLAY");
    hadDisplay = previous != nullptr;
    if (previous) previousDisplay = previous;

    int fds[2];
    if (pipe(fds) != 0) return;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fdText = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
        "-noreset", withOpenGl ? "+extension" : "-extension", "GLX", "+extension", "RANDR", nullptr};
    serverPid = Spawn(argv, fds[1]);
    close(fds[1]);

    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 60000) > 0) {
        char c;
        ssize_t n = read(fds[0], &c, 1);
        if (n <= 0 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        Stop(serverPid);
        return;
    }
    display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);

    if (withWindowManager) {
        const char* wm[] = {"openbox", "--sm-disable", nullptr};
        windowManagerPid = Spawn(wm, -1);
        // The manager announces itself before it takes over the screen, and a window mapped before then
        // is never managed: wait until a probe window gets framed (reparented) by it.
        if (::Display* dpy = XOpenDisplay(display.c_str())) {
            ::Window root = DefaultRootWindow(dpy);
            XSetWindowAttributes attributes{};
            attributes.event_mask = StructureNotifyMask;
            ::Window probe = XCreateWindow(
                dpy, root, 0, 0, 16, 16, 0, CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
            XSelectInput(dpy, root, PropertyChangeMask);
            const Atom clients = XInternAtom(dpy, "_NET_CLIENT_LIST", False);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            // Takes the X events that arrive until `seen` says so, sleeping on the connection in between;
            // false at the deadline or after `slice` without a wanted event.
            auto waitFor = [&](const std::function<bool(const XEvent&)>& seen, std::chrono::milliseconds slice) {
                const auto until = std::min(deadline, std::chrono::steady_clock::now() + slice);
                while (true) {
                    while (XPending(dpy)) {
                        XEvent event;
                        XNextEvent(dpy, &event);
                        if (seen(event)) return true;
                    }
                    const auto left =
                        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
                    if (left.count() <= 0) return false;
                    pollfd connection{ConnectionNumber(dpy), POLLIN, 0};
                    poll(&connection, 1, static_cast<int>(left.count()));
                }
            };
            bool managed = false;
            // A probe mapped before the manager has taken the screen is never managed: map it again
            // until the manager frames (reparents) it.
            while (!managed && std::chrono::steady_clock::now() < deadline) {
                XUnmapWindow(dpy, probe);
                XMapWindow(dpy, probe);
                XFlush(dpy);
                managed = waitFor(
                    [&](const XEvent& e) {
                        return e.type == ReparentNotify && e.xreparent.window == probe && e.xreparent.parent != root;
                    },
                    std::chrono::milliseconds(500));
            }
            XDestroyWindow(dpy, probe);
            XSync(dpy, False);
            // The manager forgets the probe once it is off its list of clients; only then do the test's
            // windows arrive.
            auto listed = [&] {
                Atom type = 0;
                int format = 0;
                unsigned long count = 0, after = 0;
                unsigned char* data = nullptr;
                bool found = false;
                if (XGetWindowProperty(dpy, root, clients, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count, &after,
                        &data) == Success &&
                    data) {
                    const auto* windows = reinterpret_cast<const unsigned long*>(data);
                    for (unsigned long i = 0; i < count && !found; ++i) found = windows[i] == probe;
                    XFree(data);
                }
                return found;
            };
            while (managed && listed() && std::chrono::steady_clock::now() < deadline)
                waitFor([&](const XEvent& e) { return e.type == PropertyNotify && e.xproperty.atom == clients; },
                    std::chrono::seconds(60));
            XCloseDisplay(dpy);
        }
    }
    ok = true;
}

XvfbServer::~XvfbServer() {
    // The window manager is a client of the server, so it is stopped while its server still runs.
    Stop(windowManagerPid);
    Stop(serverPid);
    if (hadDisplay) setenv("DISPLAY", previousDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
}
