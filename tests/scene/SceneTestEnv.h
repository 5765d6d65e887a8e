#pragma once
// A null engine device for the scene tests: sets the global device and driver while it lives, with the
// fixture folder as working directory so scene files name their pictures relatively.

#include "app/EngineGlobals.h"

#include <irrlicht.h>
#include <string>
#include <unistd.h>

class NullDevice {
public:
    explicit NullDevice(unsigned width = 1024, unsigned height = 768) {
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_NULL;
        params.WindowSize = irr::core::dimension2d<irr::u32>(width, height);
        params.LoggingLevel = irr::ELL_NONE;
        device = irr::createDeviceEx(params);
        previousDevice = gDevice;
        previousDriver = gDriver;
        gDevice = device;
        gDriver = device ? device->getVideoDriver() : nullptr;
        if (device) {
            char buffer[4096];
            if (getcwd(buffer, sizeof buffer)) previousDirectory = buffer;
            device->getFileSystem()->changeWorkingDirectoryTo(SERAVIN_FIXTURES "/scene");
        }
    }
    ~NullDevice() {
        if (device) {
            device->getFileSystem()->changeWorkingDirectoryTo(previousDirectory.c_str());
            device->drop();
        }
        gDevice = previousDevice;
        gDriver = previousDriver;
    }
    NullDevice(const NullDevice&) = delete;
    NullDevice& operator=(const NullDevice&) = delete;

    irr::IrrlichtDevice* device = nullptr;

private:
    irr::IrrlichtDevice* previousDevice = nullptr;
    irr::video::IVideoDriver* previousDriver = nullptr;
    std::string previousDirectory;
};

#include "support/MessageLog.h"
#include "app/ImageManager.h"
#include "scene/LkScene.h"
#include "scene/SceneInput.h"

#include <gtest/gtest.h>

// Everything a scene needs in a unit test: the null device, an image manager, recorded message boxes
// and a pointer the test moves by hand (window pixels of the 1024 x 768 null window).
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env.device, nullptr);
        previousImages = gImageManager;
        gImageManager = &images;
        SetPointerOverride(&pointer);
    }
    void TearDown() override {
        SetPointerOverride(nullptr);
        SetGlobalScene(nullptr);
        gImageManager = previousImages;
    }
    // Puts the pointer on a world point (camera reset).
    void PointAt(float worldX, float worldY) {
        pointer.x = static_cast<int>(512 + worldX);
        pointer.y = static_cast<int>(384 - worldY);
    }

    NullDevice env;
    ImageManager images;
    MessageLog messages;
    PointerState pointer;

private:
    ImageManager* previousImages = nullptr;
};
