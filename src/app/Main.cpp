// Program entry: the command line, then the start-up sequence of the game.

#include "app/CommandLine.h"
#include "app/ConfigRecord.h"
#include "app/EngineGlobals.h"
#include "app/GameFolder.h"
#include "game/GameHost.h"
#include "app/PlatformContext.h"
#include "app/SoundManager.h"
#include "platform/Platform.h"

#include <cstdio>

#ifndef SERAVIN_VERSION
#define SERAVIN_VERSION "dev"
#endif
// Where an installed game keeps its data, seen from the folder of its executable.
#ifndef SERAVIN_INSTALLED_DATA
#define SERAVIN_INSTALLED_DATA "../share/games/seravin2"
#endif

namespace {

void PrintUsage() {
    std::printf(
        "Seravin II %s\n"
        "Usage: seravin2 [options]\n"
        "  -level N      start the current player at story level N\n"
        "  -world N      set the current player's world value to N\n"
        "  -layout N     play board layout N on the match-3 screens\n"
        "  -gamemode N   force game mode N (0 normal, 1 puzzle, 2 dig, 3 move count, 4 cage)\n"
        "  -debuginfo    draw the physics shapes over every scene\n"
        "  -scene NAME   accepted for old shortcuts; selects nothing\n"
        "  --help        this text\n"
        "  --version     the game's version\n"
        "Alt+Enter switches between full screen and a window; Alt+F4 quits.\n",
        SERAVIN_VERSION);
}

// Set by main while the context exists, so that the connection-lost action, which takes no
// arguments, can reach the settings; null before and after.
PlatformContext* gContextForEmergency = nullptr;

const char kNeedsOpenGl[] =
    "Seravin II needs OpenGL, and this display offers none (an X server without GLX, or no OpenGL driver). "
    "Please install the Mesa OpenGL drivers (Debian: libgl1-mesa-dri and libglx-mesa0) or start the game on a "
    "display with OpenGL.";

// The X connection is gone: nothing can be shown any more, but the settings and the save are written
// as a close writes them.
void WriteFilesBeforeTheEnd() {
    // Profiles are written only once a save has been loaded and while saving is enabled. The
    // settings below do not depend on a host, so they are written even when the connection goes
    // before one exists.
    if (gHost && gHost->saveGameLoaded && !gHost->savingDisabled) gHost->profiles.Save();
    if (gContextForEmergency) WriteConfig(gContextForEmergency->config);
}

}  // namespace

// Help and version return 0 before any context is created, and help wins when both are given.
// Every later path, failed or not, falls through to the clean-up at the end and returns
// gExitStatus.
int main(int argc, char** argv) {
    gOptions = ParseCommandLine(TokensFromArgs(argc, argv));
    if (gOptions.help) {
        PrintUsage();
        return 0;
    }
    if (gOptions.version) {
        std::printf("Seravin II %s\n", SERAVIN_VERSION);
        return 0;
    }
    gDebugDraw = gOptions.debugInfo;
    // Every data path is relative to the game folder, wherever the game was started from.
    EnterGameFolder(SERAVIN_INSTALLED_DATA);

    platform::InstallTerminationHandlers();
    PlatformContext* context = new PlatformContext();
    // Set before the action is registered, so the action finds the context from the start.
    gContextForEmergency = context;
    platform::SetConnectionLostAction(&WriteFilesBeforeTheEnd);
    context->config = ReadConfig();
    // The settings hold volumes in percent, the sound manager takes a fraction: 80 becomes 0.8.
    gSoundManager->SetEffectsVolume(static_cast<float>(context->config.effectsVolume) / 100.0f);
    gSoundManager->SetMusicVolume(static_cast<float>(context->config.musicVolume) / 100.0f);

    // The steps form one chain: the timer is asked for only once the display exists, and a
    // frequency of 0 counts as no timer. A failure in either shows a message and sets exit status
    // 1, and no host is built.
    if (!context->CreateDisplay(context->config.fullScreen != 0, context->config.driverType)) {
        platform::ShowMessage(context->openGlMissing ? kNeedsOpenGl
                                                     : "Failed to initialize display mode, please make sure a display "
                                                       "and an OpenGL driver are available.",
            "Error", true);
        gExitStatus = 1;
    } else if ((gCounterFrequency = platform::CounterFrequency()) == 0) {
        platform::ShowMessage("Failed to initialize the timer.", "Error", true);
        gExitStatus = 1;
    } else {
        gTimerAvailable = true;
        GameHost* host = new GameHost(context);
        if (context->deviceReady) host->Run();
        // The host was given the context, so it goes first. The settings are written after that,
        // and main leaves them unwritten when the display or timer failed.
        delete host;
        WriteConfigAtExit(context->config);
    }
    // Cleared before the delete, so a connection lost from here on skips the settings instead of
    // reading a freed context.
    gContextForEmergency = nullptr;
    delete context;
    return gExitStatus;
}
