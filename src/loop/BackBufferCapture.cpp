// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "loop/BackBufferCapture.h"

#include "scene/DrawLayer.h"

#include <GL/gl.h>

#include <cstring>
#include <vector>

using namespace irr;

namespace {

video::IImage* ReadGlBackBuffer(video::IVideoDriver* driver) {
    const core::dimension2du size = driver->getScreenSize();
    if (size.Width == 0 || size.Height == 0) return nullptr;
    video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, size);
    if (!image) return nullptr;
    const u32 pitch = size.Width * 4;
    std::vector<u8> pixels(static_cast<size_t>(pitch) * size.Height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height), GL_BGRA, GL_UNSIGNED_BYTE,
        pixels.data());
    u8* target = static_cast<u8*>(image->lock());
    if (!target) {
        image->drop();
        return nullptr;
    }
    const u32 targetPitch = image->getPitch();
    // GL rows start at the bottom; BGRA bytes are A8R8G8B8 on a little-endian machine.
    for (u32 row = 0; row < size.Height; ++row) {
        u8* line = target + static_cast<size_t>(row) * targetPitch;
        std::memcpy(line, &pixels[static_cast<size_t>(size.Height - 1 - row) * pitch], pitch);
        for (u32 x = 0; x < size.Width; ++x) line[x * 4 + 3] = 0xFF;  // the window has no alpha to show
    }
    image->unlock();
    return image;
}

}  // namespace

video::IImage* CaptureBackBuffer(video::IVideoDriver* driver) {
    if (!driver) return nullptr;
    DrawLayer::Get().Flush();
    switch (driver->getDriverType()) {
    case video::EDT_OPENGL: return ReadGlBackBuffer(driver);
    case video::EDT_BURNINGSVIDEO:
    case video::EDT_SOFTWARE: return driver->createScreenShot();
    default: return nullptr;
    }
}

bool SaveBackBuffer(video::IVideoDriver* driver, const io::path& fileName) {
    video::IImage* image = CaptureBackBuffer(driver);
    if (!image) return false;
    const bool written = driver->writeImageToFile(image, fileName);
    image->drop();
    return written;
}
