// The picture tour of the game's dialogs. Runs the game on its data folder in a real OpenGL window
// under a private X server, over a plain screen of its own, and saves a picture of every dialog that
// exists. Message boxes are written to stderr ("Alert: ..."), never shown.
//
//   dialogtour [--game FOLDER] [--out FOLDER]
//
// FOLDER defaults: the build's game/ folder and the build's tour/ folder. Each dialog is visited by a
// game of its own in a child process, so that a dialog that hangs or crashes is reported and the tour
// goes on. Exit status 0 when every dialog that exists finished opening, was photographed and closed,
// showed no missing text and nothing raised an alert.

#include "DialogTour.h"
#include "TourScreen.h"

#include "app/EngineGlobals.h"
#include "app/HeadlessRunner.h"
#include "app/PlatformContext.h"
#include "game/GameApp.h"
#include "game/GameHost.h"
#include "platform/Platform.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A visit takes a few seconds, the first up to 15 on an idle machine; the limit only ends a visit that
// hangs, so it leaves room for a busy one.
constexpr int kVisitLimitSeconds = 300;

int gAlerts = 0;

// Messages are already written to stderr; the tour only counts them and never waits for a player.
void CountMessage(const platform::MessageRecord& message, void*) {
    if (message.caption == "Alert" || message.caption == "Error") ++gAlerts;
}

// One dialog in a game of its own; the child process's exit status.
int VisitInOwnGame(const DialogTour::Stop& stop, const std::string& outFolder) {
    platform::SetMessageRecorder(&CountMessage, nullptr);
    bool good = false;
    auto* context = new PlatformContext();
    FixedFrameClock clock;  // every frame is one display period, however slow the drawing
    context->clock = &clock;
    context->activeOverride = 1;  // a bare X server never gives the window the focus
    gTimerAvailable = true;
    if (!context->CreateDisplay(false, 4)) {
        std::printf("dialog %d (%s): FAILED, no display\n", stop.dialog, stop.title);
    } else {
        GameHost host(context);
        GameApp* game = TheGame();
        // The game starts on its first screen slot: the tour screen stands there instead.
        auto* screen = new TourScreen(game);
        game->InstallScene(kSceneDistributorFirst, screen);
        DialogTour::SetUpPlayers(host.profiles);
        game->BeginRun();
        if (game->PassAllowed()) good = DialogTour(*game, *screen, outFolder).Visit(stop);
        else std::printf("dialog %d (%s): FAILED, the game did not start\n", stop.dialog, stop.title);
        game->EndRun();
    }
    context->clock = nullptr;
    delete context;
    platform::SetMessageRecorder(nullptr, nullptr);
    if (gAlerts) std::printf("dialog %d (%s): %d message(s) raised\n", stop.dialog, stop.title, gAlerts);
    std::fflush(stdout);
    std::fflush(stderr);
    return good && gAlerts == 0 ? 0 : 1;
}

// Waits for the visit; one that stops answering is ended. True when it ended well.
bool AwaitVisit(pid_t child, const DialogTour::Stop& stop, const std::string& outFolder) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kVisitLimitSeconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            const bool pictured = std::filesystem::exists(DialogTour::PictureFile(outFolder, stop.dialog));
            std::printf("dialog %d (%s): FAILED, stopped answering after %d s%s\n", stop.dialog, stop.title,
                        kVisitLimitSeconds, pictured ? " (its picture had been taken)" : "");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (WIFSIGNALED(status)) {
        std::printf("dialog %d (%s): FAILED, crashed (signal %d)\n", stop.dialog, stop.title, WTERMSIG(status));
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string gameFolder = SERAVIN_BINARY_DIR "/game";
    std::string outFolder = SERAVIN_BINARY_DIR "/tour";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) gameFolder = argv[++i];
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) outFolder = argv[++i];
        else {
            std::fprintf(stderr, "usage: dialogtour [--game FOLDER] [--out FOLDER]\n");
            return 2;
        }
    }
    // The tour makes no sound and a box must never wait for an answer.
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SERAVIN_MESSAGES", "stderr", 1);

    XvfbServer xvfb(1280, 1024);
    if (!xvfb.Ok()) {
        std::fprintf(stderr, "dialogtour: no X server could be started\n");
        return 2;
    }
    TempUserFolder user;  // the tour's players never reach a real save game
    outFolder = std::filesystem::absolute(outFolder).string();  // before the game folder becomes current
    std::error_code ignored;
    std::filesystem::create_directories(outFolder, ignored);
    if (chdir(gameFolder.c_str()) != 0) {
        std::fprintf(stderr, "dialogtour: no game folder %s\n", gameFolder.c_str());
        return 2;
    }

    std::printf("background #%06X\n", TourScreen::kBackground & 0xFFFFFFu);
    bool allGood = true;
    for (int dialog = 0; dialog < DialogTour::kStopCount; ++dialog) {
        const DialogTour::Stop& stop = DialogTour::StopAt(dialog);
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = fork();
        if (child < 0) {
            std::printf("dialog %d (%s): FAILED, no process\n", stop.dialog, stop.title);
            allGood = false;
            continue;
        }
        if (child == 0) _exit(VisitInOwnGame(stop, outFolder));
        if (!AwaitVisit(child, stop, outFolder)) allGood = false;
    }
    std::fflush(stdout);
    return allGood ? 0 : 1;
}
