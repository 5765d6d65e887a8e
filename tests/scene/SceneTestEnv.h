#pragma once
// A null engine device for the scene tests: sets the global device and driver while it lives, with the
// fixture folder as working directory so scene files name their pictures relatively.

#include "app/EngineGlobals.h"

#include <irrlicht.h>
#include <string>
#include <unistd.h>

class NullDevice {
public:
    NullDevice() {
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_NULL;
        params.WindowSize = irr::core::dimension2d<irr::u32>(1024, 768);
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
