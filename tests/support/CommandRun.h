// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Runs a program of the build through the shell and keeps what it printed (standard output and errors).

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct CommandRun {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string output;
};

inline CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
