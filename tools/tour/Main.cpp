// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The picture tour of the game's dialogs. Runs the game on its data folder in a real OpenGL window
// under a private X server, over a plain screen of its own, and saves a picture of every dialog that
// exists. Message boxes are written to stderr ("Alert: ..."), never shown.
//
//   dialogtour [--game FOLDER] [--out FOLDER] [--lang CODE] [--map | --pictures | --dialogs | --cutscenes | --swap]
//
// --lang CODE (en, de, pt_BR, ...) runs every game of the tour in that language, as a desktop in that
// locale would start it (English without it, whatever the tour's own locale); the pictures then go to
// the tour folder with "-CODE" appended, unless --out names one.
// FOLDER defaults: the build's game/ folder and the build's tour/ folder. Each dialog is visited by a
// game of its own in a child process, so that a dialog that hangs or crashes is reported and the tour
// goes on. Exit status 0 when every dialog that exists finished opening, was photographed and closed,
// showed no missing text and nothing raised an alert. The world map follows, in a game of its own for
// each of its states; --map visits only them. Then each hidden-object picture is entered, photographed
// with its list and played to its recap; --pictures visits only these, --dialogs only the dialogs.
// Then comes a board of each game mode (boardN.png), and last the intro and the ending, each played in
// a game of its own and photographed at its pictures; --cutscenes visits only them. The swap screens
// come between the boards and the cut-scenes, each a few moves into a level of its game mode
// (swapN.png); --swap visits only them. --thumbnails FOLDER visits nothing: it writes the README's
// half-size screenshots into FOLDER from the pictures of an earlier whole tour; with --lang CODE, only
// that language's picture (options-CODE.png, from its tour's options dialog).

#include "CutSceneTour.h"
#include "DialogTour.h"
#include "MapTour.h"
#include "PictureTour.h"
#include "SwapTour.h"
#include "Thumbnails.h"
#include "TourScreen.h"

#include "board/LkLayout.h"
#include "storydriver/LayoutPicker.h"
#include "support/BoardScreen.h"

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "loop/HeadlessRunner.h"
#include "platform/Platform.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// A visit takes a few seconds (the first up to 15), the map's up to its shop a minute, a picture
// searched to its recap or a cut-scene a few minutes, on an idle machine. The limits only end a visit
// that hangs, so they leave room for a busy one.
constexpr int kVisitLimitSeconds = 300;
constexpr int kMapLimitSeconds = 600;
constexpr int kPictureLimitSeconds = 600;
constexpr int kCutSceneLimitSeconds = 900;

int gAlerts = 0;

// Messages are already written to stderr; the tour only counts them and never waits for a player.
void CountMessage(const platform::MessageRecord& message, void*) {
    if (message.caption == "Alert" || message.caption == "Error") ++gAlerts;
}

// A game of its own over the tour screen, for one visit; the child process's exit status.
int InOwnGame(const std::string& label, const std::function<bool(GameApp&, TourScreen&)>& visit) {
    platform::SetMessageRecorder(&CountMessage, nullptr);
    bool good = false;
    auto context = std::make_unique<PlatformContext>();
    FixedFrameClock clock;  // every frame is one display period, however slow the drawing
    context->clock = &clock;
    context->activeOverride = 1;  // a bare X server never gives the window the focus
    if (!context->CreateDisplay(false, 4)) {
        std::printf("%s: FAILED, no display\n", label.c_str());
    } else {
        GameHost host(context.get());
        GameApp* game = TheGame();
        // The game starts on its first screen slot: the tour screen stands there instead.
        auto* screen = game->MakeScene<TourScreen>(SceneNumber::kDistributorFirst);
        DialogTour::SetUpPlayers(host.profiles);
        game->BeginRun();
        if (game->PassAllowed()) good = visit(*game, *screen);
        else std::printf("%s: FAILED, the game did not start\n", label.c_str());
        game->EndRun();
    }
    context->clock = nullptr;
    context.reset();
    platform::SetMessageRecorder(nullptr, nullptr);
    if (gAlerts) std::printf("%s: %d message(s) raised\n", label.c_str(), gAlerts);
    std::fflush(stdout);
    std::fflush(stderr);
    return good && gAlerts == 0 ? 0 : 1;
}

// One dialog in a game of its own.
int VisitInOwnGame(const std::string& label, const DialogTour::Stop& stop, const std::string& outFolder) {
    return InOwnGame(
        label, [&](GameApp& game, TourScreen& screen) { return DialogTour(game, screen, outFolder).Visit(stop); });
}

// One swap screen in a game of its own, a few moves into its level.
int VisitSwapInOwnGame(const std::string& label, const SwapTour::Stop& stop, const std::string& outFolder) {
    return InOwnGame(label, [&](GameApp& game, TourScreen&) {
        if (ProfileStore* profiles = game.Profiles()) SwapTour::SetUpPlayer(*profiles);
        return SwapTour(game, outFolder).Visit(stop);
    });
}

