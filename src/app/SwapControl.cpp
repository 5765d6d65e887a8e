// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/SwapControl.h"

#include <GL/glx.h>
#include <cstring>

namespace {

// Asks for a swap interval of 1 through EXT, MESA or SGI swap control, tried in that order, using
// the first that is both listed in the display's extension string and found by name.
bool Advertised(const char* extensions, const char* name) {
    if (!extensions) return false;
    size_t length = std::strlen(name);
    for (const char* p = extensions; (p = std::strstr(p, name)) != nullptr; p += length) {
        // Only whole words count: "GLX_EXT_swap_control" also begins "GLX_EXT_swap_control_tear",
        // where the next character is '_', so the search moves on.
        bool startOk = p == extensions || p[-1] == ' ';
        bool endOk = p[length] == ' ' || p[length] == '\0';
        if (startOk && endOk) return true;
    }
    return false;
}

}  // namespace

bool EnableVsyncIfSupported(void* x11Display, unsigned long window) {
    Display* display = static_cast<Display*>(x11Display);
    if (!display || !window) return false;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    // The list is checked first because glXGetProcAddress may return a non-null pointer for an
    // unsupported function.
    if (Advertised(extensions, "GLX_EXT_swap_control")) {
        using SwapEXT = void (*)(Display*, GLXDrawable, int);
        auto swap =
            reinterpret_cast<SwapEXT>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")));
        if (swap) {
            // This call returns no status, so making it counts as success.
            swap(display, window, 1);
            return true;
        }
    }
    if (Advertised(extensions, "GLX_MESA_swap_control")) {
        using SwapMESA = int (*)(unsigned);
        auto swap =
            reinterpret_cast<SwapMESA>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")));
        // No window is passed: it acts on the current GLX context. Zero means success, and a
        // refusal is final, with SGI not tried.
        if (swap) return swap(1) == 0;
    }
    if (Advertised(extensions, "GLX_SGI_swap_control")) {
        using SwapSGI = int (*)(int);
        auto swap =
            reinterpret_cast<SwapSGI>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalSGI")));
        if (swap) return swap(1) == 0;
    }
    return false;
}
