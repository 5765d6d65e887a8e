// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The board viewer: opens one board layout in a real window, as a swap screen would show it.
//
//   boardview [--game FOLDER] -layout N -gamemode M [--seed S] [--autoplay [--moves K]] [--shot FILE]
//             [--scene FILE]
//
// Without --shot the board is played with the mouse (right button drops the selection) or, with
// --autoplay, by the auto-player, until the window is closed. With --shot the picture is taken once
// the board has settled (after K moves of the auto-player when --moves is given) and the viewer ends;
// a private X server is started when no display is set. The scene file defaults to swapM+1.xml
// ("swap1.xml" for game mode 0). Message boxes go to stderr. Exit status 0 when the board was set up
// (and the picture, when asked for, was saved).

#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"
#include "board/LkLayout.h"
#include "loop/HeadlessRunner.h"
#include "platform/Platform.h"
#include "shell/GameApp.h"
#include "shell/GameHost.h"
#include "support/BoardScreen.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr float kLeastSettleMs = 1500.0f;
constexpr float kSettleLimitMs = 30000.0f;
constexpr float kPlayLimitMs = 3600000.0f;     // an auto-played window stops after an hour of game time
constexpr float kShotPlayLimitMs = 600000.0f;  // a picture after K moves waits at most ten minutes of game time

void Usage() {
    std::fprintf(stderr,
        "usage: boardview [--game FOLDER] -layout N -gamemode M [--seed S] [--autoplay [--moves K]]\n"
        "                 [--shot FILE] [--scene FILE]\n");
}

bool ParseInt(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    std::string gameFolder = SERAVIN_BINARY_DIR "/game";
    std::string shot, sceneFile;
    BoardScreen::Settings settings;
    long moves = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long value = 0;
        if (arg == "--game" && hasValue) gameFolder = argv[++i];
        else if (arg == "--shot" && hasValue) shot = argv[++i];
        else if (arg == "--scene" && hasValue) sceneFile = argv[++i];
        else if (arg == "--autoplay") settings.autoplay = true;
        else if ((arg == "-layout" || arg == "--layout") && hasValue && ParseInt(argv[++i], value))
            settings.layout = static_cast<int32_t>(value);
        else if ((arg == "-gamemode" || arg == "--gamemode") && hasValue && ParseInt(argv[++i], value))
            settings.gameMode = static_cast<int32_t>(value);
        else if (arg == "--seed" && hasValue && ParseInt(argv[++i], value)) {
            settings.seeded = true;
            settings.seed = static_cast<uint32_t>(value);
        } else if (arg == "--moves" && hasValue && ParseInt(argv[++i], value)) moves = value;
        else {
            Usage();
            return 2;
        }
    }
    if (settings.layout < 0 || settings.layout >= LayoutTable::kRecordCount) {
        std::fprintf(stderr, "boardview: no layout %d (0 to %d)\n", settings.layout, LayoutTable::kRecordCount - 1);
        return 2;
    }
    if (settings.gameMode < -1 || settings.gameMode > 4) {
        std::fprintf(stderr, "boardview: no game mode %d (0 to 4)\n", settings.gameMode);
        return 2;
    }
    // A box must never wait for an answer in a run that takes a picture.
    if (!shot.empty()) setenv("SERAVIN_MESSAGES", "stderr", 1);
    std::unique_ptr<XvfbServer> xvfb;
    if (!shot.empty() && !std::getenv("DISPLAY")) {
        setenv("ALSOFT_DRIVERS", "null", 0);
        xvfb = std::make_unique<XvfbServer>(1280, 1024);
        if (!xvfb->Ok()) {
            std::fprintf(stderr, "boardview: no X server could be started\n");
            return 2;
        }
    }
    if (!shot.empty()) shot = std::filesystem::absolute(shot).string();
    if (!sceneFile.empty() && std::filesystem::exists(sceneFile))
        sceneFile = std::filesystem::absolute(sceneFile).string();
    if (chdir(gameFolder.c_str()) != 0) {
        std::fprintf(stderr, "boardview: no game folder %s\n", gameFolder.c_str());
        return 2;
    }
    TempUserFolder user;  // the viewer never touches a real save game

    auto context = std::make_unique<PlatformContext>();
    FixedFrameClock fixedClock;  // a picture: every frame is one display period, however slow the drawing
    if (!shot.empty()) context->clock = &fixedClock;
    context->activeOverride = 1;  // a bare X server never gives the window the focus
    int status = 1;
    if (!context->CreateDisplay(false, 4)) {
        std::fprintf(stderr, "boardview: no display\n");
    } else {
        GameHost host(context.get());
        GameApp* game = TheGame();
        const int32_t mode = settings.gameMode;
        if (sceneFile.empty()) sceneFile = "swap" + std::to_string((mode < 0 ? 0 : mode) + 1) + ".xml";
        settings.sceneFile = sceneFile;
        auto* screen = game->MakeScene<BoardScreen>(SceneNumber::kDistributorFirst, settings);
        game->BeginRun();
        float elapsed = 0.0f, settledAt = -1.0f;
        bool saved = false;
        while (game->PassAllowed()) {
            const float step = game->FrameStepMs();
            game->RunPass();
            elapsed += step;
            if (!screen->BoardSetUp() || shot.empty()) {
                if (settings.autoplay && elapsed > kPlayLimitMs) break;
                if (!screen->BoardSetUp() && elapsed > kLeastSettleMs) break;
                continue;
            }
            LkLayout* board = screen->Board();
            AutoPlayer* player = screen->Auto();
            const bool played = !player || moves < 0 || player->MovesMade() >= moves || board->Busy();
            if (player && moves >= 0 && played && !board->Busy()) board->SetInputBlocked(true);
            const bool ready = played && screen->BoardSettled() && elapsed > kLeastSettleMs;
            if (ready && settledAt < 0.0f) settledAt = elapsed;
            // A few frames after settling, so the last fades have been drawn.
            if ((settledAt >= 0.0f && elapsed - settledAt > 200.0f) ||
                elapsed > kSettleLimitMs + (moves > 0 ? kShotPlayLimitMs : 0.0f)) {
                game->captureNextFrame = shot;
                game->RunPass();
                saved = std::filesystem::exists(shot);
                break;
            }
        }
        const bool setUp = screen->BoardSetUp();
        if (!setUp) std::fprintf(stderr, "boardview: the board could not be set up from %s\n", sceneFile.c_str());
        if (screen->Auto())
            std::printf("moves played: %d, score %lld, money %lld\n", screen->Auto()->MovesMade(),
                static_cast<long long>(screen->score), static_cast<long long>(screen->money));
        if (!shot.empty()) std::printf("%s: %s\n", shot.c_str(), saved ? "saved" : "FAILED");
        status = setUp && (shot.empty() || saved) ? 0 : 1;
        game->EndRun();
    }
    context->clock = nullptr;
    context.reset();
    return status;
}