// One state of the map in a game of its own, with the stop's player.
int VisitMapInOwnGame(const std::string& label, const MapTour::Stop& stop, const std::string& outFolder) {
    return InOwnGame(label, [&](GameApp& game, TourScreen&) {
        if (ProfileStore* profiles = game.Profiles()) MapTour::SetUpPlayer(*profiles, stop);
        return MapTour(game, outFolder).Visit(stop);
    });
}

// The game modes of the board pictures (boardN.png shows the first layout of game mode N).
const char* const kModeNames[] = {"normal", "puzzle", "dig", "move count", "cage"};
constexpr int kBoardStops = 5;
// A board takes a few seconds of game time to fade in; its frames stand for 40 ms each, so that a
// loaded machine draws fewer of them, and it may take longer than a dialog.
constexpr int64_t kBoardFrameUs = 40000;
constexpr int kBoardLimitSeconds = 600;

std::string BoardPicture(const std::string& folder, int mode) {
    return folder + "/board" + std::to_string(mode) + ".png";
}

// One board of a game mode on its swap screen's scene file, photographed once it has settled.
int VisitBoardInOwnGame(const std::string& label, int mode, const std::string& outFolder) {
    return InOwnGame(label, [&](GameApp& game, TourScreen&) {
        if (auto* clock = dynamic_cast<FixedFrameClock*>(gPlatformContext->clock))
            clock->workPerFrameUs = kBoardFrameUs;
        BoardScreen::Settings settings;
        settings.sceneFile = "swap" + std::to_string(mode + 1) + ".xml";
        settings.gameMode = mode;
        settings.seeded = true;
        settings.seed = 1 + mode;
        if (const int first = PickLayout(game.Layouts(), kGameModes[mode], LayoutPick::First); first >= 0)
            settings.layout = first;
        auto* screen = game.MakeScene<BoardScreen>(SceneAfter(SceneNumber::kDistributorFirst, 1), settings);
        game.SetScene(SceneAfter(SceneNumber::kDistributorFirst, 1));
        for (int frame = 0; frame < 2000 && game.PassAllowed() && !screen->BoardSettled(); ++frame) game.RunPass();
        const std::string shot = BoardPicture(outFolder, mode);
        bool good = false;
        if (screen->BoardSettled() && screen->frames > 0) {
            game.captureNextFrame = shot;
            game.RunPass();
            good = std::filesystem::exists(shot);
        }
        std::printf("%s, layout %d: %s\n", label.c_str(), settings.layout, good ? shot.c_str() : "FAILED, no picture");
        return good;
    });
}

// One hidden-object picture in a game of its own.
int VisitPictureInOwnGame(const std::string& label, int file, int picture, const std::string& outFolder) {
    return InOwnGame(
        label, [&](GameApp& game, TourScreen&) { return PictureTour(game, outFolder).Visit(file, picture); });
}

// One cut-scene in a game of its own.
int VisitCutSceneInOwnGame(const std::string& label, const CutSceneTour::Stop& stop, const std::string& outFolder) {
    return InOwnGame(label, [&](GameApp& game, TourScreen&) { return CutSceneTour(game, outFolder).Visit(stop); });
}

// Waits for the visit; one that stops answering is ended. True when it ended well.
bool AwaitVisit(pid_t child, const std::string& label, int limitSeconds, const std::string& picture) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            const bool pictured = std::filesystem::exists(picture);
            std::printf("%s: FAILED, stopped answering after %d s%s\n", label.c_str(), limitSeconds,
                pictured ? " (its picture had been taken)" : "");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (WIFSIGNALED(status)) {
        std::printf("%s: FAILED, crashed (signal %d)\n", label.c_str(), WTERMSIG(status));
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child process for one visit; false when it could not start or did not end well.
bool RunVisit(
    const std::string& label, int limitSeconds, const std::string& picture, const std::function<int()>& visit) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        std::printf("%s: FAILED, no process\n", label.c_str());
        return false;
    }
    if (child == 0) _exit(visit());
    return AwaitVisit(child, label, limitSeconds, picture);
}

}  // namespace

