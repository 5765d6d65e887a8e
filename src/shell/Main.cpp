// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Program entry: the command line, then the start-up sequence of the game.

#include "app/CommandLine.h"
#include "app/ConfigRecord.h"
#include "app/EngineGlobals.h"
#include "app/GameFolder.h"
#include "app/PlatformContext.h"
#include "app/RunEnd.h"
#include "app/SoundManager.h"
#include "app/UserFiles.h"
#include "platform/Platform.h"
#include "shell/GameHost.h"

#include <cstdio>
#include <memory>

#ifndef SERAVIN_VERSION
#define SERAVIN_VERSION "dev"
#endif
// Where an installed game keeps its data, seen from the folder of its executable.
#ifndef SERAVIN_INSTALLED_DATA
#define SERAVIN_INSTALLED_DATA "../share/games/seravin2"
#endif

namespace {

// The status of a start refused because another copy runs.
const int kAlreadyRunningExitStatus = 1;
// The title of the game window, by which a second start finds the first.
const char* const kGameTitle = "Seravin II";

// Another copy runs: bring its window to the front where it is on this display, else say so.
void TellAlreadyRunning() {
    const unsigned long window = platform::FindWindowByTitle(kGameTitle);
    if (window) {
        platform::FocusWindow(window);
        std::fprintf(stderr, "Seravin II is already running; its window is brought to the front.\n");
    } else {
        platform::ShowMessage("Seravin II is already running.", "Alert", false);
    }
    platform::ShutdownWindowing();
}

// For the connection-lost callback below, a C callback that takes no argument.
PlatformContext* gContextForEmergency = nullptr;

const char kNeedsOpenGl[] =
    "Seravin II needs OpenGL, and this display offers none (an X server without GLX, or no OpenGL driver). "
    "Please install the Mesa OpenGL drivers (Debian: libgl1-mesa-dri and libglx-mesa0) or start the game on a "
    "display with OpenGL.";

// The X connection is gone: nothing can be shown any more, but the settings and the save are written
// as a close writes them.
void WriteFilesBeforeTheEnd() {
    if (gHost && gHost->saveGameLoaded && !gHost->savingDisabled) gHost->profiles.Save();
    if (gContextForEmergency) WriteConfig(gContextForEmergency->config);
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine commandLine = ParseCommandLine(argc, argv);
    switch (commandLine.action) {
    case CommandLineAction::kHelp: std::printf("Seravin II %s\n%s", SERAVIN_VERSION, UsageText().c_str()); return 0;
    case CommandLineAction::kVersion: std::printf("Seravin II %s\n", SERAVIN_VERSION); return 0;
    case CommandLineAction::kError:
        std::fprintf(stderr, "seravin2: %s\n%s", commandLine.error.c_str(), UsageText().c_str());
        return kUsageExitStatus;
    case CommandLineAction::kRun: break;
    }
    gOptions = commandLine.options;

    // One copy at a time, and the lock is taken before any of the player's files is read: a second copy
    // must never write the save game under the first one.
    if (platform::TakeCopyLock() == platform::CopyLock::kHeldByAnother) {
        TellAlreadyRunning();
        return kAlreadyRunningExitStatus;
    }
    // Earlier versions kept both files in one folder of the data home.
    MoveLegacyUserFiles();
    // Every data path is relative to the game folder, wherever the game was started from.
    EnterGameFolder(SERAVIN_INSTALLED_DATA);

    platform::InstallTerminationHandlers();
    auto context = std::make_unique<PlatformContext>();
    gContextForEmergency = context.get();
    platform::SetConnectionLostAction(&WriteFilesBeforeTheEnd);
    context->config = ReadConfig();
    if (gOptions.display != DisplayChoice::kAsConfigured)
        context->config.fullScreen = gOptions.display == DisplayChoice::kFullScreen ? 1 : 0;
    gSoundManager->SetEffectsVolume(static_cast<float>(context->config.effectsVolume) / 100.0f);
    gSoundManager->SetMusicVolume(static_cast<float>(context->config.musicVolume) / 100.0f);
    gSoundManager->SetMuted(context->config.muted != 0);

    if (!context->CreateDisplay(context->config.fullScreen != 0, context->config.driverType)) {
        platform::ShowMessage(context->openGlMissing ? kNeedsOpenGl
                                                     : "Failed to initialize display mode, please make sure a display "
                                                       "and an OpenGL driver are available.",
            "Error", true);
        gExitStatus = 1;
    } else if (platform::CounterFrequency() == 0) {
        platform::ShowMessage("Failed to initialize the timer.", "Error", true);
        gExitStatus = 1;
    } else {
        context->EnableGamepads();  // without any the game plays on by keys and mouse
        auto host = std::make_unique<GameHost>(context.get());
        if (context->deviceReady) host->Run();
        host.reset();
        WriteConfigAtExit(context->config);
    }
    gContextForEmergency = nullptr;
    context.reset();
    return gExitStatus;
}
