// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/FramePresenter.h"

#include "app/PlatformContext.h"

#include <GL/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace irr;

namespace {

// Mesa's software rasterisers on X present by copying the back buffer to the window (the swap is a
// copy), so the back buffer still holds the frame afterwards; hardware drivers exchange buffers and
// leave it undefined. The swap copies the whole window every time, which costs about as much as
// drawing a small change: a partial frame is read back from its rectangles and put into the window
// by X instead. (GLX_MESA_copy_sub_buffer would do that, but on Mesa's software path under an X
// server with shared memory it fails with BadValue from the shared image put and leaves the window
// black.)
bool SwapKeepsBackBuffer(const char* renderer) {
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

class SoftwarePresenter : public FramePresenter {
public:
    bool PresentsRectangles(video::IVideoDriver* driver) override { return Look(driver); }

    void PresentWhole(video::IVideoDriver* driver) override { driver->endScene(); }

    void PresentRectangles(video::IVideoDriver* driver, const core::recti* rects, int count) override {
        if (!Look(driver)) {
            driver->endScene();
            return;
        }
        const int height = static_cast<int>(driver->getScreenSize().Height);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        for (int i = 0; i < count; ++i) {
            const core::recti& r = rects[i];
            const int w = r.getWidth(), h = r.getHeight();
            if (w <= 0 || h <= 0) continue;
            const size_t pitch = static_cast<size_t>(w) * 4;
            if (readBack.size() < pitch * h) {
                readBack.resize(pitch * h);
                rows.resize(pitch * h);
            }
            glReadPixels(
                r.UpperLeftCorner.X, height - r.LowerRightCorner.Y, w, h, GL_BGRA, GL_UNSIGNED_BYTE, readBack.data());
            // GL's rows run bottom up, X's top down.
            for (int y = 0; y < h; ++y) std::memcpy(&rows[pitch * y], &readBack[pitch * (h - 1 - y)], pitch);
            XImage image{};
            image.width = w;
            image.height = h;
            image.format = ZPixmap;
            image.data = reinterpret_cast<char*>(rows.data());
            image.byte_order = LSBFirst;
            image.bitmap_unit = 32;
            image.bitmap_bit_order = LSBFirst;
            image.bitmap_pad = 32;
            image.depth = depth;
            image.bytes_per_line = static_cast<int>(pitch);
            image.bits_per_pixel = 32;
            image.red_mask = 0xFF0000;
            image.green_mask = 0x00FF00;
            image.blue_mask = 0x0000FF;
            if (!XInitImage(&image)) continue;
            XPutImage(display, window, gc, &image, 0, 0, r.UpperLeftCorner.X, r.UpperLeftCorner.Y,
                static_cast<unsigned>(w), static_cast<unsigned>(h));
        }
        XFlush(display);
    }

private:
    // Looked up again for every new driver (Alt+Enter builds a new display and window).
    bool Look(video::IVideoDriver* driver) {
        if (!driver || driver->getDriverType() != video::EDT_OPENGL) return false;
        const video::SExposedVideoData& data = driver->getExposedVideoData();
        Display* const dpy = static_cast<Display*>(data.OpenGLLinux.X11Display);
        const Window win = static_cast<Window>(data.OpenGLLinux.X11Window);
        // A new display comes with a new connection; the old one, closed, took its GC with it. The new
        // driver, connection and window may well have the old ones' addresses and id: the display's
        // number tells them apart (putting with the dead GC failed, and the window kept stale pixels).
        const uint64_t generation = gPlatformContext ? gPlatformContext->displayGeneration : 0;
        if (driver == lookedAt && dpy == display && win == window && generation == lookedGeneration) return usable;
        gc = nullptr;
        lookedAt = driver;
        lookedGeneration = generation;
        display = dpy;
        window = win;
        usable = false;
        if (!display || !window) return false;
        if (!SwapKeepsBackBuffer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))) return false;
        // The pixels are put as 32-bit 0x00RRGGBB: the window's visual must hold them as they are.
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || !attributes.visual) return false;
        const Visual* visual = attributes.visual;
        if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0x00FF00 ||
            visual->blue_mask != 0x0000FF)
            return false;
        depth = attributes.depth;
        gc = XCreateGC(display, window, 0, nullptr);
        usable = gc != nullptr;
        return usable;
    }

    video::IVideoDriver* lookedAt = nullptr;
    uint64_t lookedGeneration = 0;
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    int depth = 24;
    bool usable = false;
    std::vector<unsigned char> readBack, rows;  // kept from frame to frame
};

}  // namespace

FramePresenter& WindowPresenter() {
    static SoftwarePresenter presenter;
    return presenter;
}