int main(int argc, char** argv) {
    std::string gameFolder = SERAVIN_BINARY_DIR "/game";
    std::string outFolder = SERAVIN_BINARY_DIR "/tour";
    bool mapOnly = false;
    bool picturesOnly = false;
    bool dialogsOnly = false;
    bool cutScenesOnly = false;
    bool swapOnly = false;
    std::string thumbnailFolder;
    std::string language = "en";
    bool outChosen = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) gameFolder = argv[++i];
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) outFolder = argv[++i], outChosen = true;
        else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) language = argv[++i];
        else if (std::strcmp(argv[i], "--map") == 0) mapOnly = true;
        else if (std::strcmp(argv[i], "--pictures") == 0) picturesOnly = true;
        else if (std::strcmp(argv[i], "--dialogs") == 0) dialogsOnly = true;
        else if (std::strcmp(argv[i], "--cutscenes") == 0) cutScenesOnly = true;
        else if (std::strcmp(argv[i], "--swap") == 0) swapOnly = true;
        else if (std::strcmp(argv[i], "--thumbnails") == 0 && i + 1 < argc) thumbnailFolder = argv[++i];
        else {
            std::fprintf(stderr,
                "usage: dialogtour [--game FOLDER] [--out FOLDER] [--lang CODE] [--map | --pictures | --dialogs | "
                "--cutscenes | --swap]\n"
                "       dialogtour [--out FOLDER] [--lang CODE] --thumbnails FOLDER\n");
            return 2;
        }
    }
    // A code names files: letters and an underscore only.
    bool plainCode = !language.empty() && language.size() < 8;
    for (const char c : language) plainCode &= std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    if (!plainCode) {
        std::fprintf(stderr, "dialogtour: \"%s\" is no language code\n", language.c_str());
        return 2;
    }
    if (language != "en" && !outChosen) outFolder += "-" + language;
    if (!thumbnailFolder.empty()) {
        const bool written = language == "en" ? WriteThumbnails(outFolder, thumbnailFolder)
                                              : WriteLanguageThumbnail(outFolder, language, thumbnailFolder);
        return written ? 0 : 1;
    }
    // Every game of the tour starts in the language the locale asks for (the tour's players pick none).
    setenv("LC_ALL", language == "en" ? "C" : language.c_str(), 1);
    // The tour makes no sound and a box must never wait for an answer.
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SERAVIN_MESSAGES", "stderr", 1);

    XvfbServer xvfb(1280, 1024);
    if (!xvfb.Ok()) {
        std::fprintf(stderr, "dialogtour: no X server could be started\n");
        return 2;
    }
    TempUserFolder user;                                        // the tour's players never reach a real save game
    outFolder = std::filesystem::absolute(outFolder).string();  // before the game folder becomes current
    std::error_code ignored;
    std::filesystem::create_directories(outFolder, ignored);
    if (chdir(gameFolder.c_str()) != 0) {
        std::fprintf(stderr, "dialogtour: no game folder %s\n", gameFolder.c_str());
        return 2;
    }

    std::printf("background #%06X\n", TourScreen::kBackground & 0xFFFFFFu);
    bool allGood = true;
    // Without a choice every part is visited; with one, only the parts chosen.
    const bool everything = !mapOnly && !picturesOnly && !dialogsOnly && !cutScenesOnly && !swapOnly;
    for (int dialog = 0; dialog < DialogTour::kStopCount && (everything || dialogsOnly); ++dialog) {
        const DialogTour::Stop& stop = DialogTour::StopAt(dialog);
        const std::string label = "dialog " + std::to_string(SlotOf(stop.dialog)) + " (" + stop.title + ")";
        if (!RunVisit(label, kVisitLimitSeconds, DialogTour::PictureFile(outFolder, SlotOf(stop.dialog)),
                [&] { return VisitInOwnGame(label, stop, outFolder); }))
            allGood = false;
    }
    for (int index = 0; index < MapTour::kStopCount && (everything || mapOnly); ++index) {
        const MapTour::Stop& stop = MapTour::StopAt(index);
        const std::string label = std::string(stop.name) + " (" + stop.what + ")";
        if (!RunVisit(label, kMapLimitSeconds, MapTour::PictureFile(outFolder, stop),
                [&] { return VisitMapInOwnGame(label, stop, outFolder); }))
            allGood = false;
    }
    for (int file = 1; file <= PictureTour::kFiles && (everything || picturesOnly); ++file)
        for (int picture = 0; picture < PictureTour::kPicturesPerFile; ++picture) {
            const std::string label = "picture hidden" + std::to_string(file) + " " + std::to_string(picture);
            if (!RunVisit(label, kPictureLimitSeconds, PictureTour::PictureFile(outFolder, file, picture),
                    [&] { return VisitPictureInOwnGame(label, file, picture, outFolder); }))
                allGood = false;
        }
    for (int mode = 0; mode < kBoardStops && everything; ++mode) {
        const std::string label = "board " + std::to_string(mode) + " (" + kModeNames[mode] + ")";
        if (!RunVisit(label, kBoardLimitSeconds, BoardPicture(outFolder, mode),
                [&] { return VisitBoardInOwnGame(label, mode, outFolder); }))
            allGood = false;
    }
    for (int index = 0; index < SwapTour::kStopCount && (everything || swapOnly); ++index) {
        const SwapTour::Stop& stop = SwapTour::StopAt(index);
        const std::string label = std::string(stop.name) + " (" + stop.what + ")";
        if (!RunVisit(label, kBoardLimitSeconds, SwapTour::PictureFile(outFolder, stop),
                [&] { return VisitSwapInOwnGame(label, stop, outFolder); }))
            allGood = false;
    }
    for (const CutSceneTour::Stop& stop : CutSceneTour::Stops()) {
        if (!everything && !cutScenesOnly) break;
        const std::string label = "cut-scene " + std::to_string(SlotOf(stop.scene)) + " (" + stop.title + ")";
        if (!RunVisit(label, kCutSceneLimitSeconds, CutSceneTour::PictureFile(outFolder, stop.shots.back()),
                [&] { return VisitCutSceneInOwnGame(label, stop, outFolder); }))
            allGood = false;
    }
    std::fflush(stdout);
    return allGood ? 0 : 1;
}
