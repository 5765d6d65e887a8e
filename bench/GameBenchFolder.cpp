// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "GameBenchFolder.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

GameBenchFolder::GameBenchFolder(bool withXServer) {
    const std::string game = SERAVIN_BINARY_DIR "/game";
    if (!std::filesystem::exists(game + "/data/data.pk")) {
        error = "the default data has not been generated";
        return;
    }
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (withXServer) {
        xvfb = std::make_unique<XvfbServer>(1280, 1024);
        if (!xvfb->Ok()) {
            error = "no Xvfb";
            return;
        }
    }
    char buffer[4096] = {};
    if (!getcwd(buffer, sizeof buffer) || chdir(game.c_str()) != 0) {
        error = "no game folder";
        return;
    }
    previous = buffer;
}

GameBenchFolder::~GameBenchFolder() {
    if (!previous.empty() && chdir(previous.c_str()) != 0)
        std::fprintf(stderr, "could not return to the working folder %s\n", previous.c_str());
}
