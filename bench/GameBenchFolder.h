// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What a benchmark of the real game needs around it: the build's default data as the working folder
// (given back at the end), no sound card, and for OpenGL a private Xvfb. Error() names what is
// missing, for SkipWithError; null when everything is there.

#include "support/XvfbServer.h"

#include <memory>
#include <string>

class GameBenchFolder {
public:
    explicit GameBenchFolder(bool withXServer);
    ~GameBenchFolder();
    GameBenchFolder(const GameBenchFolder&) = delete;
    GameBenchFolder& operator=(const GameBenchFolder&) = delete;

    const char* Error() const { return error; }

private:
    const char* error = nullptr;
    std::unique_ptr<XvfbServer> xvfb;
    std::string previous;
};
