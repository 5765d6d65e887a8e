// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// libFuzzer target: any bytes as layouts.xml (and as the story and shop files, which share the reader).

#include "app/EngineGlobals.h"
#include "game/LayoutTable.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <unistd.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

void IgnoreMessage(const platform::MessageRecord&, void*) {}

// The process id in the name keeps fuzzer processes running side by side off each other's file.
std::string ScratchFile() {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/seravin-fuzz-layouts-" + std::to_string(getpid()) + ".xml";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::SetMessageRecorder(&IgnoreMessage, nullptr);
    irr::SIrrlichtCreationParameters params;
    // The null driver gives the loaders an Irrlicht device to read through without opening a
    // window.
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    gDevice = irr::createDeviceEx(params);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile();
    static auto table = std::make_unique<LayoutTable>();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // The table lives through all runs, so each input is read over what the last one left, while
    // story and shop start new. No result is checked, so only a crash or a sanitizer report fails
    // a run.
    table->ReadXml(path.c_str());
    StoryTable story;
    story.LoadStory(path.c_str());
    ShopTable shop;
    shop.LoadShop(path.c_str());
    return 0;
}
