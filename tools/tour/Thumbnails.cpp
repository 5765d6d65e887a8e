// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Thumbnails.h"

#include <irrlicht.h>

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

// Shrinks chosen tour pictures to a fixed size and saves them under new names. Both public
// functions build a list of source and target names and hand it to WriteCopies, which loads,
// scales and writes each pair through an Irrlicht device of its own. The tour must have run
// beforehand, since its pictures are the input.
struct Thumbnail {
    const char* tourPicture;
    const char* name;
};

// The left names must match what the tour writes: swap1.png comes from the stop named swap1 in
// SwapTour.cpp, so renaming that stop would leave board.png without a source.
const Thumbnail kThumbnails[] = {
    {"map4.png", "map.png"},
    {"swap1.png", "board.png"},
    {"hidden1_0.png", "hidden.png"},
    {"dialog01.png", "options.png"},
    {"dialog08.png", "trophies.png"},
    {"intro1.png", "intro.png"},
};

// A fixed target rather than a factor: a 1024 by 768 picture is halved, while one of another shape
// would be stretched to 4:3.
const irr::core::dimension2du kSize(512, 384);
// One picture per language, at the others' size: the options, whose every row is a text.
const char* const kLanguagePicture = "dialog01.png";
const irr::core::dimension2du kLanguageSize = kSize;

}  // namespace

namespace {

// Box-filtered copies of `pictures` (tour picture, README name) at `size`, one line each.
bool WriteCopies(const std::string& tourFolder, const std::string& outFolder,
    const std::vector<std::pair<std::string, std::string>>& pictures, const irr::core::dimension2du& size) {
    irr::SIrrlichtCreationParameters parameters;
    // The null driver opens no window and renders nothing, yet still loads, scales and writes
    // images in memory.
    parameters.DriverType = irr::video::EDT_NULL;
    parameters.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(parameters);
    if (!device) {
        std::fprintf(stderr, "dialogtour: no engine device for the thumbnails\n");
        return false;
    }
    // An error here is not reported by itself; it shows up below as copies that could not be
    // written.
    std::error_code ignored;
    std::filesystem::create_directories(outFolder, ignored);
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    bool good = true;
    for (const auto& [tourPicture, name] : pictures) {
        const std::string from = tourFolder + "/" + tourPicture;
        const std::string to = outFolder + "/" + name;
        irr::video::IImage* picture = driver->createImageFromFile(from.c_str());
        if (!picture) {
            std::printf("thumbnail %s: FAILED, no picture %s (run the tour first)\n", name.c_str(), from.c_str());
            good = false;
            // One missing picture makes the result false but does not keep the remaining copies
            // from being made.
            continue;
        }
        irr::video::IImage* small = driver->createImage(irr::video::ECF_R8G8B8, size);
        picture->copyToScalingBoxFilter(small);
        const bool written = driver->writeImageToFile(small, to.c_str());
        std::printf("thumbnail %s: %s\n", name.c_str(), written ? to.c_str() : "FAILED, not written");
        good &= written;
        // Both images came from create calls, so this function owns a reference to each and
        // releases them before the device goes.
        small->drop();
        picture->drop();
    }
    device->drop();
    return good;
}

}  // namespace

bool WriteThumbnails(const std::string& tourFolder, const std::string& outFolder) {
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const Thumbnail& t : kThumbnails) pictures.emplace_back(t.tourPicture, t.name);
    return WriteCopies(tourFolder, outFolder, pictures, kSize);
}

bool WriteLanguageThumbnail(const std::string& tourFolder, const std::string& language, const std::string& outFolder) {
    // For the language "de" the single copy is named options-de.png.
    return WriteCopies(tourFolder, outFolder, {{kLanguagePicture, "options-" + language + ".png"}}, kLanguageSize);
}
