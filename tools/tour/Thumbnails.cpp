// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Thumbnails.h"

#include <irrlicht.h>

#include <cstdio>
#include <filesystem>

namespace {

struct Thumbnail {
    const char* tourPicture;
    const char* name;
};

const Thumbnail kThumbnails[] = {
    {"map4.png", "map.png"},
    {"swap1.png", "board.png"},
    {"hidden1_0.png", "hidden.png"},
    {"dialog01.png", "options.png"},
    {"dialog08.png", "trophies.png"},
    {"intro1.png", "intro.png"},
};

const irr::core::dimension2du kSize(512, 384);

}  // namespace

bool WriteThumbnails(const std::string& tourFolder, const std::string& outFolder) {
    irr::SIrrlichtCreationParameters parameters;
    parameters.DriverType = irr::video::EDT_NULL;
    parameters.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(parameters);
    if (!device) {
        std::fprintf(stderr, "dialogtour: no engine device for the thumbnails\n");
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(outFolder, ignored);
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    bool good = true;
    for (const Thumbnail& t : kThumbnails) {
        const std::string from = tourFolder + "/" + t.tourPicture;
        const std::string to = outFolder + "/" + t.name;
        irr::video::IImage* picture = driver->createImageFromFile(from.c_str());
        if (!picture) {
            std::printf("thumbnail %s: FAILED, no picture %s (run the whole tour first)\n", t.name, from.c_str());
            good = false;
            continue;
        }
        irr::video::IImage* small = driver->createImage(irr::video::ECF_R8G8B8, kSize);
        picture->copyToScalingBoxFilter(small);
        const bool written = driver->writeImageToFile(small, to.c_str());
        std::printf("thumbnail %s: %s\n", t.name, written ? to.c_str() : "FAILED, not written");
        good &= written;
        small->drop();
        picture->drop();
    }
    device->drop();
    return good;
}
