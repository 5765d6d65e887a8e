// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// datacheck [--complete] [--findability] <game folder>
// Loads the data of a game folder (data/data.pk, then the folder itself) through the game's loaders
// and prints every problem, file by file. Exit code 0 only when there is none. Without --complete,
// files that later parts of the data set will add are listed as "not made yet" instead. With
// --findability it also prints how findable each object of the hidden-object pictures is.
#include "DataChecker.h"

#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/PackArchive.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

void RecordAlert(const platform::MessageRecord& message, void* user) {
    static_cast<DataChecker*>(user)->Alert(message.text);
}

}  // namespace

int main(int argc, char** argv) {
    bool complete = false, findability = false;
    const char* folder = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--complete") == 0) complete = true;
        else if (std::strcmp(argv[i], "--findability") == 0) findability = true;
        else folder = argv[i];
    }
    if (!folder) {
        std::fprintf(stderr, "usage: datacheck [--complete] [--findability] <game folder>\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "datacheck: cannot enter %s\n", folder);
        return 2;
    }

    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    if (!device) {
        std::fprintf(stderr, "datacheck: cannot start the engine's null device\n");
        return 2;
    }
    gDevice = device;
    gDriver = device->getVideoDriver();
    auto images = std::make_unique<ImageManager>();
    gImageManager = images.get();
    MountArchive();

    DataChecker checker(complete, findability);
    platform::SetMessageRecorder(&RecordAlert, &checker);
    const int problems = checker.Run();
    platform::SetMessageRecorder(nullptr, nullptr);

    for (const std::string& line : checker.Looks()) std::printf("%s\n", line.c_str());
    for (const std::string& line : checker.Problems()) std::printf("%s\n", line.c_str());
    for (const std::string& file : checker.Missing()) std::printf("not made yet: %s\n", file.c_str());
    std::printf("datacheck: %d problem%s\n", problems, problems == 1 ? "" : "s");

    images.reset();
    gImageManager = nullptr;
    gDevice = nullptr;
    gDriver = nullptr;
    device->drop();
    return problems ? 1 : 0;
}
