// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A real engine window for drawing tests: its own Xvfb, a 320 x 240 window on OpenGL or Burning's Video,
// gDriver set while it lives, helpers to make textures from code and to read back the drawn frame.

#include "app/EngineGlobals.h"
#include "loop/BackBufferCapture.h"
#include "scene/DrawLayer.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <cstdlib>
#include <functional>
#include <string>

class DrawTestDevice {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    explicit DrawTestDevice(irr::video::E_DRIVER_TYPE type) {
        if (!xvfb.Ok()) return;
        irr::SIrrlichtCreationParameters params;
        params.DriverType = type;
        params.WindowSize = irr::core::dimension2du(kWidth, kHeight);
        params.Bits = 32;
        params.Fullscreen = false;
        params.Vsync = false;  // the swap-control request is fatal on Xvfb
        params.LoggingLevel = std::getenv("SERAVIN_DEBUG") ? irr::ELL_INFORMATION : irr::ELL_NONE;
        device = irr::createDeviceEx(params);
        if (!device) return;
        previousDriver = gDriver;
        driver = device->getVideoDriver();
        gDriver = driver;
        driver->setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, false);
        driver->setTextureCreationFlag(irr::video::ETCF_ALLOW_NON_POWER_2, true);
        driver->setTextureCreationFlag(irr::video::ETCF_ALWAYS_32_BIT, true);
        device->run();
        DrawLayer::Get().SetSmoothFiltering(false);
        DrawLayer::Get().SetMergeQuads(true);
    }
    ~DrawTestDevice() {
        if (frame) frame->drop();
        if (!device) return;
        DrawLayer::Get().BeginFrame();  // drops whatever is left for this driver
        DrawLayer::Get().SetSmoothFiltering(true);
        gDriver = previousDriver;
        device->closeDevice();
        device->run();
        device->drop();
    }
    DrawTestDevice(const DrawTestDevice&) = delete;
    DrawTestDevice& operator=(const DrawTestDevice&) = delete;

    bool Ok() const { return device != nullptr; }

    // A w x h texture whose texel (x, y) is texel(x, y).
    irr::video::ITexture* MakeTexture(
        const char* name, int w, int h, const std::function<irr::video::SColor(int, int)>& texel) {
        irr::video::IImage* image = driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image->setPixel(x, y, texel(x, y));
        irr::video::ITexture* texture = driver->addTexture(name, image);
        image->drop();
        return texture;
    }
    irr::video::ITexture* SolidTexture(const char* name, irr::video::SColor colour, int size = 16) {
        return MakeTexture(name, size, size, [colour](int, int) { return colour; });
    }

    // Starts a frame cleared to `background` with the drawing layer's projection set.
    void BeginFrame(irr::video::SColor background = irr::video::SColor(255, 100, 100, 100)) {
        driver->beginScene(true, true, background);
        DrawLayer::Get().BeginFrame();
    }
    // Ends the frame and keeps its picture for Pixel(); optionally also writes it to a file.
    bool EndFrame(const char* saveAs = nullptr) {
        DrawLayer::Get().EndFrame();
        if (frame) frame->drop();
        frame = CaptureBackBuffer(driver);
        bool saved = true;
        if (saveAs) saved = frame && driver->writeImageToFile(frame, saveAs);
        driver->endScene();
        return frame != nullptr && saved;
    }
    irr::video::SColor Pixel(int x, int y) const { return frame->getPixel(x, y); }

    XvfbServer xvfb;
    irr::IrrlichtDevice* device = nullptr;
    irr::video::IVideoDriver* driver = nullptr;
    irr::video::IImage* frame = nullptr;

private:
    irr::video::IVideoDriver* previousDriver = nullptr;
};

// Colour comparison with a per-channel tolerance, printing both colours on failure.
inline ::testing::AssertionResult ColourNear(irr::video::SColor actual, int r, int g, int b, int tolerance) {
    auto near = [tolerance](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
    if (near(actual.getRed(), r) && near(actual.getGreen(), g) && near(actual.getBlue(), b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.getRed() << ", " << actual.getGreen() << ", "
                                         << actual.getBlue() << "), want (" << r << ", " << g << ", " << b << ") +-"
                                         << tolerance;
}
